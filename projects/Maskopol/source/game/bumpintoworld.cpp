#include "game/bumpintoworld.h"

#include <cmath>
#include <cstdint>

#include "game/genworldgrid.h"
#include "game/tiles.h"
#include "generic/genericmath.h"

namespace {

int32_t cellof(float position) { return static_cast<int32_t>((static_cast<double>(position) + 5) / 10); }

bool insidegrid(int32_t x, int32_t z) { return x >= 0 && z >= 0 && x < worldsize && z < worldsize; }

// Pushes (x, z) out of the wall box of cell (cx, cz), to radius from its
// nearest face or corner. A point inside the box, or exactly on a corner,
// stays where it is.
void pushoutofcell(float& x, float& z, int32_t cx, int32_t cz, float radius) {
  const float wallx1 = cx * 10 - 5, wallx2 = cx * 10 + 5;
  const float wallz1 = cz * 10 - 5, wallz2 = cz * 10 + 5;
  if (!(x + radius > wallx1 && x - radius < wallx2 && z + radius > wallz1 && z - radius < wallz2)) return;
  if (wallx1 < x && x < wallx2) {
    if (wallz1 < z && z < wallz2) return;
    z = z >= cz * 10 ? wallz2 + radius : wallz1 - radius;
  } else if (wallz1 < z && z < wallz2) {
    x = x >= cx * 10 ? wallx2 + radius : wallx1 - radius;
  } else {
    const float cornerx = x > wallx2 ? wallx2 : wallx1;
    const float cornerz = z > wallz2 ? wallz2 : wallz1;
    const float d = dist2d(x, z, cornerx, cornerz);
    if (d < radius && d > 0.0f) {
      x = cornerx + (x - cornerx) / d * radius;
      z = cornerz + (z - cornerz) / d * radius;
    }
  }
}

}  // namespace

void bumpintoworld(float* posxpointer, float* posypointer, float* poszpointer, float radius) {
  float x = *posxpointer, y = *posypointer, z = *poszpointer;
  // A non-finite (or absurdly far) position has no cell; it is left alone
  // rather than turned into an index.
  if (!(std::fabs(x) < 1e7f) || !(std::fabs(z) < 1e7f)) return;
  const int32_t gx = cellof(x);
  const int32_t gz = cellof(z);
  for (int32_t cx = gx - 1; cx <= gx + 1; cx++) {
    for (int32_t cz = gz - 1; cz <= gz + 1; cz++) {
      if (insidegrid(cx, cz) && bumpgrid[cx][cz] == 1) pushoutofcell(x, z, cx, cz, radius);
    }
  }
  const int32_t ground = groundtype(gx, gz);
  const float floor = ground == tiletype_street || ground == tiletype_streetwithline ? -6.0f : -5.0f;
  if (y < floor) y = floor;
  *posxpointer = x;
  *posypointer = y;
  *poszpointer = z;
}
