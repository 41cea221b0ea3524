// The ball's walk: the opening hop, the stick, inertia, gravity, the jump,
// the bounds and the camera.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "game/play.h"
#include "game_fixture.h"

namespace quillmeretest {
namespace {

TEST_F(WalkTest, OpeningHopsToAbout071AndRollsToAbout537) {
  startOfThePiece();
  play(1.0f);
  EXPECT_FLOAT_EQ(playerposx, 3.75f);
  EXPECT_FLOAT_EQ(playerposy, 0.11f);
  EXPECT_NEAR(playermovx, 0.18f, 1e-6);
  EXPECT_NEAR(playermovy, 0.05f, 1e-6);
  float peak = playerposy;
  for (int step = 0; step < 300; step++) {
    play(1.0f);
    peak = std::max(peak, playerposy);
  }
  EXPECT_NEAR(peak, 0.71f, 0.002f);
  EXPECT_NEAR(playerposx, 5.37f, 0.002f);
  EXPECT_FLOAT_EQ(playerposy, 0.11f);
}

TEST_F(WalkTest, OpeningCameraEasesFromItsStartTowardsTheBall) {
  startOfThePiece();
  play(1.0f);
  EXPECT_FLOAT_EQ(camposx, 3.57f + ((3.75f + 0.25f) - 3.57f) * 0.1f);
  EXPECT_FLOAT_EQ(camposy, 0.06f + ((0.11f * 0.5f + 0.9f) - 0.06f) * 0.1f);
  EXPECT_FLOAT_EQ(camposz, 1.0f + (1.4f - 1.0f) * 0.1f);
  EXPECT_FLOAT_EQ(camangx, 0.2617994f);
  EXPECT_EQ(camangy, 0.0f);
  EXPECT_EQ(camangz, 0.0f);
  EXPECT_FLOAT_EQ(zebraposy, 0.15f);
  EXPECT_FLOAT_EQ(zebraposx, 20.0f - 0.009f);
}

TEST_F(WalkTest, AtRestTheVelocityFallsToNineTenthsEachStep) {
  playermovx = 0.1f;
  for (int step = 0; step < 5; step++) {
    const float before = playermovx;
    play(1.0f);
    EXPECT_NEAR(playermovx, before * 0.9f, 1e-5) << "step " << step;
  }
}

// The slow-down is a float product. The ball moves by the velocity kept, so
// each row is a velocity where a double 0.9 would end the step on another
// float position, from x = 4.
TEST_F(WalkTest, TheSlowDownIsAFloatProduct) {
  const float velocities[] = {0.00100003346f, 0.00123368378f, 0.00146680418f, 0.0017009842f};
  for (const float v : velocities) {
    restAt(4.0f);
    playermovx = v;
    play(1.0f);
    const float documented = 4.0f + v * 0.9f;
    ASSERT_NE(documented, 4.0f + static_cast<float>(static_cast<double>(v) * 0.9)) << v << ": the row tells the two apart";
    EXPECT_EQ(playerposx, documented) << v;
  }
}

TEST_F(WalkTest, FullStickTendsToTwoHundredthsPerStep) {
  // Rolling from the left bound, where positions are finely spaced, with the
  // zebra kept out of the way.
  restAt(3.75f);
  setStick(255, kRest);
  for (int step = 0; step < 200; step++) {
    zebraposx = playerposx + 2.0f;
    play(1.0f);
  }
  EXPECT_NEAR(playermovx, 0.02f * 127.0f / 128.0f, 2e-5);  // 255 is 127 of 128 right
  setStick(0, kRest);
  for (int step = 0; step < 150; step++) {
    zebraposx = playerposx + 2.0f;
    play(1.0f);
  }
  EXPECT_NEAR(playermovx, -0.02f, 2e-5);
}

struct StickCase {
  const char* name;
  uint16_t h, v;
  double push;  // expected velocity after one step from rest
};

void PrintTo(const StickCase& c, std::ostream* out) { *out << c.name; }

// Deflection counts from 0.2 of 128 up, capped at 1; only its horizontal
// share pushes.
const StickCase kStickCases[] = {
    {"AtRest", 128, 128, 0.0},
    {"TwentyFiveRightIsCentred", 153, 128, 0.0},
    {"TwentySixRightPushes", 154, 128, 26.0 / 128 * 0.002},
    {"TwentySixLeftPushesLeft", 102, 128, -26.0 / 128 * 0.002},
    {"FullUpDoesNothing", 128, 0, 0.0},
    {"FullDownDoesNothing", 128, 255, 0.0},
    {"HalfRight", 192, 128, 0.5 * 0.002},
    {"DiagonalIsCappedThenHalved", 0, 0, -std::cos(M_PI / 4) * 0.002},
    {"SteepUpRightPushesLittle", 148, 0, std::cos(std::atan2(-128.0, 20.0)) * 0.002},
};

class StickTest : public WalkTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickTest, PushesByTheHorizontalShareOnly) {
  restAt(4.0f);  // near the bound, where positions (and so re-derived velocities) are finely spaced
  setStick(GetParam().h, GetParam().v);
  play(1.0f);
  EXPECT_NEAR(playermovx, GetParam().push, 1e-6);
  EXPECT_NEAR(playerposx, 4.0f + GetParam().push, 1e-6);
  EXPECT_FLOAT_EQ(playerposy, 0.11f);
}

INSTANTIATE_TEST_SUITE_P(Sticks, StickTest, ::testing::ValuesIn(kStickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalkTest, JumpPeaksAtAbout0639AndLandsOnThe47thStep) {
  BTN_CROSS[0] = 2;
  play(1.0f);
  BTN_CROSS[0] = 0;
  EXPECT_NEAR(playermovy, 0.045f, 1e-6);
  float peak = playerposy;
  int landed = 0;
  for (int step = 2; step <= 60 && landed == 0; step++) {
    play(1.0f);
    peak = std::max(peak, playerposy);
    if (playerposy == 0.11f) landed = step;
  }
  EXPECT_NEAR(peak, 0.639f, 0.0005f);
  EXPECT_EQ(landed, 47);
  // Landing stops the fall: the ball stays on the floor, at rest.
  play(1.0f);
  EXPECT_FLOAT_EQ(playerposy, 0.11f);
  EXPECT_EQ(playermovy, 0.0f);
}

TEST_F(WalkTest, HeldCrossBouncesAgainOnEachLanding) {
  // A bounce comes back within the jump window one step before it would
  // touch the floor, so a held button bounces every 46 steps.
  BTN_CROSS[0] = 1;
  int jumps = 0;
  for (int step = 0; step < 46 * 4; step++) {
    const float before = playerposy;
    play(1.0f);
    if (before < 0.1105f) jumps++;
    if (before < 0.1105f) {
      EXPECT_NEAR(playermovy, 0.045f, 1e-6) << "step " << step;
    }
  }
  EXPECT_EQ(jumps, 4);
}

struct JumpWindowCase {
  const char* name;
  float height, velocity;
  bool jumps;
};

void PrintTo(const JumpWindowCase& c, std::ostream* out) { *out << c.name; }

const JumpWindowCase kJumpWindowCases[] = {
    {"OnTheFloor", 0.11f, 0.0f, true},
    {"JustAboveTheFloor", 0.1104f, 0.0f, true},
    {"AtTheWindowsEdge", 0.1105f, 0.0f, false},
    {"RisingInTheAir", 0.3f, 0.01f, false},
    {"FallingInTheAir", 0.3f, -0.02f, false},
};

class JumpWindowTest : public WalkTest, public ::testing::WithParamInterface<JumpWindowCase> {};

TEST_P(JumpWindowTest, CrossJumpsOnlyWithinHalfAThousandthOfTheFloor) {
  playerposy = GetParam().height;
  playermovy = GetParam().velocity;
  BTN_CROSS[0] = 2;
  const float h0 = playerposy;
  play(1.0f);
  const float expected = GetParam().jumps ? 0.045f : std::max(h0 + GetParam().velocity - 0.002f, 0.11f) - h0;
  EXPECT_NEAR(playerposy - h0, expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Heights, JumpWindowTest, ::testing::ValuesIn(kJumpWindowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalkTest, LeftBoundStopsTheRoll) {
  restAt(3.76f);
  playermovx = -0.05f;
  play(1.0f);
  EXPECT_FLOAT_EQ(playerposx, 3.75f);
  EXPECT_NEAR(playermovx, -0.01f, 1e-6);
  play(1.0f);
  EXPECT_FLOAT_EQ(playerposx, 3.75f);
  EXPECT_EQ(playermovx, 0.0f);
}

TEST_F(WalkTest, NoRightBound) {
  restAt(200.0f);
  setStick(255, kRest);
  for (int step = 0; step < 100; step++) play(1.0f);
  EXPECT_GT(playerposx, 201.0f);
}

TEST_F(WalkTest, FloorStopsTheFall) {
  playerposy = 0.12f;
  playermovy = -0.05f;
  play(1.0f);
  EXPECT_FLOAT_EQ(playerposy, 0.11f);
  EXPECT_NEAR(playermovy, -0.01f, 1e-6);
}

TEST_F(WalkTest, CameraClosesATenthOfTheGapEachStep) {
  camposx = 40.0f;
  camposy = 2.0f;
  camposz = 3.0f;
  play(1.0f);
  EXPECT_FLOAT_EQ(camposx, 40.0f + ((50.0f + 0.25f) - 40.0f) * 0.1f);
  EXPECT_FLOAT_EQ(camposy, 2.0f + ((0.11f * 0.5f + 0.9f) - 2.0f) * 0.1f);
  EXPECT_FLOAT_EQ(camposz, 3.0f + (1.4f - 3.0f) * 0.1f);
}

}  // namespace
}  // namespace quillmeretest
