#include "game_run.h"

#include "game/gamestate.h"

namespace maskopoltest {
namespace {

// What Maskopol keeps across runs in one process that its start-up does not set.
void resetGame() {
  // The game's flow starts again before the first frame; the scores and
  // the data folder's save files are the caller's.
  gamestate = 0;
}

}  // namespace

void runMaskopol(const RunScript& script) { gametest::runUnderFramework(script, resetGame); }

}  // namespace maskopoltest
