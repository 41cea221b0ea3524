// A write to a pipe whose reader has gone fails with EPIPE instead of
// ending the process with SIGPIPE. The console's status lines are not worth
// a run: `game | head -1` must still finish its recording and save its game.
// No one looks at the status lines' results, so nothing else changes: the
// lines are lost, the run goes on.
#pragma once

namespace host {

// Called once at the start of the process, before anything is written.
void ignoreBrokenPipes();

}  // namespace host
