#include "game/play.h"

#include "game/bumpintoworld.h"
#include "game/combat.h"
#include "game/gamestate.h"
#include "game/heroanimation.h"
#include "game/people.h"
#include "game/viewcamera.h"
#include "generic/genericmath.h"
#include "generic/input.h"
#include "generic/roundedtrig.h"

namespace {

// Step 1: the right stick turns the camera, pitch within -90 to 20 degrees.
void turncamera(float g) {
  float m = 0.0f, a = 0.0f;
  readstick(paddata[0].ANA_R_H, paddata[0].ANA_R_V, &m, &a);
  camyangmov += fcos(a) * m * 0.0075f * g;
  camxangmov -= g * m * fsin(a) * 0.0075f;
  camxang += g * camxangmov;
  camxangmov -= g * camxangmov * 0.125f;
  camyang += g * camyangmov;
  camyangmov -= g * camyangmov * 0.125f;
  if (camxang < -1.570796325f) {
    camxang = -1.5707964f;
  } else if (camxang > 0.34906585f) {
    camxang = 0.34906584f;
  }
}

// Step 3: this frame's jump, flight and strike flags.
void readflags() {
  playerjumping = BTN_CROSS[0] != 0 ? 1 : 0;
  playerflying = playerenergy > 0 && BTN_CIRCLE[0] != 0 ? 1 : 0;
  if (playerattackingl == 0 && playerattackingr == 0) {
    if (BTN_SQUARE[0] == 2) {
      playerattackingl = 1;
    } else if (BTN_TRIANGLE[0] == 2) {
      playerattackingr = 1;
    }
  }
  if (playergrounded == 0) {
    playerattackingl = 0;
    playerattackingr = 0;
  }
  if (playerflying != 0) {
    playerjumping = 0;
    playerattackingl = 0;
    playerattackingr = 0;
  }
}

bool striking() { return playerattackingl != 0 || playerattackingr != 0; }

// Step 4: an impulse from the ground, then extra lift while rising fast.
void jump(float g) {
  if (striking()) {
    playerjumping = 0;
  } else if (playerjumping == 1) {
    if (playergrounded == 1) {
      playeryposmov = 0.65f;
    } else if (playeryposmov > 0.1f) {
      playeryposmov += g * (playeryposmov * 0.08f + 0.015f);
    } else {
      playerjumping = 0;
    }
  }
}

// Step 5: energy and health come back after a wait without flight or hurt.
void regenerate(float g, float r) {
  playerenergyregenwait += r;
  if (playerenergyregenwait > 5.0f) playerenergy += g * 0.5f;
  if (playerenergy > 100.0f) playerenergy = 100.0f;
  playerhealthregenwait += r;
  if (playerhealthregenwait > 15.0f) playerhealth += r;
  if (playerhealth > 100.0f) playerhealth = 100.0f;
}

// Step 6, in flight: along the camera's line of sight, no gravity.
void fly(float r) {
  playeryposmov += fsin(camxang) * 0.05f;
  playerxposmov += fcos(camxang) * 0.05f * fcos(camyang);
  playerzposmov += fcos(camxang) * 0.05f * fsin(camyang);
  playerenergy -= r;
  if (playerenergy < 0.0f) playerenergy = 0.0f;
  playerenergyregenwait = 0.0f;
  const float s = dist2d(playerxposmov, playerzposmov, 0, 0);
  if (s > 0.0f) playeryang = turntoangle(playeryang, fatan2(playerzposmov, playerxposmov), s * 0.3f);
}

// Step 6, on foot: the left stick walks relative to the camera's yaw.
void walk(float g) {
  float m = 0.0f, a = 0.0f;
  readstick(paddata[0].ANA_L_H, paddata[0].ANA_L_V, &m, &a);
  const float w = a + 1.570796325f + camyang;
  const float k = striking() ? 0.005f : 0.04f;
  if (m > 0.1f) {
    playerxposmov += g * m * fcos(w) * k;
    playerzposmov += g * m * fsin(w) * k;
  }
  playeryposmov -= g * 0.04f;
  playeryang = turntoangle(playeryang, w, m * 0.1f);
}

// Steps 10 to 15: the city's walls and ground, the map's edge, grounding,
// the velocity that really happened, damping and the hero's cell.
void settle(float g, float ox, float oy, float oz) {
  bumpintoworld(&playerxpos, &playerypos, &playerzpos, 2.75f);
  if (playerxpos < 10.0f) playerxpos = 10.0f;
  if (playerxpos > 1980.0f) playerxpos = 1980.0f;
  if (playerzpos < 10.0f) playerzpos = 10.0f;
  if (playerzpos > 1980.0f) playerzpos = 1980.0f;
  playergrounded = playerypos > oy + g * playeryposmov + 0.0001f ? 1 : 0;
  playerxposmov = (playerxpos - ox) / g;
  playeryposmov = (playerypos - oy) / g;
  playerzposmov = (playerzpos - oz) / g;
  const float damping = playerflying != 0 ? 0.02f : 0.09f;
  const float verticaldamping = playerflying != 0 ? 0.02f : 0.04f;
  playerxposmov -= g * playerxposmov * damping;
  playerzposmov -= g * playerzposmov * damping;
  playeryposmov -= g * playeryposmov * verticaldamping;
  playerzgridpos = static_cast<int32_t>((playerzpos + 5) / 10);
  playerxgridpos = static_cast<int32_t>((playerxpos + 5) / 10);
}

// Step 18: the camera eases to its distance behind the hero, 5.75 above
// his feet, on the line of sight of pitch and yaw.
void followcamera(float g) {
  const float wanted = playerflying != 0 ? 10.0f : 30.0f;
  camdist += g * (wanted - camdist) * 0.025f;
  camypos = playerypos + 5.75f - camdist * fsin(camxang);
  camxpos = playerxpos - camdist * fcos(camxang) * fcos(camyang);
  camzpos = playerzpos - camdist * fcos(camxang) * fsin(camyang);
}

}  // namespace

void readstick(int32_t horizontal, int32_t vertical, float* m, float* a) {
  const float h = static_cast<float>(horizontal - 128);
  const float v = static_cast<float>(vertical - 128);
  *m = dist2d(0, 0, v, h) * 0.0078125f;
  *a = fatan2(v, h);
  if (*m <= 0.2f) {
    *m = 0.0f;
    *a = 0.0f;
  } else if (*m > 1.0f) {
    *m = 1.0f;
  }
}

void play(float gamespeed) {
  const float g = gamespeed;
  const float r = 0.1f * g;
  turncamera(g);
  const float ox = playerxpos, oy = playerypos, oz = playerzpos;
  readflags();
  jump(g);
  regenerate(g, r);
  if (playerflying != 0) {
    fly(r);
  } else {
    walk(g);
  }
  playerxpos += g * playerxposmov;
  playerypos += g * playeryposmov;
  playerzpos += g * playerzposmov;
  updatepeople(g);
  hurtbycontact(g);
  settle(g, ox, oy, oz);
  if (heroanimation(g)) herostrike();
  followcamera(g);
  followviewcamera(g);
  topuppeople();
}
