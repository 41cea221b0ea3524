// The race information over the scene.
#pragma once

// Sets a 2-D camera 500 units high (y down, width in proportion) and prints
// four lines at the top left with the game's font: the route position of
// the UFO's cell out of tracklength, the laps completed, the current and
// the best lap time in seconds.
void drawhud();
