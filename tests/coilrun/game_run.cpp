#include "game_run.h"

#include "game/text.h"

namespace coilruntest {
namespace {

// What Coilrun keeps across runs in one process that its start-up does not set.
void resetGame() {
  // setuptext starts from the cell size, as at program start.
  textxsize = 64.0f;
  textysize = 64.0f;
}

}  // namespace

void runCoilrun(const RunScript& script) { gametest::runUnderFramework(script, resetGame); }

}  // namespace coilruntest
