// The chase camera: behind the UFO at its height plus 0.04, its yaw and
// roll closing a tenth of the gap each frame.
#include <cmath>

#include <gtest/gtest.h>

#include "game/play.h"
#include "game_fixture.h"

namespace zephlooptest {
namespace {

using CameraTest = RaceTest;

TEST_F(CameraTest, AfterTheFirstStepTheCameraIsBehindTheUfo) {
  play();
  EXPECT_NEAR(camposx, -0.15f, 1e-6f) << "the UFO faces +x";
  EXPECT_NEAR(camposz, 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(camposy, 0.14f);
  EXPECT_NEAR(camangy, 1.5707964f, 1e-6f);
  EXPECT_EQ(camangz, 0.0f);
  EXPECT_EQ(camangx, 0.0f);
}

TEST_F(CameraTest, TheCameraFollowsTheTurnAndPartOfTheBank) {
  setSticks(255, kRest, 255, kRest);
  play();
  // Yaw and roll close 0.1 of their gaps; the roll aims at 0.85 of the bank.
  EXPECT_NEAR(camangz, playerangz * 0.85f * 0.1f, 1e-7f);
  EXPECT_NEAR(camangy, 1.5707964f + (playerangy - 3.1415927f) * 0.1f, 1e-6f);
  for (int frame = 0; frame < 300; frame++) play();
  // Caught up with a steady turn it lags by nine turns' worth (the gap
  // that a tenth of closes the 0.0475 turned per frame).
  EXPECT_NEAR(playerangy - 1.570796325 - camangy, 9 * 0.0475, 1e-3);
  EXPECT_NEAR(camangz, playerangz * 0.85f, 1e-4f);
  const double c = camangy - 1.570796325;
  EXPECT_NEAR(camposx, playerposx - std::cos(c) * 0.15, 1e-6);
  EXPECT_NEAR(camposz, playerposz - std::sin(c) * 0.15, 1e-6);
}

}  // namespace
}  // namespace zephlooptest
