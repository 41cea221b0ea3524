// One step of the running game: camera, hero, collisions, animation.
#pragma once

#include <cstdint>

// Called by projectloop once per frame while a game runs, with gamespeed;
// every rate is multiplied by that step factor.
void play(float gamespeed);

// A stick's deflection (0, or above 0.2 up to 1) and direction from its
// two fields (0 to 255, 128 at rest).
void readstick(int32_t horizontal, int32_t vertical, float* m, float* a);
