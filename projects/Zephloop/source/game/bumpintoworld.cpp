/*
 * Scans the grid cells near the circle and pushes it out of each solid one in turn. Cells are
 * centred on whole coordinates, so the block of cell 4 spans 3.4 to 4.6.
 */
#include "bumpintoworld.h"

#include <cmath>
#include <cstdint>

#include "generic/genericmath.h"
#include "track.h"

namespace {

constexpr float kBlockHalf = 0.6f;
constexpr float kBlockSide = 1.2f;
constexpr int32_t kRingLow = -1;
constexpr int32_t kRingHigh = tracksize;

// The ring is decided before the grid is read, so no read leaves the grid.
bool solid(int32_t x, int32_t z) {
  if (x == kRingLow || x == kRingHigh || z == kRingLow || z == kRingHigh) return true;
  return track[x][z] == 0;
}

}  // namespace

void bumpintoworld(float* posx, float* posz, float radius) {
  // floor, because a plain cast would turn -0.3 into cell 0 instead of -1.
  const int32_t xgridpos = static_cast<int32_t>(std::floor(*posx));
  const int32_t zgridpos = static_cast<int32_t>(std::floor(*posz));
  // At x = 3.38 with radius 0.05 cells 2 to 4 are scanned; if cell 4 is solid, its edge at 3.4
  // pushes the circle back to 3.35.
  const int32_t range = static_cast<int32_t>(std::floor(radius)) + 1;
  const int32_t xlast = lowint(xgridpos + range, kRingHigh);
  const int32_t zlast = lowint(zgridpos + range, kRingHigh);
  for (int32_t x = highint(xgridpos - range, kRingLow); x <= xlast; x++) {
    for (int32_t z = highint(zgridpos - range, kRingLow); z <= zlast; z++) {
      if (solid(x, z)) {
        bumpintocornerofblock(posx, posz, radius, x - kBlockHalf, kBlockSide, z - kBlockHalf, kBlockSide);
      }
    }
  }
}

void bumpintocornerofblock(float* posx, float* posy, float radius, float blockx, float blockw, float blocky,
                           float blockh) {
  const float px = *posx;
  const float py = *posy;
  const float right = blockx + blockw;
  const float bottom = blocky + blockh;
  if (px + radius <= blockx || px - radius >= right || py + radius <= blocky || py - radius >= bottom) return;
  // With the centre inside, the nearest point is the centre itself, and the division by distance
  // below would be by zero.
  if (blockx <= px && px <= right && blocky <= py && py <= bottom) return;
  const float impactx = infloatrange(px, right, blockx);
  const float impacty = infloatrange(py, bottom, blocky);
  const float distance = dist2d(px, py, impactx, impacty);
  // Near a corner the bounding square can overlap while the circle does not: 0.04 off both sides
  // is 0.057 away.
  if (distance >= radius) return;
  *posx = impactx + (px - impactx) / distance * radius;
  *posy = impacty + (py - impacty) / distance * radius;
}
