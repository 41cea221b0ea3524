// What the hero and the people do to each other: blows within reach and in
// front of him, kills and their points, and the hurt of contacts.
#include <gtest/gtest.h>

#include "game/combat.h"
#include "people_fixture.h"

namespace maskopoltest {
namespace {

class CombatTest : public PeopleTest {
 protected:
  void SetUp() override {
    PeopleTest::SetUp();
    score = experience = 0;
  }
};

TEST_F(CombatTest, BlowHitsAZombieInFrontAndSparesOneBehind) {
  makeperson(0, 1006, -5, 1000);  // 6 in front (he faces +x): reach 2.8 + 5
  makeperson(0, 994, -5, 1000);   // 6 behind
  herostrike();
  EXPECT_FLOAT_EQ(at(100, 100, 0).health, 50.0f);
  EXPECT_FLOAT_EQ(at(100, 100, 0).xmov, 1.2f);
  EXPECT_FLOAT_EQ(at(99, 100, 0).health, 100.0f);
  herostrike();
  EXPECT_EQ(personcount[100][100], 0);
  EXPECT_EQ(totalpersoncount, 1);
  EXPECT_EQ(score, 5);
  EXPECT_EQ(experience, 5);
}

TEST_F(CombatTest, FacingIsMeasuredAcrossWholeTurns) {
  playeryang = 6.2831853f * 3;  // three turns: still facing +x
  makeperson(0, 1006, -5, 1000);
  herostrike();
  EXPECT_FLOAT_EQ(at(100, 100, 0).health, 50.0f);
}

TEST_F(CombatTest, KillInSlotZeroLetsTheSameBlowHitTheNext) {
  for (int i = 0; i < 3; i++) makeperson(0, 1004.0f, -5, 1000.0f + i);
  at(100, 100, 0).health = 40.0f;
  herostrike();
  ASSERT_EQ(personcount[100][100], 2);
  EXPECT_FLOAT_EQ(at(100, 100, 0).health, 50.0f);
  EXPECT_FLOAT_EQ(at(100, 100, 1).health, 50.0f);
  EXPECT_EQ(score, 5);
}

TEST_F(CombatTest, PointsPerKindAsTheTableSays) {
  const struct {
    int type;
    int blows, points;
  } cases[] = {{0, 2, 5}, {1, 4, 20}, {2, 5, 10}};
  for (const auto& c : cases) {
    clearPeople();
    score = 0;
    makeperson(c.type, 1006, -5, 1000);
    for (int blow = 1; blow <= c.blows; blow++) {
      EXPECT_EQ(personcount[100][100], 1) << c.type << " blow " << blow;
      herostrike();
    }
    EXPECT_EQ(personcount[100][100], 0) << c.type;
    EXPECT_EQ(score, c.points) << c.type;
  }
}

TEST_F(CombatTest, EachTouchingPersonHurtsSeparately) {
  makeperson(0, 1004, -5, 1000);
  makeperson(0, 996, -5, 1000);
  playerhealthregenwait = 9.0f;
  hurtbycontact(2.0f);
  EXPECT_NEAR(playerhealth, 100.0f - 2 * 0.2f, 1e-5f);
  EXPECT_FLOAT_EQ(playerhealthregenwait, 0.0f);
  EXPECT_GT(at(100, 100, 0).xmov, 0.0f);  // pushed away from him
  EXPECT_LT(at(99, 100, 0).xmov, 0.0f);
}

TEST_F(CombatTest, HealthStopsAtExactlyZero) {
  makeperson(1, 1003, -5, 1000);
  playerhealth = 0.1f;
  hurtbycontact(2.0f);
  EXPECT_EQ(playerhealth, 0.0f);
}

TEST_F(CombatTest, PeopleBelowHisFeetNeitherHurtNorGetHit) {
  makeperson(0, 1004, -5, 1000);
  playerypos = 3.0f;  // above the zombie's top at 2.5
  hurtbycontact(2.0f);
  herostrike();
  EXPECT_FLOAT_EQ(playerhealth, 100.0f);
  EXPECT_FLOAT_EQ(at(100, 100, 0).health, 100.0f);
}

}  // namespace
}  // namespace maskopoltest
