// Where new food goes.
#pragma once

#include <cstdint>

// Number of random places tried before the search checks whether any
// acceptable place is left at all.
constexpr int32_t foodattempts = 1000;

// True when (x, z) is at least 25 units from each of the first `length`
// segments, the head included.
bool foodplaceacceptable(float x, float z);

// True when at least one place the draws can produce (whole units, x -380
// to 379, second coordinate -340 to 139) is acceptable for the current
// `length`. Decided exactly, place by place, in a few milliseconds.
bool foodplaceexists();

// Moves the food to a new place for the current `length`: random places
// (two rand() draws each, x then the second coordinate) until one is
// acceptable. After foodattempts rejected draws it checks whether any
// acceptable place is left: if so it keeps drawing until it lands on one,
// so the result is always the documented search's; only when none is left
// (a snake that covers the whole area) does it fall back to the scan below,
// so the game cannot hang.
void placefood();

// The fallback on its own: the scanned place with the largest clearance
// from the counted segments; the first in scan order (rows from the top,
// left to right) among equals.
void placefoodbyscan();
