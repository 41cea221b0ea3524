// wholeFloor and floorToInt against the library floor, over the values
// setup meets and the edges of double precision (and of floorToInt's range).
#include "gpu/raster/whole_floor.h"

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace gpu {
namespace {

// Compares with ==, under which 0.0 equals -0.0, so the sign of a zero result isn't checked.
void expectSameFloor(double value) { EXPECT_EQ(wholeFloor(value), std::floor(value)) << value; }

TEST(WholeFloor, MatchesFloorAtEdges) {
  const double kMax = std::numeric_limits<double>::max();
  // 2^52: from here on doubles have no fraction bits, and kTwo52 - 0.5 is the largest double that
  // isn't whole.
  const double kTwo52 = 4503599627370496.0;
  for (double value : {0.0, 0.5, -0.5, 1.0, -1.0, 0.999999, -0.999999, 1e-300, -1e-300, 127.5, -127.5,
                       kTwo52, -kTwo52, kTwo52 - 0.5, -kTwo52 + 0.5, kTwo52 * 2.0 + 2.0, 1e30, -1e30, kMax,
                       -kMax, 4194304.5, -4194304.5, std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity()}) {
    expectSameFloor(value);
  }
}

TEST(WholeFloor, FloorToIntMatchesFloorWithinItsRange) {
  const double kTwo52 = 4503599627370496.0, kTwo61 = 2305843009213693952.0;
  std::mt19937_64 random(11);
  // Keeps the random magnitudes below 2^62, while the low end of 2^-40 gives tiny values that must
  // floor to 0 or -1.
  std::uniform_real_distribution<double> exponent(-40.0, 61.9);
  std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 0.999999, -0.999999, 1e-300, -1e-300,
                                kTwo52 - 0.5, -kTwo52 + 0.5, kTwo52 + 2.0, -kTwo52 - 2.0, kTwo61, -kTwo61};
  for (int i = 0; i < 100000; ++i) values.push_back((i % 2 ? 1.0 : -1.0) * std::pow(2.0, exponent(random)));
  // The floor of a double is itself a double, so converting the integer back loses nothing and the
  // comparison is exact.
  for (double value : values) EXPECT_EQ(double(floorToInt(value)), std::floor(value)) << value;
}

TEST(WholeFloor, MatchesFloorOnRandomValues) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> near(-5e6, 5e6);
  std::uniform_real_distribution<double> exponent(-40.0, 70.0);
  // Half the values are dense around zero, where fractions matter; the others spread over
  // magnitudes up to 2^70, far beyond the last fraction.
  for (int i = 0; i < 100000; ++i) {
    expectSameFloor(near(random));
    double wide = std::pow(2.0, exponent(random));
    expectSameFloor(i % 2 ? wide : -wide);
  }
}

}  // namespace
}  // namespace gpu
