// Deaths: the walls at 395, the head touching its own body from segment 3 on,
// and eating and dying in the same frame.
#include <cstdint>
#include <ostream>
#include <string>

#include "game/play.h"
#include "game_fixture.h"

namespace coilruntest {
namespace {

void expectFreshGame() {
  EXPECT_EQ(angle, 0.0f);
  EXPECT_EQ(length, 1);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(foodx, 200.0f);
  EXPECT_EQ(foodz, 0.0f);
  for (int32_t a = 0; a < snakemaxlength; a++) {
    ASSERT_EQ(posx[a], 0.0f) << "segment " << a;
    ASSERT_EQ(posz[a], 0.0f) << "segment " << a;
  }
}

// Every wall case moves the head 3 units straight towards a wall.
struct WallCase {
  const char* name;
  float angle;
  float startX, startZ;
  bool dies;
};

// Tests are named by their case.
void PrintTo(const WallCase& c, std::ostream* out) { *out << c.name; }

const WallCase kWallCases[] = {
    {"RightAtExactly395", 0.0f, 392.0f, 0.0f, false},
    {"RightJustBeyond", 0.0f, 392.5f, 0.0f, true},
    {"LeftAtExactly395", 3.14159265f, -392.0f, 0.0f, false},
    {"LeftJustBeyond", 3.14159265f, -392.5f, 0.0f, true},
    {"BottomAtExactly395", 1.570796325f, 0.0f, 392.0f, false},
    {"BottomJustBeyond", 1.570796325f, 0.0f, 392.5f, true},
    {"TopAtExactly395", -1.570796325f, 0.0f, -392.0f, false},
    {"TopJustBeyond", -1.570796325f, 0.0f, -392.5f, true},
    {"CornerInside", 0.785398163f, 390.0f, 390.0f, false},
    {"FarOutside", 0.0f, 500.0f, -600.0f, true},
};

class WallTest : public GameTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallTest, RestartsInTheSameFrameOnlyBeyond395) {
  const WallCase& c = GetParam();
  angle = c.angle;
  posx[0] = c.startX;
  posz[0] = c.startZ;
  score = 35;
  length = 2;
  play(1.0f);
  if (c.dies) {
    expectFreshGame();
  } else {
    EXPECT_EQ(score, 35);
    EXPECT_EQ(length, 2);
    EXPECT_GE(posx[0], -395.0f);
    EXPECT_LE(posx[0], 395.0f);
    EXPECT_GE(posz[0], -395.0f);
    EXPECT_LE(posz[0], 395.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, WallTest, ::testing::ValuesIn(kWallCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The head starts at (0, 0) heading right and is at (3, 0) when tested;
// segment 1 is laid on that spot, so no trail shift happens.
struct BiteCase {
  const char* name;
  int32_t segment;  // the segment put near the head
  float distance;   // its distance ahead of the head
  int32_t length;
  bool dies;
};

void PrintTo(const BiteCase& c, std::ostream* out) { *out << c.name; }

const BiteCase kBiteCases[] = {
    {"Segment1OnTheHead", 1, 0.0f, 10, false},
    {"Segment2OnTheHead", 2, 0.0f, 10, false},
    {"Segment3OnTheHead", 3, 0.0f, 10, true},
    {"Segment3JustWithin15", 3, 14.9f, 10, true},
    {"Segment3AtExactly15", 3, 15.0f, 10, false},
    {"LastCountedSegment", 9, 5.0f, 10, true},
    {"FirstUncountedSegment", 10, 5.0f, 10, false},
    {"LengthThreeTestsNothing", 3, 0.0f, 3, false},
    {"LengthFourTestsSegment3", 3, 0.0f, 4, true},
    {"FullLengthLastSegment", 499, 1.0f, 500, true},
};

class BiteTest : public GameTest, public ::testing::WithParamInterface<BiteCase> {};

TEST_P(BiteTest, DiesWhenTheHeadIsCloserThan15ToSegment3OrLater) {
  const BiteCase& c = GetParam();
  // Everything but the head and segment 1 out of reach, below the food row.
  laySegments(2, snakemaxlength - 2, -300.0f, 300.0f, 0.0f, 0.0f);
  posx[1] = 3.0f;
  posx[c.segment] = 3.0f + c.distance;
  posz[c.segment] = 0.0f;
  length = c.length;
  score = 20;
  play(1.0f);
  if (c.dies) {
    expectFreshGame();
  } else {
    EXPECT_EQ(length, c.length);
    EXPECT_EQ(score, 20);
  }
}

INSTANTIATE_TEST_SUITE_P(Segments, BiteTest, ::testing::ValuesIn(kBiteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, EatingAndHittingTheWallInOneFrameLeavesAFreshGame) {
  posx[0] = 392.5f;
  foodx = 395.0f;
  foodz = 0.0f;
  score = 100;
  play(1.0f);
  expectFreshGame();
}

TEST_F(GameTest, EatingCanMakeASegmentCountAndBiteInTheSameFrame) {
  // Segment 5 lies on the head's path but does not count at length 3; the
  // meal raises the length to 8 and the same step's test finds it.
  laySegments(1, snakemaxlength - 1, -300.0f, 300.0f, 0.0f, 0.0f);
  posx[1] = 3.0f;
  posz[1] = 0.0f;
  posx[5] = 5.0f;
  posz[5] = 0.0f;
  length = 3;
  foodx = 10.0f;
  score = 10;
  play(1.0f);
  expectFreshGame();
}

TEST_F(GameTest, AfterADeathTheNextFramePlaysOnFromTheStart) {
  posx[0] = 394.0f;
  play(1.0f);
  ASSERT_EQ(posx[0], 0.0f);
  play(1.0f);
  EXPECT_FLOAT_EQ(posx[0], 3.0f);
  EXPECT_EQ(posz[0], 0.0f);
}

}  // namespace
}  // namespace coilruntest
