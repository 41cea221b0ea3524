// A fresh race with both sticks at rest, for tests that set the globals,
// run one step and check the state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "game/track.h"
#include "generic/input.h"
#include "projectsetup.h"

namespace zephlooptest {

constexpr uint16_t kRest = 128;

inline void setSticks(uint16_t leftH, uint16_t leftV, uint16_t rightH, uint16_t rightV) {
  paddata[0].ANA_L_H = leftH;
  paddata[0].ANA_L_V = leftV;
  paddata[0].ANA_R_H = rightH;
  paddata[0].ANA_R_V = rightV;
}

// Puts the UFO at (x, z) with the velocity (movx, movz), heading as it was.
inline void placeUfo(float x, float z, float movx = 0, float movz = 0) {
  playerposx = x;
  playerposz = z;
  playerposmovx = movx;
  playerposmovz = movz;
}

class RaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetgame();
    setSticks(kRest, kRest, kRest, kRest);
  }
};

// A test that lays its own track; the built-in one comes back afterwards.
class OwnTrackTest : public RaceTest {
 protected:
  void SetUp() override {
    std::memcpy(saved_, track, sizeof track);
    std::memset(track, 0, sizeof track);
    RaceTest::SetUp();
  }
  void TearDown() override {
    std::memcpy(track, saved_, sizeof track);
    numbertrack();
  }

 private:
  int32_t saved_[tracksize][tracksize];
};

}  // namespace zephlooptest
