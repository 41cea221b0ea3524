// The zebra: its contact with the ball, the pass-through near the start and
// its recycling ahead of the camera.
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "game/play.h"
#include "game_fixture.h"
#include "generic/genericmath.h"

namespace quillmeretest {
namespace {

TEST_F(WalkTest, ContactMovesTheBallToExactlyTouchingDistance) {
  // The ball in the air just above and left of the zebra.
  playerposx = 50.0f;
  playerposy = 0.3f;
  zebraposx = 50.1f;
  const float zebraBefore = zebraposx;
  play(1.0f);
  // The step moved the ball by gravity, then out of the zebra; the zebra
  // moved on afterwards.
  EXPECT_NEAR(dist2d(zebraBefore, 0.15f, playerposx, playerposy), 0.26f, 1e-6);
  EXPECT_LT(playerposx, 50.0f);
  EXPECT_GT(playerposy, 0.3f);
  EXPECT_FLOAT_EQ(zebraposx, zebraBefore - 0.009f);
}

TEST_F(WalkTest, PushCarriesOverIntoTheNextSteps) {
  playerposx = 50.0f;
  playerposy = 0.11f;
  zebraposx = 50.2f;
  play(1.0f);
  const float pushed = playermovx;
  EXPECT_LT(pushed, -0.01f);
  zebraposx = 60.0f;  // gone
  play(1.0f);
  EXPECT_NEAR(playermovx, pushed * 0.9f, 1e-5);
}

TEST_F(WalkTest, ZebraStraightAheadPushesTheBallBackAlongTheFloor) {
  setStick(255, kRest);
  zebraposx = 50.5f;
  float leftmost = 1e9f;
  for (int step = 0; step < 200; step++) {
    play(1.0f);
    leftmost = std::min(leftmost, playerposx);
  }
  EXPECT_LT(leftmost, 50.0f);  // the ball rolling right is driven back
  EXPECT_FLOAT_EQ(playerposy, 0.11f);
}

struct PassCase {
  const char* name;
  float zebrax;
  bool pushes;
};

void PrintTo(const PassCase& c, std::ostream* out) { *out << c.name; }

const PassCase kPassCases[] = {
    {"WellPastTheStart", 4.6f, true},
    {"JustAboveTheLimit", 4.2701f, true},
    {"AtTheLimit", 4.27f, false},
    {"BelowTheLimit", 4.1f, false},
};

class PassTest : public WalkTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassTest, ZebraAtOrLeftOf427PassesThroughTheBall) {
  restAt(GetParam().zebrax - 0.1f);
  if (playerposx < 3.75f) restAt(3.75f);
  zebraposx = GetParam().zebrax;
  const float x0 = playerposx;
  play(1.0f);
  if (GetParam().pushes) {
    EXPECT_LT(playerposx, x0);
  } else {
    EXPECT_FLOAT_EQ(playerposx, x0);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, PassTest, ::testing::ValuesIn(kPassCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WalkTest, ZebraLeavingTheViewComesAgainAheadOfTheCamera) {
  const float camera = camposx;
  zebraposx = camera - 2.5f + 0.005f;  // one step from the edge
  std::srand(99);
  const int draw = std::rand() % 200;
  std::srand(99);
  play(1.0f);
  EXPECT_FLOAT_EQ(zebraposx, camera + 2.5f + draw * 0.01f);
  EXPECT_FLOAT_EQ(zebraposy, 0.15f);
}

TEST_F(WalkTest, ZebraInViewDrawsNoRandomNumber) {
  std::srand(99);
  const int first = std::rand();
  std::srand(99);
  play(1.0f);
  EXPECT_EQ(std::rand(), first);
}

TEST_F(WalkTest, RecycledZebraLandsBetween25And449AheadOfTheCamera) {
  for (unsigned seed = 1; seed <= 300; seed++) {
    restAt(50.0f);
    zebraposx = camposx - 2.6f;
    const float camera = camposx;
    std::srand(seed);
    play(1.0f);
    ASSERT_GE(zebraposx - camera, 2.5f - 1e-5f) << "seed " << seed;
    ASSERT_LE(zebraposx - camera, 4.49f + 1e-5f) << "seed " << seed;
  }
}

}  // namespace
}  // namespace quillmeretest
