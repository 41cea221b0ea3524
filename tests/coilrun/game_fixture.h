// A fresh game with both sticks at rest and a fixed random seed, for tests
// that set the globals, run one step and check the state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "generic/input.h"
#include "projectsetup.h"

namespace coilruntest {

constexpr uint16_t kRest = 128;

inline void setSticks(uint16_t leftH, uint16_t leftV, uint16_t rightH, uint16_t rightV) {
  paddata[0].ANA_L_H = leftH;
  paddata[0].ANA_L_V = leftV;
  paddata[0].ANA_R_H = rightH;
  paddata[0].ANA_R_V = rightV;
}

// Lays `count` segments from index `first` on a straight line.
inline void laySegments(int32_t first, int32_t count, float x, float z, float dx, float dz) {
  for (int32_t i = 0; i < count; i++) {
    posx[first + i] = x + dx * i;
    posz[first + i] = z + dz * i;
  }
}

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetgame();
    setSticks(kRest, kRest, kRest, kRest);
    std::srand(12345);
  }
};

}  // namespace coilruntest
