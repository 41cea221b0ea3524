// How the host takes part in the event check: its hook returns the events
// that this check delivers (normally the pending ones; a replay's instead).
#pragma once

#include <cstdint>
#include <vector>

namespace sysutil {

using CheckHook = std::vector<uint64_t> (*)();

// Installs the hook sysCheckCallback asks for this check's events; null
// restores the default, which delivers the pending events.
void setCheckHook(CheckHook hook);

// Takes the events posted since the last take, in arrival order.
std::vector<uint64_t> takePending();

// Whether an event of this code is posted and not yet taken.
bool isPending(uint64_t code);

}  // namespace sysutil
