// The host's part of a run, around the program's own main: set-up from the
// command line before it, and the wrap-up at exit.
#pragma once

#include "console/program_identity.h"
#include "host/options.h"

namespace host {

// Brings the host up as the options say: video mode, seed, data folder,
// window or headless, recording or replay, and the hooks the console calls.
// The identity names the window and the screenshots and gives the icon.
// 0 when ready; otherwise a one-line error has been printed and the result
// is the exit status (2 for a bad option value, replay file or output path,
// 1 else).
int startSession(const Options& options, const ProgramIdentity& identity);

// Completes the recording, checks that a replay ran to its end and that
// every --screenshot was taken, removes a replay's data folder and closes
// the window. For atexit: the program quits by calling exit() from inside a
// frame; a run that fell short of what was asked ends with status 1.
void finishSession();

}  // namespace host
