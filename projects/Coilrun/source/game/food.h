// Where new food goes.
#pragma once

#include <cstdint>

// Number of random places tried before the fallback scan.
constexpr int32_t foodattempts = 1000;

// True when (x, z) is at least 25 units from each of the first `length`
// segments, the head included.
bool foodplaceacceptable(float x, float z);

// Moves the food to a new place for the current `length`: random places
// (two rand() draws each, x then the second coordinate) until one is
// acceptable. After foodattempts rejected draws it falls back to a fixed
// scan of the placement area and takes the scanned place farthest from
// every counted segment (acceptable if any place is), so a snake that
// covers the whole area cannot hang the game.
void placefood();

// The fallback on its own: the scanned place with the largest clearance
// from the counted segments; the first in scan order (rows from the top,
// left to right) among equals.
void placefoodbyscan();
