// One step of the race.
#pragma once

// Advances the race by one frame: the lap clock, the sticks of pad 0 (both
// add up: sideways turns, up drives forward, down backwards), the UFO's
// turn and flight with inertia, the push out of the walls, laps counted
// across the start line both ways, and the chase camera. Called first in
// every projectloop.
void play();
