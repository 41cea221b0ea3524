// The track as drawworld draws it, in world coordinates: every piece's mesh
// (the converted arrays) turned and moved to its cell as the game does,
// seen from above. Horizontal triangles at the lowest level are the floor,
// higher ones the wall tops; each vertical triangle stands on a segment of
// a wall.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zephlooptest {

struct FlatPoint {
  float x, z;
};

struct FloorTriangle {
  FlatPoint corner[3];
  float u[3], v[3];  // texture coordinates, v counted from the image's top
};

struct WallSegment {
  FlatPoint a, b;
};

struct DrawnPiece {
  int32_t cellx = 0, cellz = 0;
  std::vector<FloorTriangle> floor;
  std::vector<WallSegment> walls;
};

// The pieces of every cell of `track` that has one, from the meshes as
// they are now (call after projectsetup has converted them).
std::vector<DrawnPiece> drawnTrack();

// The texture coordinate of the piece's floor at (x, z), or nothing where
// the piece has no floor.
std::optional<FlatPoint> floorTexcoordAt(const DrawnPiece& piece, FlatPoint p);

float distanceToSegment(FlatPoint p, const WallSegment& wall);

}  // namespace zephlooptest
