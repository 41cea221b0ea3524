// What the track meshes and the track texture agree on: the heights of the
// floor and the walls, the grid the pieces are cut into, and where each
// surface's picture lies in the 512 x 512 track texture. Lengths are in
// cells (the game's units): a piece is the cell from -0.5 to 0.5, its
// corridor runs between the walls at -0.4 and 0.4, where the solid blocks
// of the neighbouring cells begin.
#pragma once

namespace trackart {

constexpr double kCellHalf = 0.5;
constexpr double kCorridorHalf = 0.4;
// The UFO hovers at 0.1 and the chase camera flies at 0.14. The walls stand
// almost as high as the UFO hovers, so that a UFO against a wall is seen in
// front of its striped face, never over its top; the camera still looks
// over them.
constexpr double kFloorY = -0.08;
constexpr double kWallTopY = 0.09;
constexpr double kWallFootY = -0.095;  // below the floor, so no gap shows at its edge

// Floor quads across the corridor and along a straight, and the floor lines
// at +-kLineOffset from the middle (the edge lines) and in the middle.
constexpr int kColumns = 6;
constexpr int kRows = 7;
constexpr double kEdgeLine = 0.37;

constexpr double kTextureSize = 512;

// Texel rectangles [x0, x1) x [y0, y1) of the regions.
struct Region {
  double x0, y0, x1, y1;
};
constexpr Region kStraightFloor = {0, 0, 256, 512};  // x -0.4..0.4 across, z -0.5..0.5 down
constexpr Region kTurnFloor = {256, 0, 512, 256};    // x and z -0.5..0.4 (right turn)
constexpr Region kWallFace = {256, 256, 512, 384};   // along the wall across, top row at the wall top
constexpr Region kLedge = {256, 384, 512, 512};      // wall top: inner edge at the top row

// Texel of the straight floor at (x, z), and back.
inline double straightFloorU(double x) { return kStraightFloor.x0 + 1 + (x + kCorridorHalf) / (2 * kCorridorHalf) * 254; }
inline double straightFloorV(double z) { return kStraightFloor.y0 + (z + kCellHalf) * 512; }
inline double straightFloorX(double u) { return (u - kStraightFloor.x0 - 1) / 254 * (2 * kCorridorHalf) - kCorridorHalf; }
inline double straightFloorZ(double v) { return (v - kStraightFloor.y0) / 512 - kCellHalf; }

// Texel of the right turn's floor at (x, z), and back: the square from the
// cell's -x, -z corner to the walls.
constexpr double kTurnSpan = kCellHalf + kCorridorHalf;
inline double turnFloorU(double x) { return kTurnFloor.x0 + 1 + (x + kCellHalf) / kTurnSpan * 254; }
inline double turnFloorV(double z) { return kTurnFloor.y0 + 1 + (z + kCellHalf) / kTurnSpan * 254; }
inline double turnFloorX(double u) { return (u - kTurnFloor.x0 - 1) / 254 * kTurnSpan - kCellHalf; }
inline double turnFloorZ(double v) { return (v - kTurnFloor.y0 - 1) / 254 * kTurnSpan - kCellHalf; }

// Along a wall: 255 texels per cell, from the region's left edge.
inline double wallU(double along) { return kWallFace.x0 + 0.5 + along * 255; }
inline double wallV(double y) { return kWallFace.y0 + 2 + (kWallTopY - y) / (kWallTopY - kWallFootY) * 124; }
// Across the ledge, from the wall (0) to the cell's edge (1); the same all along.
constexpr double kLedgeU = 384;
inline double ledgeV(double across) { return kLedge.y0 + 2 + across * 124; }

}  // namespace trackart
