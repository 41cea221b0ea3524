/*
 * Defines the game's global state and prepares the program around it. resetgame writes the same
 * values as the initialisers, so a later game starts like the first, and projectsetup calls it
 * last.
 */
#include "projectsetup.h"

#include <cstring>

#include "game/text.h"
#include "game/textures.h"
#include "generic/dashboard/dashps3.h"

float angle = 0.0f;
int32_t length = 1;
float posx[snakemaxlength];
float posz[snakemaxlength];
float foodx = 200.0f;
float foodz = 0.0f;
int32_t score = 0;

void resetgame() {
  angle = 0.0f;
  length = 1;
  for (int32_t a = 0; a < snakemaxlength; a++) {
    posx[a] = 0.0f;
    posz[a] = 0.0f;
  }
  foodx = 200.0f;
  foodz = 0.0f;
  score = 0;
}

void projectsetup() {
  dash_bars_gameversion = 0.1f;
  std::strcpy(dash_bars_gamename, "Coilrun");
  setuptextures();
  setuptext();
  resetgame();
}
