// Snake layouts for the food placement tests.
#pragma once

#include <cstdint>

#include "projectsetup.h"

namespace coilruntest {

// Spacing of the covering grid: every point lies within 15 x sqrt(2) (21.2)
// of a grid point, closer than the 25 units new food must keep.
constexpr float kCoverSpacing = 30.0f;

// A full-length snake whose 25-unit exclusion discs cover the whole food
// placement area (x -380 to 379, second coordinate -340 to 139): a grid of
// 27 x 17 segments, the rest piled on the first one.
inline void layCoveringSnake() {
  length = snakemaxlength;
  int32_t a = 0;
  for (int32_t row = 0; row < 17; row++) {
    for (int32_t column = 0; column < 27; column++) {
      posx[a] = -380.0f + kCoverSpacing * column;
      posz[a] = -340.0f + kCoverSpacing * row;
      a++;
    }
  }
  for (; a < snakemaxlength; a++) {
    posx[a] = posx[0];
    posz[a] = posz[0];
  }
}

// The covering snake with the segment at grid column 12, row 8, that is at
// (-20, -100), moved onto the first one: the only places left are within a
// few units of (-20, -100).
inline void layCoveringSnakeWithOneHole() {
  layCoveringSnake();
  const int32_t hole = 8 * 27 + 12;
  posx[hole] = posx[0];
  posz[hole] = posz[0];
}

}  // namespace coilruntest
