// The UFO's flight: the sticks (both add up, the dead zone), the turn with
// its damping and bank, the drive with its inertia, and what the flight
// settles to with a stick held.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "game/play.h"
#include "game_fixture.h"

namespace zephlooptest {
namespace {

using FlightTest = RaceTest;

constexpr float kPi = 3.1415927f;

TEST_F(FlightTest, WithTheSticksCentredTheUfoStaysAndTheClockRuns) {
  for (int frame = 1; frame <= 120; frame++) {
    const float before = laptime;
    play();
    EXPECT_EQ(laptime, before + 0.016666668f) << frame;
  }
  EXPECT_EQ(playerposx, 0.0f);
  EXPECT_EQ(playerposy, 0.1f);
  EXPECT_EQ(playerposz, 0.0f);
  EXPECT_EQ(playerangy, kPi);
  EXPECT_NEAR(laptime, 2.0f, 1e-4f);
}

TEST_F(FlightTest, TheDeadZoneEndsAtADeflectionOfOneFifth) {
  struct Case {
    uint16_t leftH, rightH;  // summed: 25.6 is a deflection of 0.2
    bool turns;
  };
  const Case cases[] = {{153, 128, false}, {154, 128, true}, {141, 140, false}, {141, 141, true}, {103, 128, false}, {102, 128, true}};
  for (const Case& c : cases) {
    resetgame();
    setSticks(c.leftH, kRest, c.rightH, kRest);
    play();
    EXPECT_EQ(playerangy != kPi, c.turns) << c.leftH << " + " << c.rightH;
  }
}

TEST_F(FlightTest, TheStickTurnsAndDrivesTheUfo) {
  struct Case {
    const char* name;
    uint16_t leftH, leftV, rightH, rightV;
    float turn;         // yaw rate after the first frame / 0.00475 / 0.9
    float forwardMove;  // displacement along the heading in the first frame / 0.00125
  };
  const Case cases[] = {
      {"left stick right turns right", 255, 128, 128, 128, 127.0f / 128, 0},
      {"left stick left turns left", 0, 128, 128, 128, -1, 0},
      {"up drives forward", 128, 0, 128, 128, 0, 1},
      {"down drives backwards", 128, 128, 128, 255, 0, -127.0f / 128},
      {"both sticks half right add up to full", 192, 128, 192, 128, 1, 0},
      {"both sticks full right are capped at full", 255, 128, 255, 128, 1, 0},
  };
  for (const Case& c : cases) {
    resetgame();
    setSticks(c.leftH, c.leftV, c.rightH, c.rightV);
    play();
    EXPECT_NEAR(playerangmovy, c.turn * 0.00475f * 0.9f, 1e-7f) << c.name;
    EXPECT_NEAR(playerangy - kPi, c.turn * 0.00475f, 1e-6f) << c.name << ": the heading takes the undamped rate";
    EXPECT_FLOAT_EQ(playerangz, playerangmovy * 15.0f) << c.name;
    const float forward = -std::cos(playerangy) * playerposx - std::sin(playerangy) * playerposz;
    EXPECT_NEAR(forward, c.forwardMove * 0.00125f, 2e-6f) << c.name;
    EXPECT_FLOAT_EQ(playerposy, 0.1f) << c.name;
  }
}

TEST_F(FlightTest, TheFirstStepForwardMovesAlongPlusX) {
  setSticks(kRest, 0, kRest, kRest);  // a deflection of 1.0 upwards
  play();
  EXPECT_FLOAT_EQ(playerposx, 0.00125f);
  EXPECT_NEAR(playerposz, 0.0f, 1e-9f);
  EXPECT_FLOAT_EQ(playerposmovx, 0.00125f * 0.965f);
  EXPECT_EQ(playerposmovy, 0.0f);
}

// The drive's 0.00125 is a float, widened inside the double product. Each
// row is a velocity and heading where the double decimal gives another float.
TEST_F(FlightTest, TheDriveConstantIsAFloatWidenedInTheDoubleProduct) {
  struct Case {
    float movx, angy;
  };
  const Case cases[] = {
      {0.000962977181f, 3.39054012f},
      {0.00329978694f, 3.00353408f},
      {0.0026238549f, 2.90858483f},
      {0.00116281409f, 3.11175895f},
  };
  for (const Case& c : cases) {
    resetgame();
    setSticks(kRest, 0, kRest, kRest);  // full forward: accellerate -1, no turn
    playerangy = c.angy;
    placeUfo(0, 0, c.movx, 0);
    play();
    ASSERT_EQ(playerangy, c.angy);
    const double drive = -1.0 * std::cos(static_cast<double>(c.angy));
    const float documented = static_cast<float>(c.movx + drive * static_cast<double>(0.00125f));
    ASSERT_NE(documented, static_cast<float>(c.movx + drive * 0.00125)) << c.movx << ": the row tells the two apart";
    EXPECT_EQ(playerposx, documented) << c.movx << " at heading " << c.angy;
  }
}

TEST_F(FlightTest, AFullStickForwardSettlesAtAboutTwoCellsASecond) {
  setSticks(kRest, 0, kRest, 0);
  for (int frame = 0; frame < 200; frame++) play();
  EXPECT_NEAR(std::hypot(playerposmovx, playerposmovz), 0.00125 * 0.965 / 0.035, 5e-5);
  EXPECT_GT(playerposx, 5.0f) << "along the first straight";
  EXPECT_FLOAT_EQ(playerposy, 0.1f);
}

TEST_F(FlightTest, AFullStickSidewaysSettlesTheTurnAndTheBank) {
  setSticks(255, kRest, 255, kRest);
  for (int frame = 0; frame < 200; frame++) play();
  EXPECT_NEAR(playerangmovy, 0.04275f, 1e-6f);
  EXPECT_NEAR(playerangz, 0.64125f, 1e-5f);
  const float before = playerangy;
  play();
  EXPECT_NEAR(playerangy - before, 0.0475f, 1e-5f);
  // Turning on the spot: pi stands as 3.14159265, so a sideways stick keeps
  // a trace of forward drive.
  EXPECT_NEAR(playerposx, 0.0f, 1e-6f);
}

TEST_F(FlightTest, ReleasedTheTurnAndTheSpeedDecay) {
  setSticks(255, 0, kRest, kRest);
  for (int frame = 0; frame < 10; frame++) play();
  setSticks(kRest, kRest, kRest, kRest);
  const float rate = playerangmovy;
  const float speedx = playerposmovx, speedz = playerposmovz;
  play();
  EXPECT_FLOAT_EQ(playerangmovy, rate * 0.9f);
  EXPECT_NEAR(playerposmovx, speedx * 0.965f, 1e-6f);
  EXPECT_NEAR(playerposmovz, speedz * 0.965f, 1e-6f);
}

}  // namespace
}  // namespace zephlooptest
