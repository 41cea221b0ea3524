/*
 * Holds the race, UFO and camera state and puts it at its starting values. Set-up loads the
 * textures, font and meshes once, then ends in resetgame, which touches none of them and so can
 * restart a race by itself.
 */
#include "projectsetup.h"

#include <cstring>

#include "game/meshes.h"
#include "game/text.h"
#include "game/textures.h"
#include "game/track.h"
#include "generic/dashboard/dashps3.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707964f;
constexpr float kHoverHeight = 0.1f;
constexpr float kNoBestLap = 3600.0f;  // an hour: any real lap beats it

}  // namespace

int32_t lapcount = 0;
float laptime = 0.0f;
float bestlaptime = kNoBestLap;

float playerposx = 0.0f, playerposy = kHoverHeight, playerposz = 0.0f;
float playerposmovx = 0.0f, playerposmovy = 0.0f, playerposmovz = 0.0f;
float playerangy = kPi, playerangmovy = 0.0f, playerangz = 0.0f;

float camposx = 0.0f, camposy = kHoverHeight, camposz = 0.0f;
float camangx = 0.0f, camangy = kHalfPi, camangz = 0.0f;

void resetgame() {
  playerposx = 0.0f;
  playerposy = kHoverHeight;
  playerposz = 0.0f;
  playerposmovx = 0.0f;
  playerposmovy = 0.0f;
  playerposmovz = 0.0f;
  playerangy = kPi;
  playerangmovy = 0.0f;
  playerangz = 0.0f;
  camposx = 0.0f;
  camposy = kHoverHeight;
  camposz = 0.0f;
  camangx = 0.0f;
  // The UFO's heading less a quarter turn, where the chase camera's yaw comes to rest, so the view
  // does not swing at the start.
  camangy = kHalfPi;
  camangz = 0.0f;
  // The record goes too: a reset keeps no best lap.
  bestlaptime = kNoBestLap;
  numbertrack();
  lapcount = 0;
  laptime = 0.0f;
}

void projectsetup() {
  std::strcpy(dash_bars_gamename, "Zephloop");
  dash_bars_gameversion = 3.0f;
  setuptextures();
  setuptext();
  convertmeshes();
  resetgame();
}
