// Keeping the UFO out of the solid blocks: the push out of one rectangle
// (sides and corners), the blocks around a position (the grid's ring
// included), a head-on wall, a scrape along it and the slide round a
// corner post.
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "game/bumpintoworld.h"
#include "game/play.h"
#include "game_fixture.h"
#include "generic/genericmath.h"

namespace zephlooptest {
namespace {

TEST(BumpIntoCornerOfBlock, PushesACircleStraightAwayFromTheNearestPoint) {
  // The block [0, 1] x [0, 1], radius 0.1.
  struct Case {
    const char* name;
    float x, y, expectedX, expectedY;
  };
  const float r = 0.1f;
  const float d = 0.1f / std::sqrt(2.0f);
  const Case cases[] = {
      {"clear to the left", -0.2f, 0.5f, -0.2f, 0.5f},
      {"touching exactly: clear", -0.1f, 0.5f, -0.1f, 0.5f},
      {"into the left side", -0.05f, 0.5f, -0.1f, 0.5f},
      {"into the top side", 0.3f, 1.02f, 0.3f, 1.1f},
      {"centre inside: left alone", 0.5f, 0.5f, 0.5f, 0.5f},
      {"centre on the edge: left alone", 0.0f, 0.5f, 0.0f, 0.5f},
      {"inside the corner's box, outside its circle", -0.08f, -0.08f, -0.08f, -0.08f},
      {"into the corner on the diagonal", -0.03f, -0.03f, -d, -d},
  };
  for (const Case& c : cases) {
    float x = c.x, y = c.y;
    bumpintocornerofblock(&x, &y, r, 0.0f, 1.0f, 0.0f, 1.0f);
    EXPECT_NEAR(x, c.expectedX, 1e-6f) << c.name;
    EXPECT_NEAR(y, c.expectedY, 1e-6f) << c.name;
  }
}

TEST(BumpIntoCornerOfBlock, ACornerPushIsRadial) {
  float x = 1.02f, y = 1.03f;
  bumpintocornerofblock(&x, &y, 0.1f, 0.0f, 1.0f, 0.0f, 1.0f);
  EXPECT_NEAR(dist2d(x, y, 1.0f, 1.0f), 0.1f, 1e-6f);
  EXPECT_NEAR((x - 1.0f) / (y - 1.0f), 2.0f / 3.0f, 1e-5f) << "along the line from the corner";
}

using CollisionTest = RaceTest;

TEST_F(CollisionTest, TheRingOutsideTheGridIsSolid) {
  struct Case {
    const char* name;
    float x, z, expectedX, expectedZ;
  };
  const Case cases[] = {
      {"start cell, against x -1", -0.38f, 0.0f, -0.35f, 0.0f},
      {"start cell, against z -1", 0.0f, -0.37f, 0.0f, -0.35f},
      {"far corner, against x 10", 9.38f, 9.0f, 9.35f, 9.0f},
      {"far corner, against z 10", 9.0f, 9.39f, 9.0f, 9.35f},
      {"open corridor: untouched", 5.0f, 0.0f, 5.0f, 0.0f},
  };
  for (const Case& c : cases) {
    float x = c.x, z = c.z;
    bumpintoworld(&x, &z, 0.05f);
    EXPECT_NEAR(x, c.expectedX, 1e-6f) << c.name;
    EXPECT_NEAR(z, c.expectedZ, 1e-6f) << c.name;
  }
}

TEST_F(CollisionTest, APositionFarOffTheGridTestsNothing) {
  float x = 14.0f, z = -6.0f;
  bumpintoworld(&x, &z, 0.05f);
  EXPECT_EQ(x, 14.0f);
  EXPECT_EQ(z, -6.0f);
}

TEST_F(CollisionTest, HeadOnIntoAWallTheSpeedIntoItIsLost) {
  // Cell (0, 3) runs along z; its +x neighbour (1, 3) is solid.
  placeUfo(0.34f, 3.0f, 0.03f, 0.0f);
  for (int frame = 0; frame < 3; frame++) {
    play();
    EXPECT_NEAR(playerposx, 0.35f, 1e-6f) << frame;
  }
  EXPECT_NEAR(playerposmovx, 0.0f, 1e-7f);
  EXPECT_EQ(playerposz, 3.0f);
}

TEST_F(CollisionTest, ScrapingAlongAWallKeepsTheSpeedAlongIt) {
  placeUfo(0.34f, 3.5f, 0.02f, -0.02f);
  play();
  EXPECT_NEAR(playerposx, 0.35f, 1e-6f);
  EXPECT_NEAR(playerposmovx, 0.01f * 0.965f, 1e-6f);
  EXPECT_NEAR(playerposmovz, -0.02f * 0.965f, 1e-6f);
  play();
  EXPECT_NEAR(playerposx, 0.35f, 1e-6f);
  EXPECT_NEAR(playerposmovx, 0.0f, 1e-7f);
  EXPECT_NEAR(playerposmovz, -0.02f * 0.965f * 0.965f, 1e-6f);
}

TEST_F(CollisionTest, AtACornerPostTheUfoSlidesRound) {
  // The start cell joins +x and +z; the diagonal (1, 1) is solid, its block
  // ends in the corner point (0.4, 0.4).
  placeUfo(0.37f, 0.36f, 0.0f, 0.02f);
  play();
  // Moved to (0.37, 0.38), then pushed straight away from the corner point.
  EXPECT_NEAR(dist2d(playerposx, playerposz, 0.4f, 0.4f), 0.05f, 1e-6f);
  EXPECT_NEAR((playerposx - 0.4f) / (playerposz - 0.4f), 1.5f, 1e-4f);
  EXPECT_GT(playerposmovz, 0.0f) << "still moving along";
  EXPECT_LT(playerposmovx, 0.0f) << "and turned aside";
  for (int frame = 0; frame < 10; frame++) play();
  EXPECT_GT(playerposz, 0.45f) << "past the corner";
  EXPECT_LT(playerposx, 0.35f);
}

}  // namespace
}  // namespace zephlooptest
