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

// The covering snake with its hole narrowed by four more segments, each 25
// units from (-19, -99) along an axis: acceptable places are left only at or
// right next to that point, and none lies on the fallback scan's 4-unit grid
// (-19 is 361 units from the area's left edge, -99 is 241 from its top).
inline void layCoveringSnakeWithOffGridHole() {
  layCoveringSnakeWithOneHole();
  const float around[4][2] = {{6.0f, -99.0f}, {-44.0f, -99.0f}, {-19.0f, -74.0f}, {-19.0f, -124.0f}};
  for (int32_t i = 0; i < 4; i++) {
    posx[snakemaxlength - 1 - i] = around[i][0];
    posz[snakemaxlength - 1 - i] = around[i][1];
  }
}

}  // namespace coilruntest
