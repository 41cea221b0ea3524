// Pass 2: sidewalks along streets and shores, paths continuing the shore
// lines into the land, and alleys that cut the land into building plots.
#include <cstdlib>

#include "game/genworldgrid.h"
#include "game/tiles.h"

namespace {

void setground(int32_t x, int32_t z, int32_t type) { worldgrid[x][0][z][0] = static_cast<uint8_t>(type); }

bool anyneighbour(int32_t x, int32_t z, bool (*test)(int32_t type)) {
  for (int32_t dx = -1; dx <= 1; dx++) {
    for (int32_t dz = -1; dz <= 1; dz++) {
      if ((dx != 0 || dz != 0) && test(groundtype(x + dx, z + dz))) return true;
    }
  }
  return false;
}

bool landorwater(int32_t type) { return type == tiletype_nothing || type == tiletype_water; }
bool notwaterorsidewalk(int32_t type) { return type != tiletype_water && type != tiletype_sidewalk0sided; }

void streetedges() {
  for (int32_t x = 1; x <= 198; x++) {
    for (int32_t z = 1; z <= 198; z++) {
      if (groundtype(x, z) == tiletype_street && anyneighbour(x, z, landorwater)) {
        setground(x, z, tiletype_sidewalk0sided);
      }
    }
  }
}

void shores() {
  for (int32_t x = 1; x <= 198; x++) {
    for (int32_t z = 1; z <= 198; z++) {
      if (groundtype(x, z) == tiletype_water && anyneighbour(x, z, notwaterorsidewalk)) {
        setground(x, z, tiletype_sidewalk0sided);
      }
    }
  }
}

// A straight sidewalk from (x, z) in steps of (dx, dz) over empty cells
// with no sidewalk beside them.
void shoreline(int32_t x, int32_t z, int32_t dx, int32_t dz) {
  while (x >= 1 && z >= 1 && x <= 198 && z <= 198) {
    const int32_t sidex = dz != 0 ? 1 : 0;
    const int32_t sidez = dx != 0 ? 1 : 0;
    if (groundtype(x, z) != tiletype_nothing) return;
    if (groundtype(x - sidex, z - sidez) == tiletype_sidewalk0sided) return;
    if (groundtype(x + sidex, z + sidez) == tiletype_sidewalk0sided) return;
    setground(x, z, tiletype_sidewalk0sided);
    x += dx;
    z += dz;
  }
}

bool land(int32_t bx, int32_t bz) { return watergrid[bx][bz] == 0; }

void shorelines(int32_t bx, int32_t bz) {
  const int32_t X = 5 * bx, Z = 5 * bz;
  if (land(bx - 1, bz) && land(bx, bz - 1)) {
    shoreline(X - 1, Z, -1, 0);
    shoreline(X, Z - 1, 0, -1);
  }
  if (land(bx + 1, bz)) {
    if (land(bx, bz + 1)) {
      shoreline(X + 5, Z + 4, 1, 0);
      shoreline(X + 4, Z + 5, 0, 1);
    }
    if (land(bx, bz - 1)) {
      shoreline(X + 5, Z, 1, 0);
      shoreline(X + 4, Z - 1, 0, -1);
    }
  }
  if (land(bx - 1, bz) && land(bx, bz + 1)) {
    shoreline(X - 1, Z + 4, -1, 0);
    shoreline(X, Z + 5, 0, 1);
  }
}

// Sets empty cells from (x, z) on in steps of (dx, dz) to sidewalk, up to
// the grid's edge.
void extendalley(int32_t x, int32_t z, int32_t dx, int32_t dz) {
  while (x >= 0 && z >= 0 && x < worldsize && z < worldsize && groundtype(x, z) == tiletype_nothing) {
    setground(x, z, tiletype_sidewalk0sided);
    x += dx;
    z += dz;
  }
}

// An alley through (x, z) along the axis (ax, az) where the three cells on
// both sides across it are empty.
bool alleyfits(int32_t x, int32_t z, int32_t acrossx, int32_t acrossz) {
  if (groundtype(x, z) != tiletype_nothing) return false;
  for (int32_t k = 1; k <= 3; k++) {
    if (groundtype(x - k * acrossx, z - k * acrossz) != tiletype_nothing) return false;
    if (groundtype(x + k * acrossx, z + k * acrossz) != tiletype_nothing) return false;
  }
  return true;
}

void alleyalongz() {
  const int32_t x = rand() % 200;
  const int32_t z = rand() % 200;
  if (!alleyfits(x, z, 1, 0)) return;
  setground(x, z, tiletype_sidewalk0sided);
  extendalley(x, z - 1, 0, -1);
  extendalley(x, z + 1, 0, 1);
}

void alleyalongx() {
  const int32_t x = rand() % 200;
  const int32_t z = rand() % 200;
  if (!alleyfits(x, z, 0, 1)) return;
  setground(x, z, tiletype_sidewalk0sided);
  extendalley(x - 1, z, -1, 0);
  extendalley(x + 1, z, 1, 0);
}

}  // namespace

void genworldgrid_part2() {
  streetedges();
  shores();
  for (int32_t bx = 1; bx <= 38; bx++) {
    for (int32_t bz = 1; bz <= 38; bz++) {
      if (watergrid[bx][bz] == 1) shorelines(bx, bz);
    }
  }
  for (int32_t i = 0; i < 6000; i++) {
    alleyalongz();
    alleyalongx();
  }
}
