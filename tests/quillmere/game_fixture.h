// A walk at a chosen state, for tests that set the globals, run steps of
// play and check what they did.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "generic/input.h"
#include "projectsetup.h"

namespace quillmeretest {

constexpr uint16_t kRest = 128;

inline void setStick(uint16_t h, uint16_t v) {
  paddata[0].ANA_L_H = h;
  paddata[0].ANA_L_V = v;
  paddata[0].ANA_R_H = kRest;
  paddata[0].ANA_R_V = kRest;
}

// The ball at rest on the floor at x, the camera already following it and
// the zebra far ahead.
inline void restAt(float x) {
  playerposx = x;
  playerposy = 0.11f;
  playermovx = playermovy = 0.0f;
  camposx = x + 0.25f;
  camposy = 0.11f * 0.5f + 0.9f;
  camposz = 1.4f;
  zebraposx = x + 3.0f;
  zebraposy = 0.15f;
}

// The state projectsetup leaves, before the first step.
inline void startOfThePiece() {
  playerposx = 3.57f;
  playerposy = 0.06f;
  playermovx = playermovy = 0.0f;
  camposx = 3.57f;
  camposy = 0.06f;
  camposz = 1.0f;
  camangx = camangy = camangz = 0.0f;
  zebraposx = 20.0f;
  zebraposy = 0.0f;
}

class WalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setStick(kRest, kRest);
    BTN_CROSS[0] = 0;
    restAt(50.0f);
    std::srand(4321);
  }
};

}  // namespace quillmeretest
