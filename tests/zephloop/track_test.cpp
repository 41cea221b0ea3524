// The track and its route: the numbering of the built-in track, the walk's
// ends (closed loop, off the grid, out of steps), the route directions of
// the left turns 7 and 8, and the checked read of a cell's position.
#include <cstdint>

#include <gtest/gtest.h>

#include "game/track.h"
#include "game_fixture.h"

namespace zephlooptest {
namespace {

// Rows are x, columns z.
constexpr int32_t kBuiltInProgress[tracksize][tracksize] = {
    {0, 45, 44, 43, 42, 41, 40, 39, 0, 0},     {1, 0, 0, 0, 0, 0, 0, 38, 0, 0},
    {2, 0, 0, 0, 0, 0, 0, 37, 0, 0},           {3, 0, 31, 32, 33, 34, 35, 36, 0, 0},
    {4, 0, 30, 0, 0, 0, 0, 0, 0, 0},           {5, 0, 29, 28, 27, 26, 25, 24, 23, 22},
    {6, 0, 0, 0, 0, 0, 0, 0, 0, 21},           {7, 0, 0, 0, 0, 0, 0, 0, 0, 20},
    {8, 0, 0, 0, 0, 0, 0, 0, 0, 19},           {9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
};

using TrackTest = RaceTest;

// Compares the whole grid with the table, then the length: 45 is the highest number on it, because
// the start cell keeps 0 and is not counted.
TEST_F(TrackTest, TheBuiltInRouteIsNumberedFromTheStartCell) {
  EXPECT_EQ(tracklength, 45);
  for (int32_t x = 0; x < tracksize; x++) {
    for (int32_t z = 0; z < tracksize; z++) EXPECT_EQ(trackprogress[x][z], kBuiltInProgress[x][z]) << x << ", " << z;
  }
  // These two cells pin the axis order: with x and z swapped, the 1 and the 45 would change
  // places.
  EXPECT_EQ(trackprogress[1][0], 1) << "the cell after the start";
  EXPECT_EQ(trackprogress[0][1], 45) << "the last cell before the line";
}

TEST_F(TrackTest, CellsOffTheRouteAndTheStartCellHoldZero) {
  int zeros = 0, pieces = 0;
  for (int32_t x = 0; x < tracksize; x++) {
    for (int32_t z = 0; z < tracksize; z++) {
      if (track[x][z] != 0) pieces++;
      if (trackprogress[x][z] == 0) zeros++;
    }
  }
  // The 46 pieces are the 45 numbered cells and the start cell. The other 54 cells of the 100 hold
  // 0, as does the start.
  EXPECT_EQ(pieces, 46);
  EXPECT_EQ(zeros, 54 + 1);
}

TEST_F(TrackTest, ACellsPositionIsReadOnlyOnTheGrid) {
  struct Case {
    int32_t x, z, expected;
  };
  // In row-major memory (3, 10) falls on the place of (4, 0), which holds 4, so each index has to
  // be checked by itself.
  const Case cases[] = {{0, 0, 0}, {9, 9, 18}, {0, 1, 45}, {-1, 0, 0}, {0, -1, 0}, {10, 3, 0}, {3, 10, 0}, {-7, 42, 0}};
  for (const Case& c : cases) EXPECT_EQ(trackprogressat(c.x, c.z), c.expected) << c.x << ", " << c.z;
}

TEST_F(TrackTest, PositionsBelongToTheNearestCell) {
  struct Case {
    float coordinate;
    int32_t cell;
  };
  // A half goes up on both sides of zero: rounding away from zero would turn -0.5 into -1, and
  // truncating c + 0.5 would turn -0.51 into 0.
  const Case cases[] = {{0.0f, 0}, {0.49f, 0}, {0.5f, 1}, {-0.5f, 0}, {-0.51f, -1}, {9.35f, 9}};
  for (const Case& c : cases) EXPECT_EQ(trackcell(c.coordinate), c.cell) << c.coordinate;
}

using OwnTrack = OwnTrackTest;

TEST_F(OwnTrack, LeftTurnsSevenAndEightLeaveByPlusXAndMinusZ) {
  // (0, 0) up to (0, 1), code 7 on to (1, 1), code 8 down to (1, 0), back.
  track[0][0] = 4;
  track[0][1] = 7;
  track[1][1] = 8;
  track[1][0] = 3;
  numbertrack();
  // The length counts the cells after the start, so a loop of four cells gives 3.
  EXPECT_EQ(tracklength, 3);
  EXPECT_EQ(trackprogress[0][1], 1);
  EXPECT_EQ(trackprogress[1][1], 2);
  EXPECT_EQ(trackprogress[1][0], 3);
  EXPECT_EQ(trackprogress[0][0], 0);
}

TEST_F(OwnTrack, TheWalkStopsAtTheGridsEdgeOrAfterItsSteps) {
  struct Case {
    const char* name;
    int32_t start, next;  // codes of (0, 0) and (1, 0)
    int32_t length;
  };
  // Code 3 steps to x = -1 at once; code 1 reaches (1, 0), where code 2 steps to z = -1. Codes 0
  // and 13 never leave (1, 0), so only the step limit ends the walk.
  const Case cases[] = {
      {"leaves the grid at once", 3, 0, 0},
      {"leaves after one cell", 1, 2, 1},
      {"stands on a cell without a direction", 1, 0, 99},
      {"stands on an unknown code", 1, 13, 99},
  };
  for (const Case& c : cases) {
    track[0][0] = c.start;
    track[1][0] = c.next;
    numbertrack();
    EXPECT_EQ(tracklength, c.length) << c.name;
  }
}

}  // namespace
}  // namespace zephlooptest
