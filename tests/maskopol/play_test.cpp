// The hero's step: gravity and the ground, the jump, flight and its energy,
// strikes and their swing, the camera's pitch limits and the sticks.
#include <cmath>

#include <gtest/gtest.h>

#include "game/gamestate.h"
#include "game/play.h"
#include "hero_fixture.h"

namespace maskopoltest {
namespace {

TEST_F(HeroTest, StandingStillStaysOnTheSidewalk) {
  for (int frame = 0; frame < 3; frame++) {
    play(2.0f);
    EXPECT_FLOAT_EQ(playerypos, -5.0f);
    EXPECT_EQ(playergrounded, 1);
    EXPECT_FLOAT_EQ(playeryposmov, 0.0f);
    EXPECT_FLOAT_EQ(playerxpos, 1000.0f);
  }
}

TEST_F(HeroTest, JumpRisesWhileCrossIsHeld) {
  BTN_CROSS[0] = 2;
  play(2.0f);
  // 0.65, less gravity 0.08, moves 2 x 0.57 up.
  EXPECT_NEAR(playerypos, -5.0f + 1.14f, 1e-5f);
  EXPECT_EQ(playergrounded, 0);
  BTN_CROSS[0] = 1;
  float top = playerypos;
  int rising = 1;
  for (int frame = 0; frame < 200 && playerypos >= top; frame++, rising++) {
    top = playerypos;
    play(2.0f);
  }
  EXPECT_GT(rising, 20);  // a few dozen frames of rise
  EXPECT_GT(top, 10.0f);
}

TEST_F(HeroTest, LettingGoOfCrossEndsTheExtraLift) {
  BTN_CROSS[0] = 2;
  play(2.0f);
  BTN_CROSS[0] = 0;
  float top = playerypos;
  for (int frame = 0; frame < 200 && playerypos >= top; frame++) {
    top = playerypos;
    play(2.0f);
  }
  EXPECT_LT(top, 5.0f);
}

TEST_F(HeroTest, StrikeSwingsWithinThreeFramesOnTheGround) {
  BTN_SQUARE[0] = 2;
  play(2.0f);
  EXPECT_EQ(playerattackingl, 1);
  BTN_SQUARE[0] = 1;
  int frames = 1;
  while (playerattackingl == 1 && frames < 10) {
    play(2.0f);
    frames++;
  }
  EXPECT_LE(frames, 3);
  EXPECT_EQ(playernextframe, 6);
  EXPECT_FLOAT_EQ(playerframeprogress, 0.0f);
}

TEST_F(HeroTest, StrikeInTheAirDoesNothing) {
  playergrounded = 0;
  playerypos = 20.0f;
  BTN_TRIANGLE[0] = 2;
  play(2.0f);
  EXPECT_EQ(playerattackingr, 0);
  EXPECT_EQ(playerattackingl, 0);
}

TEST_F(HeroTest, FlightUsesTheLastEnergyThenFalls) {
  playerenergy = 0.1f;
  BTN_CIRCLE[0] = 1;
  play(2.0f);
  EXPECT_EQ(playerflying, 1);
  EXPECT_FLOAT_EQ(playerenergy, 0.0f);
  EXPECT_FLOAT_EQ(playerenergyregenwait, 0.0f);
  play(2.0f);
  EXPECT_EQ(playerflying, 0);
}

TEST_F(HeroTest, PitchStaysBetweenStraightAboveAndTwentyDegrees) {
  setSticks(kRest, kRest, kRest, 255);  // down: lifts the camera
  for (int frame = 0; frame < 300; frame++) play(2.0f);
  EXPECT_FLOAT_EQ(camxang, -1.5707964f);
  setSticks(kRest, kRest, kRest, 0);
  for (int frame = 0; frame < 300; frame++) play(2.0f);
  EXPECT_FLOAT_EQ(camxang, 0.34906584f);
}

TEST(Sticks, DeflectionBelowAFifthIsIgnored) {
  struct Case {
    int h, v;
    float m, a;
  };
  const Case cases[] = {
      {128, 128, 0.0f, 0.0f},
      {128 + 25, 128, 0.0f, 0.0f},          // 25 / 128 < 0.2
      {128, 128 - 25, 0.0f, 0.0f},
      {128 + 26, 128, 26.0f / 128, 0.0f},  // just above
      {255, 128, 127.0f / 128, 0.0f},
      {0, 0, 1.0f, static_cast<float>(std::atan2(-128.0, -128.0))},  // capped at 1
  };
  for (const Case& c : cases) {
    float m = -1, a = -1;
    readstick(c.h, c.v, &m, &a);
    EXPECT_FLOAT_EQ(m, c.m) << c.h << "," << c.v;
    EXPECT_FLOAT_EQ(a, c.a) << c.h << "," << c.v;
  }
}

// The stick's angle and the camera's turn take atan2, sine and cosine in
// double, rounded to float. Each row is a right stick where the float
// functions give another float: the angle itself, or the yaw or pitch rate.
TEST_F(HeroTest, TheCameraTurnTakesItsTrigonometryInDouble) {
  struct Case {
    uint16_t h, v;
  };
  const Case cases[] = {{0, 2}, {0, 9}, {0, 17}, {0, 62}, {9, 8}, {9, 248}};
  const float g = 2.0f;
  for (const Case& c : cases) {
    SetUp();
    setSticks(kRest, kRest, c.h, c.v);
    float m = 0, a = 0;
    readstick(c.h, c.v, &m, &a);
    const double y = c.v - 128.0, x = c.h - 128.0;
    const float angle = static_cast<float>(std::atan2(y, x));
    const float cosine = static_cast<float>(std::cos(static_cast<double>(angle)));
    const float sine = static_cast<float>(std::sin(static_cast<double>(angle)));
    const float yawrate = cosine * m * 0.0075f * g, pitchrate = -(g * m * sine * 0.0075f);
    const float singleangle = std::atan2(static_cast<float>(y), static_cast<float>(x));
    const bool apart = singleangle != angle || std::cos(angle) * m * 0.0075f * g != yawrate ||
                       -(g * m * std::sin(angle) * 0.0075f) != pitchrate;
    ASSERT_TRUE(apart) << c.h << "," << c.v << ": the row tells the two apart";
    EXPECT_EQ(a, angle) << c.h << "," << c.v;
    play(g);
    EXPECT_EQ(camyangmov, yawrate - g * yawrate * 0.125f) << c.h << "," << c.v;
    EXPECT_EQ(camxangmov, pitchrate - g * pitchrate * 0.125f) << c.h << "," << c.v;
  }
}

TEST_F(HeroTest, WalkingAwayFromTheCameraFollowsItsYaw) {
  camyang = 0.5f;
  setSticks(kRest, 0, kRest, kRest);
  for (int frame = 0; frame < 60; frame++) play(2.0f);
  const float dx = playerxpos - 1000.0f, dz = playerzpos - 1000.0f;
  EXPECT_GT(std::hypot(dx, dz), 10.0f);
  EXPECT_NEAR(std::atan2(dz, dx), 0.5f, 0.02f);
  // The camera sits behind him, 5.75 above his feet.
  EXPECT_NEAR(camypos, playerypos + 5.75f, 1e-4f);
  EXPECT_LT((camxpos - playerxpos) * std::cos(0.5f) + (camzpos - playerzpos) * std::sin(0.5f), -20.0f);
}

}  // namespace
}  // namespace maskopoltest
