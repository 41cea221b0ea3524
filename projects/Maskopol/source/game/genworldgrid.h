// The city: grids of cells and the generator passes that fill them anew
// for every game. Cell (x, z) at level y is the cube of 10 units centred on
// (x * 10, y * 10, z * 10); blocks of 5 x 5 cells carry sea and streets.
// Every first index is x.
#pragma once

#include <cstdint>

constexpr int32_t worldsize = 200;   // cells on x and on z
constexpr int32_t worldlevels = 8;   // levels on y
constexpr int32_t worldblocks = 40;  // blocks on x and on z

// [x][y][z][0]: tile type (tiles.h); [x][y][z][1]: rotation 0 to 3.
extern uint8_t worldgrid[worldsize][worldlevels][worldsize][2];
extern int32_t watergrid[worldblocks][worldblocks];   // 1 sea, 0 land
extern int32_t streetgrid[worldblocks][worldblocks];  // 1 street or sea, 0 other land
extern int32_t buildingdata[worldsize][worldsize];    // pass 3: 1 free, then the height in levels
extern int32_t buildinggrid[worldsize][worldsize];    // pass 4: 1 interior not yet handled
extern int32_t bumpgrid[worldsize][worldsize];        // 0 walkable, 1 blocked

// The passes, run by resetgame in this order; each draws rand() in a fixed order.
void genworldgrid_part0();  // everything empty
void genworldgrid_part1();  // sea, land, streets, ground
void genworldgrid_part2();  // sidewalks: street edges, shores, shore lines, alleys
void genworldgrid_part3();  // building heights, facades, upper floors
void genworldgrid_part4();  // doors
void genworldgrid_part6();  // street centre lines and curbs
void genworldbumpgrid();    // walkability from level 0

// Level-0 tile type of a cell; 0 for a cell outside the grid.
int32_t groundtype(int32_t x, int32_t z);
