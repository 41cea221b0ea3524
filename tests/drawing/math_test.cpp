// The math helpers on their documented values and edge values.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "generic/genericmath.h"

namespace {

const float kNan = std::numeric_limits<float>::quiet_NaN();

TEST(GenericMath, RoundUpToPowerOfTwo) {
  struct Case {
    int32_t num, expected;
  };
  // The smallest result is 2, not 1, and zero and negative numbers get it too.
  const Case cases[] = {{INT_MIN, 2}, {-5, 2},   {0, 2},       {1, 2},      {2, 2},
                        {3, 4},       {4, 4},    {5, 8},       {1000, 1024}, {1024, 1024},
                        {1025, 2048}, {1 << 30, 1 << 30}};
  for (const Case& c : cases) EXPECT_EQ(rounduptopowof2(c.num), c.expected) << "num " << c.num;
}

TEST(GenericMath, RoundUpStopsAtTheLargestIntPower) {
  // No power of two above 2^30 fits in an int: the result stays there
  // instead of overflowing.
  EXPECT_EQ(rounduptopowof2((1 << 30) + 1), 1 << 30);
  // The largest input is rounded down here, so a caller cannot rely on the result being at least
  // num.
  EXPECT_EQ(rounduptopowof2(INT_MAX), 1 << 30);
}

TEST(GenericMath, IntMinimumMaximumAndSigns) {
  struct Case {
    int32_t a, b, low, high;
  };
  const Case cases[] = {{1, 2, 1, 2}, {2, 1, 1, 2}, {-3, -3, -3, -3}, {INT_MIN, INT_MAX, INT_MIN, INT_MAX}};
  for (const Case& c : cases) {
    EXPECT_EQ(lowint(c.a, c.b), c.low) << c.a << ", " << c.b;
    EXPECT_EQ(highint(c.a, c.b), c.high) << c.a << ", " << c.b;
  }
  struct SignCase {
    int32_t num, positive, negative;
  };
  // INT_MIN has no positive counterpart in an int, so both functions must give it back unchanged.
  const SignCase signs[] = {{5, 5, -5}, {-5, 5, -5}, {0, 0, 0}, {INT_MAX, INT_MAX, -INT_MAX},
                            {INT_MIN, INT_MIN, INT_MIN}};
  for (const SignCase& c : signs) {
    EXPECT_EQ(posint(c.num), c.positive) << c.num;
    EXPECT_EQ(negint(c.num), c.negative) << c.num;
  }
}

TEST(GenericMath, FloatMinimumMaximumReturnSecondWhenEqualOrNotANumber) {
  EXPECT_EQ(lowfloat(1.0f, 2.0f), 1.0f);
  EXPECT_EQ(lowfloat(2.0f, 1.0f), 1.0f);
  EXPECT_EQ(highfloat(1.0f, 2.0f), 2.0f);
  EXPECT_EQ(highfloat(2.0f, 1.0f), 2.0f);
  // Equal values of different sign: b is returned.
  EXPECT_TRUE(std::signbit(lowfloat(0.0f, -0.0f)));
  // The two zeros compare equal, so only the sign bit shows which argument came back.
  EXPECT_FALSE(std::signbit(highfloat(-0.0f, 0.0f)));
  // Every comparison with NaN is false, so the second argument is returned: a NaN in second place
  // comes through, while one in first place is dropped.
  EXPECT_TRUE(std::isnan(lowfloat(1.0f, kNan)));
  EXPECT_EQ(lowfloat(kNan, 1.0f), 1.0f);
  EXPECT_TRUE(std::isnan(highfloat(1.0f, kNan)));
  EXPECT_EQ(highfloat(kNan, 1.0f), 1.0f);
}

TEST(GenericMath, FloatSigns) {
  struct Case {
    float num, positive, negative;
  };
  const Case cases[] = {{2.5f, 2.5f, -2.5f}, {-2.5f, 2.5f, -2.5f}, {0.0f, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    EXPECT_EQ(posfloat(c.num), c.positive) << c.num;
    EXPECT_EQ(negfloat(c.num), c.negative) << c.num;
  }
}

TEST(GenericMath, ClampsTakeValueHighLow) {
  struct Case {
    int32_t num, high, low, expected;
  };
  // The high bound comes before the low one. With the bounds crossed, as in 5 with high 0 and low
  // 10, the low bound wins.
  const Case cases[] = {{15, 10, 0, 10}, {-3, 10, 0, 0}, {5, 10, 0, 5}, {5, 0, 10, 10}, {10, 10, 0, 10}};
  for (const Case& c : cases) {
    EXPECT_EQ(inintrange(c.num, c.high, c.low), c.expected) << c.num << " in " << c.low << ".." << c.high;
    EXPECT_EQ(infloatrange(float(c.num), float(c.high), float(c.low)), float(c.expected));
  }
  // A fraction shows that the float version does not pass through an integer.
  EXPECT_EQ(infloatrange(0.25f, 1.0f, 0.0f), 0.25f);
}

TEST(GenericMath, Distances) {
  EXPECT_FLOAT_EQ(dist2d(0, 0, 3, 4), 5.0f);
  EXPECT_FLOAT_EQ(dist2d(3, 4, 0, 0), 5.0f);
  EXPECT_EQ(dist2d(1, 1, 1, 1), 0.0f);
  EXPECT_FLOAT_EQ(dist3d(0, 0, 0, 2, 3, 6), 7.0f);
  EXPECT_EQ(dist3d(1, 2, 3, 1, 2, 3), 0.0f);
}

TEST(GenericMath, MinimumDistancesRejectByBox) {
  struct Case {
    float x, y, x2, y2, minimum, expected;
  };
  const Case cases[] = {
      {0, 0, 3, 4, 10, 5},                     // inside the box: true distance
      {0, 0, 30, 4, 10, 10},                   // outside: the minimum itself
      {0, 0, 9, 9, 10, dist2d(0, 0, 9, 9)},    // in the box's corner, beyond the circle
      {0, 0, 10, 0, 10, 10},                   // on the box's edge: outside (strict)
      {0, 0, -10, 0, 10, 10},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(mindist2d(c.x, c.y, c.x2, c.y2, c.minimum), c.expected)
        << "(" << c.x2 << ", " << c.y2 << ") within " << c.minimum;
  // The result can exceed the minimum: (9, 9) lies inside the box of 10 but is 12.728 away. A
  // caller who needs a circle must still compare the distance.
  EXPECT_NEAR(mindist2d(0, 0, 9, 9, 10), 12.728f, 0.001f);

  // 4 + 9 + 36 = 49 gives 7. In the next two lines z alone is out of the box, once on each side.
  EXPECT_FLOAT_EQ(mindist3d(0, 0, 0, 2, 3, 6, 10), 7.0f);
  EXPECT_EQ(mindist3d(0, 0, 0, 2, 3, 16, 10), 10.0f);
  EXPECT_EQ(mindist3d(0, 0, 0, 2, 3, -10, 10), 10.0f);
}

TEST(GenericMath, AngleDifferenceTakesTheShortestTurn) {
  struct Case {
    float start, end, expected;
  };
  // From 0.1 to 6.2 is 6.1 forwards but only 0.183 backwards, so the result is negative. From 20,
  // three whole turns are taken off first, leaving about -1.15.
  const Case cases[] = {
      {0.1f, 6.2f, -0.1831853f},  // backwards across zero
      {6.2f, 0.1f, 0.1831853f},
      {0.0f, 1.0f, 1.0f},
      {1.0f, 0.0f, -1.0f},
      {0.0f, 0.0f, 0.0f},
      {20.0f, 0.0f, -(20.0f - 3 * 6.2831853f)},  // several turns away
  };
  for (const Case& c : cases)
    EXPECT_NEAR(angledifference(c.start, c.end), c.expected, 1e-5) << c.start << " -> " << c.end;
}

TEST(GenericMath, AngleDifferenceEndsOnHugeOrInfiniteAngles) {
  // The call must return at all: taking turns off infinity would never bring it into range.
  EXPECT_FALSE(std::isfinite(angledifference(0.0f, std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(angledifference(kNan, 1.0f)));
  // Far beyond the point where a float can step by one turn.
  const float far = angledifference(0.0f, 1e9f);
  // Near 1e9 neighbouring floats are 64 apart, so subtracting one turn of 6.28 changes nothing and
  // a loop waiting for progress would hang. Only a finite result is required, not an accurate one.
  EXPECT_TRUE(std::isfinite(far));
}

TEST(GenericMath, TurnToAngleIsNotWrapped) {
  // Half of the 0.1832 turn is added to 6.2, giving 6.2916, which is past a full turn of 6.2832.
  // The line with 0.1 and 6.2 ends below zero in the same way.
  EXPECT_NEAR(turntoangle(6.2f, 0.1f, 0.5f), 6.2916f, 1e-4);
  EXPECT_NEAR(turntoangle(0.0f, 1.0f, 0.1f), 0.1f, 1e-6);
  EXPECT_NEAR(turntoangle(0.1f, 6.2f, 1.0f), 0.1f - 0.1831853f, 1e-5);
  EXPECT_EQ(turntoangle(2.0f, 1.0f, 0.0f), 2.0f);
}

TEST(GenericMath, RandomAngleStaysBelowTwoPi) {
  // The largest draw is 359.99 degrees, about 6.28301 radians, just under the full turn of
  // 6.28319.
  const double largest = 35999 * 0.01f * 0.0174532925;
  // A fixed seed makes every run test the same draws.
  srand(1);
  for (int i = 0; i < 20000; ++i) {
    const float angle = randangle();
    ASSERT_GE(angle, 0.0f);
    ASSERT_LE(angle, static_cast<float>(largest));
    ASSERT_LT(angle, 6.2831853f);
  }
}

TEST(GenericMath, RandomAngleIsTheDrawInHundredthsOfADegree) {
  srand(7);
  const int n = rand() % 36000;
  // Seeding again replays the same sequence, so randangle must use its first draw. The expected
  // value mixes float and double factors on purpose to match, since the comparison is exact.
  srand(7);
  EXPECT_EQ(randangle(), static_cast<float>(n * 0.01f * 0.0174532925));
}

}  // namespace
