#include "game_run.h"

#include <cstdint>
#include <cstring>

#include "generic/input.h"

namespace quillmeretest {
namespace {

// What Quillmere keeps across runs in one process that its start-up does not set.
void resetGame() {
  for (int32_t* state : {BTN_LEFT, BTN_DOWN, BTN_RIGHT, BTN_UP, BTN_START, BTN_R3, BTN_L3, BTN_SELECT, BTN_SQUARE,
                         BTN_CROSS, BTN_CIRCLE, BTN_TRIANGLE, BTN_R1, BTN_L1, BTN_R2, BTN_L2}) {
    std::memset(state, 0, 4 * sizeof(int32_t));
  }
}

}  // namespace

void runQuillmere(const RunScript& script) { gametest::runUnderFramework(script, resetGame); }

}  // namespace quillmeretest
