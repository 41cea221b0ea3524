// The track: a 10 x 10 grid of pieces, indexed [x][z] (cell (x, z) is the
// unit square centred on world (x, 0, z)), and the route numbered along it.
//
// Piece codes: 0 no piece (a solid block); 1 to 4 a straight, 5 to 8 a left
// turn, 9 to 12 a right turn, each turned about +y (see drawworld.cpp). A
// code also gives the race direction: the route leaves a cell towards
//   +x: 1, 7, 9     -z: 2, 8, 10     -x: 3, 5, 11     +z: 4, 6, 12.
#pragma once

#include <cstdint>

constexpr int32_t tracksize = 10;

extern int32_t track[tracksize][tracksize];          // piece codes; the built-in track, never changed
extern int32_t trackprogress[tracksize][tracksize];  // route position of each cell; 0 off the route
extern int32_t tracklength;                          // route position of the last cell before the start

// Walks the route from the start cell (0, 0), numbering its cells 0, 1, 2,
// ... until it comes back to the start (tracklength is then the last
// number), leaves the grid, or has taken 100 steps. Part of resetgame.
void numbertrack();

// The cell a world coordinate belongs to: floor(coordinate + 0.5).
int32_t trackcell(float coordinate);

// trackprogress of cell (x, z); 0 (off the route) for a cell off the grid.
int32_t trackprogressat(int32_t x, int32_t z);
