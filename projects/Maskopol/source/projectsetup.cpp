/*
 * Does the one-time loading and table building, then starts the first game through resetgame,
 * which runs again at each game over.
 */
#include "projectsetup.h"

#include <cstring>

#include "console/settings.h"
#include "game/characters.h"
#include "game/hudregions.h"
#include "game/resetgame.h"
#include "game/text.h"
#include "game/tiles.h"
#include "game/viewcamera.h"
#include "generic/dashboard/dashps3.h"

void projectsetup() {
  std::strcpy(dash_bars_gamename, "Maskopol");
  dash_bars_gameversion = 0.6f;
  setupheroposes();
  setuppeopleframes();
  hudtexture_image = loadPng(hudtexture_bin);
  worldtexture_image = loadPng(worldtexture_bin);
  setuptext();
  setuptiles();
  fitcharactertextures();
  // Read here, not in resetgame, so a changed setting waits for the next start.
  originalcamera = hostSettingOn("original-camera") ? 1 : 0;
  resetgame();
}
