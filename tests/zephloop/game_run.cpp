/*
 * Forwards each script to the shared framework's runner, with a null second argument.
 */
#include "game_run.h"

namespace zephlooptest {

void runZephloop(const RunScript& script) { gametest::runUnderFramework(script, nullptr); }

}  // namespace zephlooptest
