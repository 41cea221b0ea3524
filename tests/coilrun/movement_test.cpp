// Movement of the head and the trail behind it.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/play.h"
#include "game_fixture.h"

namespace coilruntest {
namespace {

struct MoveCase {
  const char* name;
  float angle;
  float gamespeed;
};

// Tests are named by their case.
void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }

const MoveCase kMoveCases[] = {
    {"Right", 0.0f, 1.0f},
    {"Down", 1.570796325f, 1.0f},
    {"Left", 3.14159265f, 1.0f},
    {"UpLeft", -2.0f, 1.0f},
    {"UnwrappedHeading", 8.0f, 1.0f},
    {"DoubleSpeed", 0.7f, 2.0f},
};

class MoveTest : public GameTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, HeadMovesThreeUnitsAlongTheHeading) {
  const MoveCase& c = GetParam();
  angle = c.angle;
  posx[0] = 10.0f;
  posz[0] = -20.0f;
  play(c.gamespeed);
  EXPECT_FLOAT_EQ(posx[0], static_cast<float>(10.0 + std::cos(c.angle) * 3.0 * c.gamespeed));
  EXPECT_FLOAT_EQ(posz[0], static_cast<float>(-20.0 + std::sin(c.angle) * 3.0 * c.gamespeed));
  EXPECT_EQ(angle, c.angle);  // sticks at rest
}

INSTANTIATE_TEST_SUITE_P(Headings, MoveTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, AtRestTheSnakeKeepsGoingStraight) {
  for (int i = 0; i < 10; i++) play(1.0f);
  EXPECT_FLOAT_EQ(posx[0], 30.0f);
  EXPECT_FLOAT_EQ(posz[0], 0.0f);
}

struct TrailCase {
  const char* name;
  float headBefore;  // head x before the step; segment 1 at x 0, heading right
  bool lays;
};

void PrintTo(const TrailCase& c, std::ostream* out) { *out << c.name; }

const TrailCase kTrailCases[] = {
    {"WellWithinSpacing", 5.0f, false},
    {"ExactlyAtSpacing", 12.0f, false},  // 15.0 after the move: not more than 15
    {"JustBeyondSpacing", 12.5f, true},
    {"FarBeyondSpacing", 40.0f, true},
};

class TrailTest : public GameTest, public ::testing::WithParamInterface<TrailCase> {};

TEST_P(TrailTest, ShiftsWhenTheHeadIsMoreThan15FromTheNewestPosition) {
  const TrailCase& c = GetParam();
  // A recognisable trail: segment i at (0, i) below the head's row, for i >= 1.
  for (int i = 1; i < snakemaxlength; i++) {
    posx[i] = 0.0f;
    posz[i] = (i == 1) ? 0.0f : static_cast<float>(i);
  }
  posx[0] = c.headBefore;
  play(1.0f);
  const float head = c.headBefore + 3.0f;
  ASSERT_FLOAT_EQ(posx[0], head);
  if (!c.lays) {
    EXPECT_EQ(posx[1], 0.0f);
    EXPECT_EQ(posz[499], 499.0f);
    return;
  }
  EXPECT_EQ(posx[1], posx[0]);  // segment 1 is the head's current place
  EXPECT_EQ(posz[1], posz[0]);
  EXPECT_EQ(posx[2], 0.0f);     // the old segment 1
  EXPECT_EQ(posz[2], 0.0f);
  for (int i = 3; i < snakemaxlength; i++) {
    ASSERT_EQ(posz[i], static_cast<float>(i - 1)) << "segment " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Spacing, TrailTest, ::testing::ValuesIn(kTrailCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, TrailIsLaidEverySixthFrameAtFullSpeed) {
  // From the centre heading right the head is more than 15 units from the
  // newest position after 6 frames (18 units), and so on.
  std::vector<int> layingFrames;
  for (int frame = 1; frame <= 20; frame++) {
    const float newest = posx[1];
    play(1.0f);
    if (posx[1] != newest) layingFrames.push_back(frame);
  }
  EXPECT_EQ(layingFrames, (std::vector<int>{6, 12, 18}));
  EXPECT_FLOAT_EQ(posx[1], 54.0f);
  EXPECT_FLOAT_EQ(posx[2], 36.0f);
  EXPECT_FLOAT_EQ(posx[3], 18.0f);
  EXPECT_EQ(posx[4], 0.0f);
}

TEST_F(GameTest, LengthDoesNotLimitTheStoredTrail) {
  posx[499] = 7.0f;
  posx[498] = 9.0f;
  posx[0] = 20.0f;
  play(1.0f);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(posx[499], 9.0f);
}

}  // namespace
}  // namespace coilruntest
