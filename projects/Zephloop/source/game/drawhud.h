// The race information over the scene.
#pragma once

#include <cstddef>

// Sets a 2-D camera 500 units high (y down, width in proportion) and prints
// four lines at the top left with the game's font: the route position of
// the UFO's cell out of tracklength, the laps completed, the current and
// the best lap time in seconds.
void drawhud();

constexpr int hudlines = 4;

// Writes HUD line `line` (0 to 3) into temptext, as drawhud prints it.
void formathudline(int line, char* temptext, size_t size);
