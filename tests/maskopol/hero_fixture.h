// A hero standing still on an open sidewalk, both sticks at rest and no
// button down, for tests that set a few globals, run one step and check.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "game/gamestate.h"
#include "generic/input.h"
#include "world_fixture.h"

namespace maskopoltest {

constexpr uint16_t kRest = 128;

inline void setSticks(uint16_t leftH, uint16_t leftV, uint16_t rightH, uint16_t rightV) {
  paddata[0].ANA_L_H = leftH;
  paddata[0].ANA_L_V = leftV;
  paddata[0].ANA_R_H = rightH;
  paddata[0].ANA_R_V = rightV;
}

inline void releaseButtons() {
  for (int32_t* button : {BTN_CROSS, BTN_CIRCLE, BTN_SQUARE, BTN_TRIANGLE}) button[0] = 0;
}

class HeroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fillWorld(tiletype_sidewalk0sided);
    setSticks(kRest, kRest, kRest, kRest);
    releaseButtons();
    playerxpos = 1000.0f;
    playerypos = -5.0f;
    playerzpos = 1000.0f;
    playerxposmov = playeryposmov = playerzposmov = 0.0f;
    playeryang = 0.0f;
    playerxgridpos = playerzgridpos = 100;
    playergrounded = 1;
    playerjumping = playerflying = playerattackingl = playerattackingr = 0;
    playerframeprogress = 0.0f;
    playerlastframe = 0;
    playernextframe = 1;
    playerhealth = playerenergy = 100.0f;
    playerhealthregenwait = playerenergyregenwait = 0.0f;
    camxang = camyang = 0.0f;
    camxangmov = camyangmov = 0.0f;
    camdist = 30.0f;
  }
};

}  // namespace maskopoltest
