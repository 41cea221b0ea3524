// A scripted player for Zephloop: flies backwards over the start line
// first (to the cell before it), then turns round and races along the
// route, aiming between the next two cells and easing off in sharp turns,
// so it cuts corners and scrapes the walls now and then.
#pragma once

#include "console/pad.h"

namespace zephlooptest {

class RoutePilot {
 public:
  // Pad 0's record for the next step, from the state the last step left.
  PadData steer();

  bool racing() const { return racing_; }

 private:
  bool racing_ = false;
};

// Pad 0 with the left stick at (h, v), each -127 to 127 from rest.
PadData leftStick(int h, int v);

}  // namespace zephlooptest
