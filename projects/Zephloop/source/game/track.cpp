#include "track.h"

#include <cmath>

namespace {

constexpr int32_t kWalkBudget = 100;

// The step the route takes out of a cell with this code; (0, 0) where the
// code gives no direction (no piece, or an unknown code).
void routestep(int32_t code, int32_t& dx, int32_t& dz) {
  dx = 0;
  dz = 0;
  switch (code) {
    case 1: case 7: case 9: dx = 1; break;
    case 2: case 8: case 10: dz = -1; break;
    case 3: case 5: case 11: dx = -1; break;
    case 4: case 6: case 12: dz = 1; break;
    default: break;
  }
}

bool ongrid(int32_t x, int32_t z) { return x >= 0 && x < tracksize && z >= 0 && z < tracksize; }

}  // namespace

// Rows are x, columns z: one closed loop of 46 cells through (0, 0).
int32_t track[tracksize][tracksize] = {
    {9, 2, 2, 2, 2, 2, 2, 10, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 3, 0, 0},
    {1, 0, 0, 0, 0, 0, 0, 3, 0, 0},
    {1, 0, 6, 4, 4, 4, 4, 11, 0, 0},
    {1, 0, 3, 0, 0, 0, 0, 0, 0, 0},
    {1, 0, 5, 2, 2, 2, 2, 2, 2, 10},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 3},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 3},
    {1, 0, 0, 0, 0, 0, 0, 0, 0, 3},
    {12, 4, 4, 4, 4, 4, 4, 4, 4, 11},
};
int32_t trackprogress[tracksize][tracksize];
int32_t tracklength = 0;

void numbertrack() {
  for (auto& column : trackprogress)
    for (int32_t& progress : column) progress = 0;
  int32_t x = 0, z = 0, p = 0;
  for (int32_t step = 1;; step++) {
    trackprogress[x][z] = p;
    if (x == 0 && z == 0 && p != 0) {
      trackprogress[0][0] = 0;
      tracklength = p - 1;
      return;
    }
    int32_t dx, dz;
    routestep(track[x][z], dx, dz);
    x += dx;
    z += dz;
    if (!ongrid(x, z) || step == kWalkBudget) {
      tracklength = p;
      return;
    }
    p++;
  }
}

int32_t trackcell(float coordinate) { return static_cast<int32_t>(std::floor(coordinate + 0.5f)); }

int32_t trackprogressat(int32_t x, int32_t z) { return ongrid(x, z) ? trackprogress[x][z] : 0; }
