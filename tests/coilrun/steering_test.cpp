// Steering: both sticks summed, a dead zone of 0.2, and a turn by
// 0.2 x deflection x gamespeed of the shortest gap to the stick's direction.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "game/play.h"
#include "game_fixture.h"

namespace coilruntest {
namespace {

constexpr double kPi = 3.14159265;
constexpr double kTwoPi = 6.2831853;

// The heading expected after one step: the shortest gap to the stick's
// direction, closed by the given fraction.
float turned(float start, float target, float fraction) {
  double s = start;
  while (s < target - kPi) s += kTwoPi;
  while (s > target + kPi) s -= kTwoPi;
  return static_cast<float>(start + fraction * (target - s));
}

struct SteerCase {
  const char* name;
  uint16_t leftH, leftV, rightH, rightV;
  float startAngle;
  float gamespeed;
  bool turns;
};

// Tests are named by their case.
void PrintTo(const SteerCase& c, std::ostream* out) { *out << c.name; }

// Axis values: 128 at rest, 0 left / up, 255 right / down.
const SteerCase kSteerCases[] = {
    {"AtRest", 128, 128, 128, 128, 0.0f, 1.0f, false},
    {"AtRestKeepsAnyHeading", 128, 128, 128, 128, 2.5f, 1.0f, false},
    // 25 units is 0.195 of full: centred.
    {"JustInsideDeadZoneOneAxis", 153, 128, 128, 128, 0.0f, 1.0f, false},
    // (22, 13) is 25.55 units (0.1996), (20, 16) is 25.61 (0.2001): the two
    // integer deflections closest to 0.2 on either side.
    {"JustInsideDeadZoneDiagonal", 150, 141, 128, 128, 1.0f, 1.0f, false},
    {"JustOutsideDeadZoneDiagonal", 148, 144, 128, 128, 1.0f, 1.0f, true},
    {"JustOutsideSplitOverBothSticks", 138, 136, 138, 136, 1.0f, 1.0f, true},
    {"OppositeSticksCancel", 0, 128, 255, 128, 1.0f, 1.0f, false},
    {"LeftStickUpFull", 128, 0, 128, 128, 0.0f, 1.0f, true},
    {"RightStickUpFull", 128, 128, 128, 0, 0.0f, 1.0f, true},
    {"LeftStickHalfDown", 128, 192, 128, 128, 0.0f, 1.0f, true},
    {"BothSticksHalfReachFull", 128, 64, 128, 64, 0.0f, 1.0f, true},
    {"BothSticksFullCapped", 0, 0, 0, 0, 0.0f, 1.0f, true},
    {"LeftAcrossPiFromAbove", 0, 128, 128, 128, 3.0f, 1.0f, true},
    {"LeftAcrossPiFromBelow", 0, 128, 128, 128, -3.0f, 1.0f, true},
    {"UnwrappedHeadingTurnsTheShortWay", 255, 128, 128, 128, 6.0f, 1.0f, true},
    {"GamespeedScalesTheTurn", 128, 0, 128, 128, 0.0f, 2.0f, true},
};

class SteeringTest : public GameTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteeringTest, TurnsByTheDocumentedFraction) {
  const SteerCase& c = GetParam();
  setSticks(c.leftH, c.leftV, c.rightH, c.rightV);
  angle = c.startAngle;
  play(c.gamespeed);
  if (!c.turns) {
    EXPECT_EQ(angle, c.startAngle);
    return;
  }
  const float v = static_cast<float>(c.leftV + c.rightV - 256);
  const float h = static_cast<float>(c.leftH + c.rightH - 256);
  const float target = std::atan2(v, h);
  const float deflection = std::min(std::hypot(v, h) / 128.0f, 1.0f);
  EXPECT_NEAR(angle, turned(c.startAngle, target, c.gamespeed * deflection * 0.2f), 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Sticks, SteeringTest, ::testing::ValuesIn(kSteerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, StickUpTurnsTheHeadTowardsTheTopOfTheScreen) {
  setSticks(128, 0, 128, 128);
  for (int i = 0; i < 60; i++) play(1.0f);
  EXPECT_NEAR(angle, -kPi / 2, 1e-4);
  const float z = posz[0];
  play(1.0f);
  EXPECT_LT(posz[0], z);  // screen y grows downwards: up is negative
}

TEST_F(GameTest, TurningApproachesTheStickWithoutOvershoot) {
  setSticks(128, 255, 128, 128);  // down: heading +pi/2
  float previousGap = static_cast<float>(kPi / 2);
  for (int i = 0; i < 30; i++) {
    play(1.0f);
    const float gap = static_cast<float>(kPi / 2) - angle;
    EXPECT_GT(gap, 0.0f);
    EXPECT_LT(gap, previousGap);
    previousGap = gap;
  }
}

}  // namespace
}  // namespace coilruntest
