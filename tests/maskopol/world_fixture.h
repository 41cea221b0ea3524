// Hand-made cities for the generator and collision tests.
#pragma once

#include <cstdint>
#include <cstring>

#include "game/genworldgrid.h"
#include "game/tiles.h"

namespace maskopoltest {

// Every cell of level 0 of the given type (all other levels empty), every
// block land, and nothing blocked.
inline void fillWorld(int32_t type) {
  std::memset(worldgrid, 0, sizeof worldgrid);
  for (int32_t x = 0; x < worldsize; x++)
    for (int32_t z = 0; z < worldsize; z++) worldgrid[x][0][z][0] = static_cast<uint8_t>(type);
  std::memset(watergrid, 0, sizeof watergrid);
  std::memset(bumpgrid, 0, sizeof bumpgrid);
}

inline void setCell(int32_t x, int32_t z, int32_t type, int32_t rotation = 0) {
  worldgrid[x][0][z][0] = static_cast<uint8_t>(type);
  worldgrid[x][0][z][1] = static_cast<uint8_t>(rotation);
}

inline void fillCells(int32_t x0, int32_t z0, int32_t x1, int32_t z1, int32_t type) {
  for (int32_t x = x0; x <= x1; x++)
    for (int32_t z = z0; z <= z1; z++) setCell(x, z, type);
}

inline int32_t typeAt(int32_t x, int32_t z, int32_t y = 0) { return worldgrid[x][y][z][0]; }
inline int32_t rotationAt(int32_t x, int32_t z, int32_t y = 0) { return worldgrid[x][y][z][1]; }

}  // namespace maskopoltest
