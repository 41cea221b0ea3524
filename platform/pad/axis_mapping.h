// How a controller axis becomes a console stick reading.
#pragma once

#include <cstdint>

namespace pad {

// SDL's axis range -32768..32767 onto the console's 0..255: 0 (at rest) is
// 128, and both extremes are reached (-32768 is 0, 32767 is 255).
uint16_t stickFromAxis(int16_t value);

// A trigger's travel (0..32767) counts as its digital button once pressed
// a quarter of the way in.
bool triggerPressed(int16_t value);

}  // namespace pad
