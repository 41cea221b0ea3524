// The host's part of a run, around the program's own main: set-up from the
// command line before it, and the wrap-up at exit.
#pragma once

#include "host/options.h"

namespace host {

// Brings the host up as the options say: video mode, seed, data folder,
// window or headless, recording or replay, and the hooks the console calls.
// 0 when ready; otherwise a one-line error has been printed and the result
// is the exit status (2 for a bad option value or replay file, 1 else).
int startSession(const Options& options);

// Completes the recording, checks that a replay ran to its end, removes a
// replay's data folder and closes the window. For atexit: the program quits
// by calling exit() from inside a frame.
void finishSession();

}  // namespace host
