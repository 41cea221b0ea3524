// Laps across the start line: forwards (a lap, maybe a record), backwards
// (one off, and no record on the next crossing), and standing on the line.
#include <cstdint>

#include <gtest/gtest.h>

#include "game/play.h"
#include "game_fixture.h"

namespace zephlooptest {
namespace {

using LapsTest = RaceTest;

// From the middle of (0, 1), position 45, into (0, 0): forwards over the line.
void crossForwards() {
  placeUfo(0.0f, 0.52f, 0.0f, -0.03f);
  play();
}

// From (0, 0) into (0, 1): backwards over the line.
void crossBackwards() {
  placeUfo(0.0f, 0.48f, 0.0f, 0.03f);
  play();
}

TEST_F(LapsTest, AForwardCrossingCountsALapAndSetsTheFirstBestTime) {
  laptime = 40.0f - 0.016666668f;
  const float lap = laptime + 0.016666668f;
  crossForwards();
  EXPECT_EQ(lapcount, 1);
  EXPECT_EQ(bestlaptime, lap);
  EXPECT_EQ(laptime, 0.0f);
}

TEST_F(LapsTest, OnlyAStrictlyBetterLapReplacesTheBestTime) {
  struct Case {
    const char* name;
    float lapAgainstBest;  // this lap's time minus the best
    bool replaces;
  };
  const Case cases[] = {{"equal", 0.0f, false}, {"slower", 0.5f, false}, {"faster", -0.5f, true}};
  for (const Case& c : cases) {
    resetgame();
    laptime = 40.0f;
    bestlaptime = laptime + 0.016666668f - c.lapAgainstBest;  // the clock adds a step first
    const float best = bestlaptime;
    crossForwards();
    EXPECT_EQ(lapcount, 1) << c.name;
    EXPECT_EQ(bestlaptime != best, c.replaces) << c.name;
    EXPECT_EQ(laptime, 0.0f) << c.name;
  }
}

TEST_F(LapsTest, ABackwardCrossingTakesALapOffAndShowsTheBestTime) {
  crossBackwards();
  EXPECT_EQ(lapcount, -1);
  EXPECT_EQ(laptime, 3600.0f);
  crossForwards();
  EXPECT_EQ(lapcount, 0);
  EXPECT_EQ(bestlaptime, 3600.0f) << "3600 plus a step is no record";
  EXPECT_EQ(laptime, 0.0f);
}

TEST_F(LapsTest, StandingOrMovingOnTheStartCellCountsNothing) {
  for (int frame = 0; frame < 10; frame++) {
    placeUfo(0.0f, 0.1f * (frame % 4), 0.0f, 0.0f);
    play();
  }
  EXPECT_EQ(lapcount, 0);
  EXPECT_EQ(bestlaptime, 3600.0f);
}

TEST_F(LapsTest, MovingBetweenOtherCellsCountsNothing) {
  placeUfo(0.48f, 0.0f, 0.03f, 0.0f);  // start cell into (1, 0), position 1
  play();
  placeUfo(0.0f, 1.48f, 0.0f, 0.03f);  // (0, 1) into (0, 2): 45 to 44
  play();
  EXPECT_EQ(lapcount, 0);
}

TEST_F(LapsTest, APositionOffTheGridCountsAsOffTheRoute) {
  placeUfo(-3.0f, 0.0f, 0.0f, 0.0f);
  play();
  placeUfo(0.0f, 0.0f, 0.0f, 0.0f);
  play();
  EXPECT_EQ(lapcount, 0);
  placeUfo(0.0f, 12.0f, 0.0f, 0.03f);
  play();
  EXPECT_EQ(lapcount, 0);
  EXPECT_FLOAT_EQ(laptime, 3 * 0.016666668f) << "no lap: the clock ran on";
}

}  // namespace
}  // namespace zephlooptest
