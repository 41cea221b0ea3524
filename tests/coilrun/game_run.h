// Runs Coilrun under the framework's own main, headless, for a number of
// frames: what the executable does, without the host's command line.
#pragma once

#include "headless_run.h"

namespace coilruntest {

using gametest::RunScript;

// Puts the console and the framework back to power-on, then runs the
// framework's main with Coilrun's hooks until `frames` frames are presented.
void runCoilrun(const RunScript& script);

}  // namespace coilruntest
