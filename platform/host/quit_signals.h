// SIGINT, SIGTERM and SIGHUP (the terminal closed) ask the game to quit, as
// closing the window does. The handler only notes the signal; the next pad
// poll or event check posts the quit request on the main thread. A second
// signal of the same kind ends the process at once, in case the game never
// gets that far. A signal ignored when the process started stays ignored
// (`nohup` ignores SIGHUP, a shell SIGINT for a script's background job).
#pragma once

namespace host {

void installQuitSignals();

// Whether a signal arrived since the last call.
bool takeQuitSignal();

// Whether a signal arrived that no one has taken yet.
bool quitSignalPending();

}  // namespace host
