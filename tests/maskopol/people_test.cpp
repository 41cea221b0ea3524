// The people: their lists per cell, their step (animation, turning,
// walking, pushing, changing cells), spawning, and the lists' invariants
// under long random play.
#include <cmath>
#include <cstdlib>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "forced_rand.h"
#include "game/play.h"
#include "game/resetgame.h"
#include "people_fixture.h"

namespace maskopoltest {
namespace {

// Both first calls land in cell (100, 100), since 1003 and 1001 still round to 100 there. The
// sixth call finds five people listed and must leave both the cell's count and the total as they
// were.
TEST_F(PeopleTest, MakePersonFillsTheNextSlotUntilTheCellIsFull) {
  makeperson(0, 1003, -10, 1001);
  makeperson(2, 1000, -10, 1000);
  ASSERT_EQ(personcount[100][100], 2);
  const person& robot = at(100, 100, 1);
  EXPECT_EQ(robot.type, 2);
  EXPECT_FLOAT_EQ(robot.xpos, 1000.0f);
  EXPECT_FLOAT_EQ(robot.ypos, -10.0f);
  EXPECT_FLOAT_EQ(robot.health, 100.0f);
  EXPECT_FLOAT_EQ(robot.yang, 0.0f);
  EXPECT_FLOAT_EQ(robot.frame, 0.0f);
  EXPECT_FLOAT_EQ(robot.xmov, 0.0f);
  for (int i = 0; i < 3; i++) makeperson(1, 1000, -10, 1000);
  EXPECT_EQ(personcount[100][100], 5);
  EXPECT_EQ(totalpersoncount, 5);
  makeperson(1, 1000, -10, 1000);
  EXPECT_EQ(personcount[100][100], 5);
  EXPECT_EQ(totalpersoncount, 5);
}

// The people are told apart by x, 1000 to 1003. Taking out slot 1 must shift the later ones down,
// giving 1000, 1002, 1003; moving the last one into the gap would give 1000, 1003, 1002 and fail.
TEST_F(PeopleTest, RemovalKeepsTheOthersInOrder) {
  for (int i = 0; i < 4; i++) makeperson(0, 1000.0f + i, -10, 1000);
  removepersonfromlist(100, 100, 1);
  ASSERT_EQ(personcount[100][100], 3);
  EXPECT_EQ(totalpersoncount, 3);
  EXPECT_FLOAT_EQ(at(100, 100, 0).xpos, 1000.0f);
  EXPECT_FLOAT_EQ(at(100, 100, 1).xpos, 1002.0f);
  EXPECT_FLOAT_EQ(at(100, 100, 2).xpos, 1003.0f);
}

TEST_F(PeopleTest, AnimationWrapsAfterFourAndHoldsFourItself) {
  makeperson(0, 1200, -5, 1200);
  at(120, 120, 0).frame = 3.9f;
  updatepeople(2.0f);
  EXPECT_NEAR(at(120, 120, 0).frame, 0.05f, 1e-5f);
  // Works back from the zombie's rate to a start that lands on the limit. The assertion below
  // proves that the float sum is exactly 4.0, without which the test would miss the edge. Only a
  // value above 4 wraps, so 4.0 stays and scales to 80, not 0.
  const float start = 4.0f - 2.0f * persontype_animationrate[0];
  ASSERT_EQ(start + 2.0f * persontype_animationrate[0], 4.0f);
  at(120, 120, 0).frame = start;
  updatepeople(2.0f);
  EXPECT_EQ(at(120, 120, 0).frame, 4.0f);
  EXPECT_EQ(static_cast<int>(at(120, 120, 0).frame * 20), 80);
}

// The first person differs from the hero in z only and keeps its angle. The second differs on both
// axes and, starting from makeperson's angle of 0, has to turn.
TEST_F(PeopleTest, NoTurnWhenLevelWithTheHeroOnOneAxis) {
  makeperson(0, 1000, -5, 1100);  // same x as the hero
  at(100, 110, 0).yang = 0.3f;
  updatepeople(2.0f);
  EXPECT_FLOAT_EQ(at(100, 110, 0).yang, 0.3f);
  makeperson(0, 1100, -5, 1100);
  updatepeople(2.0f);
  EXPECT_NE(at(110, 110, 0).yang, 0.0f);  // turns towards the hero
}

TEST_F(PeopleTest, CrowdPushesTwoOverlappingZombiesApart) {
  // The same zombie updated alone and with another 5 units to its +x side,
  // listed in the next cell as the update counts cells (x + 5) / 10.
  makeperson(0, 1200, -5, 1200);
  // This first run measures the speed the zombie gains by itself. Subtracting the second run's
  // speed from it leaves only the push, which points to -x and so comes out positive.
  updatepeople(2.0f);
  const float alone = at(120, 120, 0).xmov;
  clearPeople();
  makeperson(0, 1200, -5, 1200);
  makeperson(0, 1210, -5, 1200);
  // Created at 1210 to be listed in cell 121, then moved to 1205, where (1205 + 5) / 10 is still
  // 121, so list and position agree.
  at(121, 120, 0).xpos = 1205.0f;
  updatepeople(2.0f);
  // (5.6 - 5.0) x 0.005 = 0.003 from its own update, about as much again
  // from the other's.
  const float pushed = alone - at(120, 120, 0).xmov;
  EXPECT_GT(pushed, 0.0055f);
  EXPECT_LT(pushed, 0.0065f);
}

TEST_F(PeopleTest, PersonStaysListedInItsOldCellWhileTheNewOneIsFull) {
  for (int i = 0; i < 5; i++) makeperson(0, 1150.0f + i * 0.1f, -5, 1200);  // cell (115, 120), full
  // The border lies at x = 1145, where (x + 5) / 10 reaches 115. A speed of 0.5 over a step of 2
  // carries the robot about one unit, enough to cross it.
  makeperson(2, 1144.9f, -5, 1200.0f);  // cell (114, 120), at the edge, heading +x
  at(114, 120, 0).xmov = 0.5f;
  updatepeople(2.0f);
  ASSERT_EQ(personcount[114][120], 1);
  EXPECT_GE(at(114, 120, 0).xpos, 1145.0f);  // now inside (115, 120)
  EXPECT_EQ(personcount[115][120], 5);
  EXPECT_EQ(totalpersoncount, 6);
}

// The same crossing as in the test above, with the target cell empty. The total must stay 1, so
// leaving one list and entering the other have to balance.
TEST_F(PeopleTest, ChangesCellWhenThereIsRoom) {
  makeperson(2, 1144.9f, -5, 1200.0f);
  at(114, 120, 0).xmov = 0.5f;
  updatepeople(2.0f);
  EXPECT_EQ(personcount[114][120], 0);
  EXPECT_EQ(personcount[115][120], 1);
  EXPECT_EQ(totalpersoncount, 1);
}

TEST_F(PeopleTest, TopUpMakesOneBelowThreeHundred) {
  for (int total : {299, 300}) {
    // Clearing comes first because it also zeroes the total. The total is then set by hand with
    // nobody listed, so the cell's count shows just what topuppeople added.
    clearPeople();
    totalpersoncount = total;
    ForcedRand draws({150, 150, 1}, 0);
    topuppeople();
    EXPECT_EQ(personcount[150][150], total < 300 ? 1 : 0) << total;
    EXPECT_EQ(randCalls(), total < 300 ? 3 : 0) << total;
    EXPECT_EQ(totalpersoncount, total < 300 ? 300 : 300) << total;
  }
}

TEST_F(PeopleTest, TopUpNeverSpawnsNearTheHeroOrOnBlockedCells) {
  bumpgrid[150][150] = 1;
  // The first pair is 10 and 5 cells from the hero at (100, 100). The second is the cell the test
  // above spawned in, now blocked. Two draws mean that the place is refused before the third
  // number is taken.
  for (auto [x, z] : {std::pair{110, 95}, std::pair{150, 150}}) {
    clearPeople();
    ForcedRand draws({x, z, 1}, 0);
    topuppeople();
    EXPECT_EQ(totalpersoncount, 0) << x << "," << z;
    EXPECT_EQ(randCalls(), 2) << x << "," << z;
  }
}

// Every cell lists 0 to 5 people, the total is the sum, and no record sits
// in two slots.
void expectInvariants(int step) {
  int sum = 0;
  std::set<std::tuple<float, float, float, float>> seen;
  for (int x = 0; x < 200; x++) {
    for (int z = 0; z < 200; z++) {
      // Checked before the count serves as the bound of the slot loop. A failed ASSERT leaves only
      // this helper; the calling test goes on.
      ASSERT_GE(personcount[x][z], 0);
      ASSERT_LE(personcount[x][z], 5);
      sum += personcount[x][z];
      for (int a = 0; a < personcount[x][z]; a++) {
        const person& p = personlist[x][z][a];
        // A person moved between cells is a copied record, so one left behind would repeat
        // position and speed exactly. Comparing slot addresses would not reveal it.
        ASSERT_TRUE(seen.insert({p.xpos, p.zpos, p.xmov, p.zmov}).second) << "step " << step << " cell " << x << "," << z;
      }
    }
  }
  ASSERT_EQ(sum, totalpersoncount) << "step " << step;
}

// Runs without the fixture: resetgame provides the world and the hero. The fixed seed repeats the
// same stick and button input, so a failing step number can be reached again.
TEST(PeopleInvariants, HoldUnderLongRandomPlay) {
  std::srand(77);
  clearPeople();
  score = highscore = experience = 0;
  resetgame();
  EXPECT_EQ(totalpersoncount, 500);
  expectInvariants(0);
  for (int step = 1; step <= 1500; step++) {
    paddata[0].ANA_L_H = static_cast<uint16_t>(std::rand() % 256);
    paddata[0].ANA_L_V = static_cast<uint16_t>(std::rand() % 256);
    // Gives 96 to 159, at most a quarter of full deflection. As readstick ignores less than a
    // fifth, the camera turns only now and then, and slowly.
    paddata[0].ANA_R_H = static_cast<uint16_t>(96 + std::rand() % 64);
    paddata[0].ANA_R_V = 128;
    BTN_SQUARE[0] = std::rand() % 4 == 0 ? 2 : 0;
    BTN_TRIANGLE[0] = std::rand() % 4 == 0 ? 2 : 0;
    BTN_CROSS[0] = std::rand() % 20 == 0 ? 1 : 0;
    BTN_CIRCLE[0] = std::rand() % 30 == 0 ? 1 : 0;
    play(2.0f);
    if (playerhealth == 0.0f) {
      resetgame();
      expectInvariants(step);
    }
    // A check walks all 40,000 cells, so it runs every hundredth step and after each restart.
    if (step % 100 == 0) expectInvariants(step);
  }
  // The buttons are globals that outlast this test, so they are released for whichever test runs
  // next.
  BTN_SQUARE[0] = BTN_TRIANGLE[0] = BTN_CROSS[0] = BTN_CIRCLE[0] = 0;
}

}  // namespace
}  // namespace maskopoltest
