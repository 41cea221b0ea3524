// Collision with the city: pushes out of blocked cells, off corners, the
// ground clamps, and the points that have no sound answer.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/bumpintoworld.h"
#include "world_fixture.h"

namespace maskopoltest {
namespace {

struct Point {
  float x, y, z;
};

Point bumped(Point p, float radius) {
  bumpintoworld(&p.x, &p.y, &p.z, radius);
  return p;
}

class BumpTest : public ::testing::Test {
 protected:
  void SetUp() override { fillWorld(tiletype_sidewalk0sided); }
};

TEST_F(BumpTest, PushesOutOfAWallBeside) {
  bumpgrid[101][100] = 1;
  // Cells are 10 wide and centred on multiples of 10, so cell 101 begins at x 1005. The circle
  // reaches 1003 + 2.75 = 1005.75, past that face, and x goes back to 1005 - 2.75 = 1002.25.
  const Point p = bumped({1003, 0, 1000}, 2.75f);
  EXPECT_FLOAT_EQ(p.x, 1002.25f);
  EXPECT_FLOAT_EQ(p.z, 1000.0f);
}

TEST_F(BumpTest, PushesOffACornerAlongTheDiagonal) {
  bumpgrid[101][101] = 1;
  // Only the diagonal cell is blocked, so its corner (1005, 1005) is what counts. The point is
  // 1.414 away and moves out to 2.75, which is 1.945 on each axis.
  const Point p = bumped({1004, 0, 1004}, 2.75f);
  EXPECT_NEAR(p.x, 1003.055f, 0.001f);
  EXPECT_NEAR(p.z, 1003.055f, 0.001f);
  EXPECT_NEAR(std::hypot(1005.0f - p.x, 1005.0f - p.z), 2.75f, 0.0001f);
}

TEST_F(BumpTest, PointsThatStayWhereTheyAre) {
  struct Case {
    const char* name;
    Point p;
  };
  bumpgrid[101][101] = 1;
  // On the corner the distance is zero and gives no direction to push in. The clear point reaches
  // only 1002.75, short of 1005.
  const Case cases[] = {
      {"inside the blocked box", {1010, 0, 1010}},
      {"exactly on the corner", {1005, 0, 1005}},
      {"clear of every wall", {1000, 0, 1000}},
  };
  for (const Case& c : cases) {
    const Point p = bumped(c.p, 2.75f);
    EXPECT_EQ(p.x, c.p.x) << c.name;
    EXPECT_EQ(p.z, c.p.z) << c.name;
  }
}

TEST_F(BumpTest, NonFinitePositionsAreLeftAlone) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A height of -20 is far below the ground, so keeping it shows that the ground clamp is skipped
  // too.
  for (Point in : {Point{nan, -20, 1000}, Point{1000, -20, inf}, Point{-inf, -20, nan}}) {
    const Point p = bumped(in, 2.75f);
    EXPECT_EQ(p.y, -20.0f);
  }
}

TEST_F(BumpTest, GroundHoldsEverythingUp) {
  setCell(100, 100, tiletype_street);
  setCell(100, 101, tiletype_streetwithline);
  struct Case {
    const char* name;
    Point in;
    float y;
  };
  // z 1010 falls in cell 101, and z 1020 in cell 102, which still has SetUp's sidewalk. The clamp
  // only raises.
  const Case cases[] = {
      {"street", {1000, -7, 1000}, -6.0f},
      {"street with line", {1000, -9, 1010}, -6.0f},
      {"sidewalk", {1000, -5.16f, 1020}, -5.0f},
      {"above the ground", {1000, 3.5f, 1000}, 3.5f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(bumped(c.in, 2.75f).y, c.y) << c.name;
}

}  // namespace
}  // namespace maskopoltest
