// The golden run's player, as a timeline of pad records by frame.
#pragma once

#include <cstdint>

#include "console/pad.h"

namespace maskopoltest {

// Pad 0's record in a frame of the golden run: title until frame 40, X to
// start, a fall to the street, walking, a held jump, camera turns, a strike,
// a climbing flight and a landing.
PadData pilotPad(int64_t frame);

}  // namespace maskopoltest
