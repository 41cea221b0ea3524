/*
 * Holds the positions and speeds of the walk, gives them their starting values, scatters the
 * bunnies and has the textures and font prepared. projectsetup runs these steps in turn;
 * placebunnies overwrites every entry of bunnyposx, so a repeated run does not keep old places.
 */
#include "projectsetup.h"

#include <cstdlib>
#include <cstring>

#include "game/text.h"
#include "game/textures.h"
#include "generic/dashboard/dashps3.h"

float playerposx = 0.0f, playerposy = 0.0f;
float playermovx = 0.0f, playermovy = 0.0f;
float camposx = 0.0f, camposy = 0.0f, camposz = 0.0f;
float camangx = 0.0f, camangy = 0.0f, camangz = 0.0f;
float zebraposx = 0.0f, zebraposy = 0.0f;
float bunnyposx[bunnycount];

int32_t framedimagestohang[framedplaces] = {
    0, 1, 2, 3, 4, 5, 2, 1, 5, 3,  //
    0, 4, 2, 0, 1, 5, 2, 3, 0, 3,  //
    0, 3, 2, 2, 5, 2, 4, 1, 1, 0,  //
    2, 1, 0, 2, 1, 0, 2, 5, 4, 2,  //
    0, 3, 5, 3, 5, 0, 1, 2, 4, 3,  //
    0, 5, 2, 1, 0, 5, 3, 0, 3, 0,  //
    3, 2, 5, 0, 4, 1, 4, 5, 4, 2,  //
    0, 0, 2, 5, 2, 0, 3, 2, 3, 0,  //
    1, 2, 5, 2, 0, 1, 4, 5, 2, 3,  //
    0, 5, 4, 3, 2, 1, 0, 5, 4, 3,  //
    2, 1, 0, 4, 0, 1, 2, 3, 4, 5,  //
};

namespace {

constexpr float kBunnyMinGap = 0.2f;

// Looks only at the entries before a, which are already placed, so the first bunny is accepted at
// once.
bool tooclosetoearlierbunny(int32_t a, float x) {
  for (int32_t b = 0; b < a; b++) {
    if (bunnyposx[b] > x - kBunnyMinGap && bunnyposx[b] < x + kBunnyMinGap) return true;
  }
  return false;
}

// The state of the table of globals as the piece starts; a run in the same
// process (the tests) starts from it again.
void startstate() {
  playerposy = 0.06f;
  playerposx = 3.57f;
  playermovx = 0.0f;
  playermovy = 0.0f;
  // The camera starts level with the ball, 1.0 in front of it.
  camposx = 3.57f;
  camposy = 0.06f;
  camposz = 1.0f;
  camangx = camangy = camangz = 0.0f;
  zebraposx = 20.0f;
  zebraposy = 0.0f;
}

}  // namespace

void placebunnies() {
  for (int32_t a = 0; a < bunnycount; a++) {
    float x;
    do {
      // A remainder of 54321 gives 60.321, and the largest gives 115.999. Each earlier bunny
      // blocks under 0.4, so even 49 of them leave room for the redraw to find.
      x = (std::rand() % 110000) * 0.001f + 6.0f;
    } while (tooclosetoearlierbunny(a, x));
    bunnyposx[a] = x;
  }
}

void projectsetup() {
  std::strcpy(dash_bars_gamename, "Quillmere");
  dash_bars_gameversion = 0.9f;
  setuptextures();
  setuptext();
  startstate();
  placebunnies();
}
