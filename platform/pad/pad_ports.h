// The pad module's port table, as the host's sources fill it.
#pragma once

#include "console/pad.h"

namespace pad {

// Called at the start of every ioPadGetInfo, so the host can refresh the
// ports (controllers, keyboard, a replay) just before a poll.
using PollHook = void (*)();
void setPollHook(PollHook hook);

struct Port {
  bool connected = false;
  PadData data{};
};

// Current state of a port, 0 to MAX_PADS - 1.
Port port(uint32_t index);

}  // namespace pad
