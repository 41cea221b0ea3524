// Passes 0 and 1: sea, land rectangles, the street network and the ground.
#include <cmath>
#include <cstdlib>

#include "game/genworldgrid.h"
#include "game/tiles.h"

uint8_t worldgrid[worldsize][worldlevels][worldsize][2];
int32_t watergrid[worldblocks][worldblocks];
// Sea blocks hold 1 here as well as streets, so 0 means land that is still free.
int32_t streetgrid[worldblocks][worldblocks];
int32_t buildingdata[worldsize][worldsize];
int32_t buildinggrid[worldsize][worldsize];
int32_t bumpgrid[worldsize][worldsize];

int32_t groundtype(int32_t x, int32_t z) {
  // Neighbour tests may step over the edge; they get tiletype_nothing instead of reading outside
  // the array.
  if (x < 0 || z < 0 || x >= worldsize || z >= worldsize) return tiletype_nothing;
  return worldgrid[x][0][z][0];
}

namespace {

void addland() {
  // The middle lies in 10 to 29 and the half-size in 2 to 5, so land covers blocks 5 to 34 at most
  // and the writes need no bounds check.
  const int32_t middlex = rand() % 20 + 10;
  const int32_t middlez = rand() % 20 + 10;
  const int32_t sizex = rand() % 4 + 2;
  const int32_t sizez = rand() % 4 + 2;
  for (int32_t bx = middlex - sizex; bx <= middlex + sizex; bx++) {
    for (int32_t bz = middlez - sizez; bz <= middlez + sizez; bz++) watergrid[bx][bz] = 0;
  }
}

bool freeblock(int32_t bx, int32_t bz) {
  return bx >= 0 && bz >= 0 && bx < worldblocks && bz < worldblocks && streetgrid[bx][bz] == 0;
}

// Marks blocks from (bx, bz) on in steps of (dx, dz) while they are free.
void streetwalk(int32_t bx, int32_t bz, int32_t dx, int32_t dz) {
  while (freeblock(bx, bz)) {
    streetgrid[bx][bz] = 1;
    bx += dx;
    bz += dz;
  }
}

void streetalongx() {
  const int32_t a = rand() % 38;
  const int32_t b = rand() % 38;
  // The blocks on both sides across the street must be free too, so it can't start right beside a
  // parallel one. The walks afterwards test only the blocks they enter.
  if (!freeblock(a + 1, b + 1) || !freeblock(a + 1, b) || !freeblock(a + 1, b + 2)) return;
  streetgrid[a + 1][b + 1] = 1;
  // Both walks begin next to the middle block, since that one is now marked and would stop them at
  // once.
  streetwalk(a, b + 1, -1, 0);
  streetwalk(a + 2, b + 1, 1, 0);
}

void streetalongz() {
  const int32_t a = rand() % 38;
  const int32_t b = rand() % 38;
  if (!freeblock(a + 1, b + 1) || !freeblock(a, b + 1) || !freeblock(a + 2, b + 1)) return;
  streetgrid[a + 1][b + 1] = 1;
  streetwalk(a + 1, b, 0, -1);
  streetwalk(a + 1, b + 2, 0, 1);
}

}  // namespace

void genworldgrid_part0() {
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t y = 0; y < worldlevels; y++) {
      for (int32_t z = 0; z < worldsize; z++) {
        // Later passes leave some cells unwritten, so without this clearing the previous city
        // would show through.
        worldgrid[x][y][z][0] = 0;
        worldgrid[x][y][z][1] = 0;
      }
    }
  }
}

void genworldgrid_part1() {
  for (int32_t bx = 0; bx < worldblocks; bx++) {
    for (int32_t bz = 0; bz < worldblocks; bz++) watergrid[bx][bz] = 1;
  }
  for (int32_t i = 0; i < 30; i++) addland();
  for (int32_t bx = 0; bx < worldblocks; bx++) {
    // Marking the sea as taken makes street walks end at the shore.
    for (int32_t bz = 0; bz < worldblocks; bz++) streetgrid[bx][bz] = watergrid[bx][bz] == 1 ? 1 : 0;
  }
  for (int32_t i = 0; i < 160; i++) {
    streetalongx();
    streetalongz();
  }
  for (int32_t x = 0; x < worldsize; x++) {
    for (int32_t z = 0; z < worldsize; z++) {
      // A block is 5 by 5 cells: x = 7 falls in block 1.
      const int32_t bx = static_cast<int32_t>(std::floor(x / 5.0));
      const int32_t bz = static_cast<int32_t>(std::floor(z / 5.0));
      if (streetgrid[bx][bz] != 0) worldgrid[x][0][z][0] = tiletype_street;
      // Water is written second because sea blocks are also marked in streetgrid and would
      // otherwise stay streets.
      if (watergrid[bx][bz] != 0) worldgrid[x][0][z][0] = tiletype_water;
    }
  }
}
