/*
 * Builds a flat, seen-from-above model of the track that tests can measure positions against.
 * drawnTrack walks the grid, picks a mesh and turn per cell with meshOf, and drawnPiece places
 * each triangle and sorts it into floor or walls. The global grid and mesh arrays are read at call
 * time, while the returned pieces hold their own copies. floorTexcoordAt and distanceToSegment
 * then work on those pieces alone.
 */
#include "drawn_track.h"

#include <algorithm>
#include <cmath>

#include "game/meshes.h"
#include "game/track.h"

namespace zephlooptest {
namespace {

constexpr float kSame = 1e-6f;     // coordinates closer than this are one
constexpr float kOnEdge = 1e-5f;   // a point this near a floor triangle is on it

struct Mesh {
  int32_t count;
  const float* vertices;
  const float* texcoords;
  float angle;  // turn about +y in degrees
};

// The piece table of drawworld: mesh and turn of each code.
std::optional<Mesh> meshOf(int32_t code) {
  static constexpr float kStraight[4] = {90.0f, 180.0f, 270.0f, 0.0f};
  static constexpr float kTurn[4] = {180.0f, 270.0f, 0.0f, 90.0f};
  if (code >= 1 && code <= 4) return Mesh{trackvertexcount, trackvertexarray, tracktexturearray, kStraight[code - 1]};
  if (code >= 5 && code <= 8) {
    return Mesh{trackturnlvertexcount, trackturnlvertexarray, trackturnltexturearray, kTurn[code - 5]};
  }
  if (code >= 9 && code <= 12) {
    return Mesh{trackturnrvertexcount, trackturnrvertexarray, trackturnrtexturearray, kTurn[code - 9]};
  }
  return std::nullopt;
}

struct Placed {
  FlatPoint p;
  float y;
};

// A vertex turned as rotatecam turns it (+z onto +x for a positive angle)
// and moved to the cell.
Placed place(const Mesh& mesh, int32_t i, int32_t cellx, int32_t cellz) {
  const double radians = mesh.angle * 0.0174532925;
  const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
  const float x = mesh.vertices[3 * i], y = mesh.vertices[3 * i + 1], z = mesh.vertices[3 * i + 2];
  // At 90 degrees c is 0 and s is 1, so a vertex at (x 0, z 1) lands at cellx + 1, cellz. Height
  // passes through unchanged, which lets drawnPiece compare heights exactly.
  return {{cellx + c * x + s * z, cellz - s * x + c * z}, y};
}

bool same(FlatPoint a, FlatPoint b) { return std::fabs(a.x - b.x) < kSame && std::fabs(a.z - b.z) < kSame; }

bool sameSegment(const WallSegment& a, const WallSegment& b) {
  return (same(a.a, b.a) && same(a.b, b.b)) || (same(a.a, b.b) && same(a.b, b.a));
}

// The segment a vertical triangle stands on: its two distinct corners seen from above.
std::optional<WallSegment> standsOn(const Placed t[3]) {
  for (int i = 0; i < 3; i++) {
    for (int j = i + 1; j < 3; j++) {
      if (!same(t[i].p, t[j].p)) continue;
      // The three indices add up to 3, so corners 0 and 2 coinciding leave 1 as the other end.
      const int other = 3 - i - j;
      return WallSegment{t[i].p, t[other].p};
    }
  }
  return std::nullopt;
}

DrawnPiece drawnPiece(const Mesh& mesh, int32_t cellx, int32_t cellz) {
  DrawnPiece piece;
  piece.cellx = cellx;
  piece.cellz = cellz;
  // The lowest level must be known before any triangle is sorted, hence a separate first pass.
  // Each triangle takes nine floats, with its heights at offsets 1, 4 and 7.
  float floorY = 1e9f;
  for (int32_t t = 0; t < mesh.count / 3; t++) {
    const float y0 = mesh.vertices[9 * t + 1];
    if (y0 == mesh.vertices[9 * t + 4] && y0 == mesh.vertices[9 * t + 7]) floorY = std::min(floorY, y0);
  }
  for (int32_t t = 0; t < mesh.count / 3; t++) {
    const Placed corners[3] = {place(mesh, 3 * t, cellx, cellz), place(mesh, 3 * t + 1, cellx, cellz),
                               place(mesh, 3 * t + 2, cellx, cellz)};
    const bool flat = corners[0].y == corners[1].y && corners[0].y == corners[2].y;
    if (flat && corners[0].y == floorY) {
      FloorTriangle f{};
      for (int k = 0; k < 3; k++) {
        f.corner[k] = corners[k].p;
        f.u[k] = mesh.texcoords[2 * (3 * t + k)];
        f.v[k] = mesh.texcoords[2 * (3 * t + k) + 1];
      }
      piece.floor.push_back(f);
    } else if (!flat) {
      const std::optional<WallSegment> wall = standsOn(corners);
      if (!wall) continue;
      // Triangles standing on the same segment, in either direction, are kept as one wall.
      const bool known = std::any_of(piece.walls.begin(), piece.walls.end(),
                                     [&](const WallSegment& w) { return sameSegment(w, *wall); });
      if (!known) piece.walls.push_back(*wall);
    }
  }
  return piece;
}

}  // namespace

std::vector<DrawnPiece> drawnTrack() {
  std::vector<DrawnPiece> pieces;
  for (int32_t x = 0; x < tracksize; x++) {
    for (int32_t z = 0; z < tracksize; z++) {
      if (const std::optional<Mesh> mesh = meshOf(track[x][z])) pieces.push_back(drawnPiece(*mesh, x, z));
    }
  }
  return pieces;
}

std::optional<FlatPoint> floorTexcoordAt(const DrawnPiece& piece, FlatPoint p) {
  for (const FloorTriangle& f : piece.floor) {
    const FlatPoint a = f.corner[0], b = f.corner[1], c = f.corner[2];
    // Twice the signed area; dividing by it makes the weights independent of winding. For corners
    // (0,0), (1,0), (0,1) and point (0.25, 0.5), wb is 0.25, wc 0.5 and wa 0.25.
    const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
    if (area == 0.0f) continue;
    const float wb = ((p.x - a.x) * (c.z - a.z) - (c.x - a.x) * (p.z - a.z)) / area;
    const float wc = ((b.x - a.x) * (p.z - a.z) - (p.x - a.x) * (b.z - a.z)) / area;
    const float wa = 1.0f - wb - wc;
    if (wa < -kOnEdge || wb < -kOnEdge || wc < -kOnEdge) continue;
    // The result's x carries u and its z carries v. On a shared edge the first triangle stored
    // wins.
    return FlatPoint{wa * f.u[0] + wb * f.u[1] + wc * f.u[2], wa * f.v[0] + wb * f.v[1] + wc * f.v[2]};
  }
  return std::nullopt;
}

float distanceToSegment(FlatPoint p, const WallSegment& wall) {
  const float dx = wall.b.x - wall.a.x, dz = wall.b.z - wall.a.z;
  const float length2 = dx * dx + dz * dz;
  // Clamping keeps the nearest point between the ends: for a wall from (0,0) to (2,0) and a point
  // at (3,0), 1.5 becomes 1 and the distance is 1. A zero-length wall measures to its first end.
  const float t = length2 > 0 ? std::clamp(((p.x - wall.a.x) * dx + (p.z - wall.a.z) * dz) / length2, 0.0f, 1.0f) : 0;
  return std::hypot(p.x - (wall.a.x + t * dx), p.z - (wall.a.z + t * dz));
}

}  // namespace zephlooptest
