// Runs Quillmere under the framework's own main, headless, for a number of
// frames: what the executable does, without the host's command line.
#pragma once

#include "headless_run.h"

namespace quillmeretest {

using gametest::RunScript;

// Puts the console and the framework back to power-on, then runs the
// framework's main with Quillmere's hooks until `frames` frames are presented.
void runQuillmere(const RunScript& script);

}  // namespace quillmeretest
