// Eating: the distance, growth with its cap, points, and the new food.
#include <cstdint>
#include <string>

#include "game_fixture.h"
#include "generic/genericmath.h"
#include "projectspecific/play.h"

namespace coilruntest {
namespace {

// The head starts at the centre heading right and is at (3, 0) when the
// food test runs.
struct ReachCase {
  const char* name;
  float foodX, foodZ;
  bool eats;
};

const ReachCase kReachCases[] = {
    {"OnTheHead", 3.0f, 0.0f, true},
    {"JustWithin20", 22.9f, 0.0f, true},
    {"Exactly20Ahead", 23.0f, 0.0f, false},
    {"Exactly20Diagonal", 15.0f, 16.0f, false},
    {"JustWithin20Diagonal", 15.0f, 15.9f, true},
    {"Behind", -16.5f, 0.0f, true},
    {"FarAway", 200.0f, 0.0f, false},
};

class ReachTest : public GameTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ReachTest, EatsOnlyCloserThan20) {
  const ReachCase& c = GetParam();
  foodx = c.foodX;
  foodz = c.foodZ;
  play(1.0f);
  EXPECT_EQ(score, c.eats ? 5 : 0);
  EXPECT_EQ(length, c.eats ? 6 : 1);
  if (c.eats) {
    EXPECT_GE(dist2d(posx[0], posz[0], foodx, foodz), 25.0f) << "new food away from the head";
  } else {
    EXPECT_EQ(foodx, c.foodX);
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
  // The trail piled far behind the head, clear of its path and of the walls.
  laySegments(1, snakemaxlength - 1, -300.0f, 300.0f, 0.0f, 0.0f);
  length = c.lengthBefore;
  score = 40;
  foodx = 3.0f;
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
  // Food eaten at length 10: the placement counts all 15 segments.
  laySegments(1, snakemaxlength - 1, 3.0f, 30.0f, 0.0f, 20.0f);
  length = 10;
  for (int meal = 0; meal < 50; meal++) {
    foodx = posx[0] + 3.0f;
    foodz = posz[0];
    angle = 0.0f;
    posx[0] = 0.0f;
    posz[0] = 0.0f;
    length = 10;
    play(1.0f);
    ASSERT_EQ(length, 15);
    for (int32_t a = 0; a < length; a++) {
      ASSERT_GE(dist2d(posx[a], posz[a], foodx, foodz), 25.0f) << "segment " << a;
    }
  }
}

}  // namespace
}  // namespace coilruntest
