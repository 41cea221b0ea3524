/*
 * Runs one step of the game flow per call: state 0 leads to the title in state 1, the cross button
 * there zeroes the score and starts play in state 2, and zero health resets the game and returns
 * to the title.
 */
#include "projectloop.h"

#include "game/drawhud.h"
#include "game/drawworld.h"
#include "game/gamestate.h"
#include "game/play.h"
#include "game/resetgame.h"
#include "generic/input.h"

void projectloop() {
  switch (gamestate) {
    case 0:
      gamestate = 1;
      break;
    case 1:
      drawtitlescreen();
      if (BTN_CROSS[0] == 2) {
        score = 0;
        gamestate = 2;
      }
      drawhud();
      break;
    case 2:
      play(gamespeed);
      drawworld();
      drawhud();
      if (playerhealth == 0.0f) {
        gamestate = 3;
        resetgame();
        gamestate = 1;
      }
      break;
    case 3:
      resetgame();
      gamestate = 1;
      break;
    default:
      break;
  }
}
