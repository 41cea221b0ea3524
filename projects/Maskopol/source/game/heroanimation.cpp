/*
 * Moves the hero's blend from one pose to the next and, once it is complete, makes the reached
 * pose the start of a new blend, choosing its target from the strike, ground and flight flags.
 */
#include "game/heroanimation.h"

#include <cstdint>

#include "game/gamestate.h"
#include "generic/genericmath.h"

namespace {

bool walkingpose(int32_t pose) { return pose >= 0 && pose <= 3; }

int32_t nextwalkingpose(int32_t pose) {
  if (pose == 0) return 1;
  if (pose == 1) return 2;
  if (pose == 2) return 3;
  return 0;
}

void advanceprogress(float g) {
  if (playerattackingl != 0 || playerattackingr != 0) {
    // A waiting strike hurries the current blend to its end; the swing itself starts only after
    // that.
    playerframeprogress += g * 0.175f;
  } else if (playergrounded != 0 && walkingpose(playerlastframe) && walkingpose(playernextframe)) {
    playerframeprogress += g * 0.4f * dist2d(0, 0, playerxposmov, playerzposmov);
  } else {
    playerframeprogress += g * 0.075f;
  }
}

}  // namespace

int heroanimation(float g) {
  advanceprogress(g);
  if (playerframeprogress < 1.0f) return 0;
  playerframeprogress = 0.0f;
  playerlastframe = playernextframe;
  int strike = 0;
  if (playerattackingl != 0 || playerattackingr != 0) {
    playernextframe = playerattackingl != 0 ? 6 : 7;
    playerattackingl = 0;
    playerattackingr = 0;
    strike = 1;
  } else if (playergrounded == 0) {
    playernextframe = playerflying != 0 ? 5 : 4;
  } else {
    playernextframe = nextwalkingpose(playernextframe);
  }
  // Equal poses leave nothing to blend, so the next call may choose again at once.
  if (playernextframe == playerlastframe) playerframeprogress = 1.0f;
  return strike;
}
