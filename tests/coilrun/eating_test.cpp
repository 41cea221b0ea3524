// Eating: the distance, growth with its cap, points, and the new food.
#include <cstdint>
#include <ostream>
#include <string>

#include "game/play.h"
#include "game_fixture.h"
#include "generic/genericmath.h"

namespace coilruntest {
namespace {

// The head starts at (100, 0) heading right, with the trail piled far behind
// it, and is at (103, 0) when the food test runs.
constexpr float kHeadX = 103.0f;

void placeHeadAwayFromTheTrail() {
  laySegments(1, snakemaxlength - 1, -300.0f, 300.0f, 0.0f, 0.0f);
  posx[0] = kHeadX - 3.0f;
}

struct ReachCase {
  const char* name;
  float foodX, foodZ;
  bool eats;
};

// Tests are named by their case.
void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

const ReachCase kReachCases[] = {
    {"OnTheHead", 0.0f, 0.0f, true},
    {"JustWithin20", 19.9f, 0.0f, true},
    {"Exactly20Ahead", 20.0f, 0.0f, false},
    {"Exactly20Diagonal", 12.0f, 16.0f, false},
    {"JustWithin20Diagonal", 12.0f, 15.9f, true},
    {"Behind", -19.5f, 0.0f, true},
    {"FarAway", 150.0f, 0.0f, false},
};

class ReachTest : public GameTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTest, EatsOnlyCloserThan20) {
  const ReachCase& c = GetParam();
  placeHeadAwayFromTheTrail();
  foodx = kHeadX + c.foodX;
  foodz = c.foodZ;
  play(1.0f);
  EXPECT_EQ(score, c.eats ? 5 : 0);
  EXPECT_EQ(length, c.eats ? 6 : 1);
  if (c.eats) {
    EXPECT_GE(dist2d(posx[0], posz[0], foodx, foodz), 25.0f) << "new food away from the head";
  } else {
    EXPECT_EQ(foodx, kHeadX + c.foodX);
    EXPECT_EQ(foodz, c.foodZ);
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, ReachTest, ::testing::ValuesIn(kReachCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct GrowthCase {
  const char* name;
  int32_t lengthBefore;
  int32_t lengthAfter;
};

void PrintTo(const GrowthCase& c, std::ostream* out) { *out << c.name; }

const GrowthCase kGrowthCases[] = {
    {"FirstMeal", 1, 6},
    {"Middle", 100, 105},
    {"ReachesTheCap", 495, 500},
    {"CappedFrom496", 496, 500},
    {"CappedFrom499", 499, 500},
    {"AlreadyFull", 500, 500},
};

class GrowthTest : public GameTest, public ::testing::WithParamInterface<GrowthCase> {};

TEST_P(GrowthTest, GrowsByFiveUpTo500AndScoresFiveEveryTime) {
  const GrowthCase& c = GetParam();
  placeHeadAwayFromTheTrail();
  length = c.lengthBefore;
  score = 40;
  foodx = kHeadX;
  play(1.0f);
  EXPECT_EQ(length, c.lengthAfter);
  EXPECT_EQ(score, 45);
}

INSTANTIATE_TEST_SUITE_P(Lengths, GrowthTest, ::testing::ValuesIn(kGrowthCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, TheFirstFoodIsReachedStraightAheadAfter61Frames) {
  // From the centre heading right the head passes x 180 in frame 61.
  int frame = 0;
  while (score == 0 && frame < 100) {
    play(1.0f);
    frame++;
  }
  EXPECT_EQ(frame, 61);
  EXPECT_EQ(length, 6);
  EXPECT_EQ(score, 5);
}

TEST_F(GameTest, NewFoodAvoidsTheGrownSnake) {
  // Eaten at length 10, the placement counts all 15 segments of the new
  // length: the trail runs left from the head along the field's middle row.
  for (int meal = 0; meal < 500; meal++) {
    resetgame();
    laySegments(1, snakemaxlength - 1, -15.0f, 0.0f, -15.0f, 0.0f);
    length = 10;
    foodx = 13.0f;
    play(1.0f);
    ASSERT_EQ(length, 15);
    for (int32_t a = 0; a < length; a++) {
      ASSERT_GE(dist2d(posx[a], posz[a], foodx, foodz), 25.0f) << "segment " << a;
    }
  }
}

}  // namespace
}  // namespace coilruntest
