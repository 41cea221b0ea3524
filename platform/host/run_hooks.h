// What the host does inside every frame: the pad poll hook (controllers,
// keyboard or replay onto the ports), the event check hook (window, signals
// or replay events) and the frame observer (checksums, screenshots, frame
// limit).
#pragma once

#include "host/run_state.h"

namespace host {

// Installs all three for this run; the state must outlive the process's run.
void installRunHooks(RunState& run);

}  // namespace host
