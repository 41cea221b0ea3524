// Food placement: the documented random draws, their ranges, the distance
// kept from the counted segments, and the bounded search with its fallback.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "food_layouts.h"
#include "game/food.h"
#include "game_fixture.h"
#include "generic/genericmath.h"

namespace coilruntest {
namespace {

float clearance(float x, float z) {
  float nearest = 1.0e30f;
  for (int32_t a = 0; a < length; a++) nearest = std::min(nearest, dist2d(posx[a], posz[a], x, z));
  return nearest;
}

// The documented search, replayed from the same seed: draw x then the second
// coordinate until the place keeps 25 units from every counted segment.
void referencePlace(unsigned seed, float& x, float& z) {
  std::srand(seed);
  do {
    x = static_cast<float>(std::rand() % 760 - 380);
    z = static_cast<float>(std::rand() % 480 - 340);
  } while (clearance(x, z) < 25.0f);
}

TEST_F(GameTest, NewFoodStaysInTheDocumentedRanges) {
  float lowx = 1e9f, highx = -1e9f, lowz = 1e9f, highz = -1e9f;
  for (int i = 0; i < 20000; i++) {
    placefood();
    ASSERT_EQ(foodx, std::floor(foodx));
    ASSERT_EQ(foodz, std::floor(foodz));
    lowx = std::min(lowx, foodx);
    highx = std::max(highx, foodx);
    lowz = std::min(lowz, foodz);
    highz = std::max(highz, foodz);
  }
  EXPECT_GE(lowx, -380.0f);
  EXPECT_LE(highx, 379.0f);
  EXPECT_GE(lowz, -340.0f);
  EXPECT_LE(highz, 139.0f);  // never in the lower part of the field
  // With 20000 draws each end of both ranges is all but certain to be near.
  EXPECT_LT(lowx, -370.0f);
  EXPECT_GT(highx, 369.0f);
  EXPECT_LT(lowz, -330.0f);
  EXPECT_GT(highz, 129.0f);
}

TEST_F(GameTest, PlacementFollowsTheDocumentedDraws) {
  // A band of segments across the middle rejects many draws.
  length = 300;
  for (int32_t a = 0; a < length; a++) {
    posx[a] = -380.0f + 2.5f * a;
    posz[a] = -100.0f + static_cast<float>(a % 7) * 10.0f;
  }
  for (unsigned seed : {1u, 7u, 99u, 2024u, 65535u}) {
    float x, z;
    referencePlace(seed, x, z);
    std::srand(seed);
    placefood();
    EXPECT_EQ(foodx, x) << "seed " << seed;
    EXPECT_EQ(foodz, z) << "seed " << seed;
  }
}

TEST_F(GameTest, NewFoodKeeps25FromEveryCountedSegment) {
  // A long snake snaking over the upper field, the head included.
  length = 400;
  for (int32_t a = 0; a < length; a++) {
    posx[a] = -350.0f + static_cast<float>((a % 40) * 17);
    posz[a] = -320.0f + static_cast<float>((a / 40) * 45);
  }
  for (int i = 0; i < 500; i++) {
    placefood();
    ASSERT_GE(clearance(foodx, foodz), 25.0f) << "at " << foodx << ", " << foodz;
  }
}

TEST_F(GameTest, UnlaidTrailEntriesAtTheCentreCount) {
  // After the first meal length is 6 while only the head has left (0, 0).
  length = 6;
  posx[0] = 150.0f;
  for (int i = 0; i < 2000; i++) {
    placefood();
    ASSERT_GE(dist2d(0.0f, 0.0f, foodx, foodz), 25.0f);
  }
}

TEST_F(GameTest, SegmentsBeyondLengthDoNotCount) {
  layCoveringSnake();
  length = 1;
  posx[0] = 0.0f;
  posz[0] = 0.0f;
  std::srand(3);
  placefood();
  float x, z;
  referencePlace(3, x, z);
  EXPECT_EQ(foodx, x);
  EXPECT_EQ(foodz, z);
}

TEST_F(GameTest, ACoveringSnakeEndsTheSearchAfterTheBound) {
  layCoveringSnake();
  const unsigned seed = 77;
  std::srand(seed);
  placefood();  // must return
  const int nextDraw = std::rand();
  std::srand(seed);
  for (int i = 0; i < 2 * foodattempts; i++) std::rand();
  EXPECT_EQ(nextDraw, std::rand()) << "exactly two draws per attempt, then no more";
  EXPECT_GE(foodx, -380.0f);
  EXPECT_LE(foodx, 379.0f);
  EXPECT_GE(foodz, -340.0f);
  EXPECT_LE(foodz, 139.0f);
}

TEST_F(GameTest, TheFallbackIsDeterministic) {
  layCoveringSnake();
  std::srand(1);
  placefood();
  const float x = foodx, z = foodz;
  std::srand(2);
  placefood();
  EXPECT_EQ(foodx, x);
  EXPECT_EQ(foodz, z);
}

TEST_F(GameTest, TheFallbackTakesTheScannedPlaceWithMostClearance) {
  layCoveringSnake();
  placefoodbyscan();
  const float chosen = clearance(foodx, foodz);
  for (int z = -340; z <= 139; z += 4) {
    for (int x = -380; x <= 379; x += 4) {
      ASSERT_LE(clearance(static_cast<float>(x), static_cast<float>(z)), chosen)
          << "at " << x << ", " << z;
    }
  }
}

TEST_F(GameTest, TheFallbackFindsTheOnlyAcceptablePlace) {
  layCoveringSnakeWithOneHole();
  placefoodbyscan();
  EXPECT_GE(clearance(foodx, foodz), 25.0f);
  EXPECT_NEAR(foodx, -20.0f, 6.0f);
  EXPECT_NEAR(foodz, -100.0f, 6.0f);
}

TEST_F(GameTest, ABoundedSearchStillPlacesAcceptablyWhenAPlaceExists) {
  layCoveringSnakeWithOneHole();
  for (unsigned seed : {5u, 6u, 7u}) {
    std::srand(seed);
    placefood();
    EXPECT_GE(clearance(foodx, foodz), 25.0f) << "seed " << seed;
  }
}

// Every place the draws can produce, tested one by one against the rule.
std::vector<std::pair<int, int>> acceptablePlacesByRule() {
  std::vector<std::pair<int, int>> places;
  for (int z = -340; z <= 139; z++) {
    for (int x = -380; x <= 379; x++) {
      if (foodplaceacceptable(static_cast<float>(x), static_cast<float>(z))) places.emplace_back(x, z);
    }
  }
  return places;
}

TEST_F(GameTest, FewAcceptablePlacesOffTheScanGridAreStillFound) {
  layCoveringSnakeWithOffGridHole();
  const auto places = acceptablePlacesByRule();
  ASSERT_FALSE(places.empty());
  ASSERT_LE(places.size(), 8u) << "the layout leaves only a few places";
  for (const auto& [x, z] : places) ASSERT_TRUE((x + 380) % 4 != 0 || (z + 340) % 4 != 0) << x << ", " << z;
  EXPECT_TRUE(foodplaceexists());
  for (unsigned seed : {5u, 6u}) {
    float x, z;
    referencePlace(seed, x, z);
    std::srand(seed);
    placefood();
    EXPECT_EQ(foodx, x) << "seed " << seed;
    EXPECT_EQ(foodz, z) << "seed " << seed;
  }
}

TEST_F(GameTest, ExistenceMatchesTheRuleOnEveryLayout) {
  struct Layout {
    const char* name;
    void (*lay)();
    bool exists;
  };
  const Layout layouts[] = {
      {"covering", layCoveringSnake, false},
      {"one hole", layCoveringSnakeWithOneHole, true},
      {"off-grid hole", layCoveringSnakeWithOffGridHole, true},
      {"short", [] { length = 1; }, true},
  };
  for (const Layout& layout : layouts) {
    layout.lay();
    EXPECT_EQ(foodplaceexists(), layout.exists) << layout.name;
    EXPECT_EQ(!acceptablePlacesByRule().empty(), layout.exists) << layout.name;
  }
}

TEST_F(GameTest, AcceptabilityIsAtLeast25) {
  length = 1;
  posx[0] = 0.0f;
  posz[0] = 0.0f;
  EXPECT_TRUE(foodplaceacceptable(25.0f, 0.0f));
  EXPECT_TRUE(foodplaceacceptable(15.0f, 20.0f));  // 25 on the diagonal
  EXPECT_FALSE(foodplaceacceptable(24.0f, 0.0f));
  EXPECT_FALSE(foodplaceacceptable(0.0f, 0.0f));
}

}  // namespace
}  // namespace coilruntest
