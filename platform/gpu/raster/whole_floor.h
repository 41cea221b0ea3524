// floor() of a double without a library call: setup and primitive assembly
// run it for every vertex. wholeFloor takes any double and gives the same
// value as std::floor (only a negative zero comes back positive): magnitudes
// of 2^52 and more (and infinities, NaN) are returned as they are, being
// whole already; below that the truncation to int64 is exact. floorToInt,
// for values known to be far inside int64 (snapped positions, clamped texel
// coordinates), skips the range check.
#pragma once

#include <cstdint>

namespace gpu {

inline double wholeFloor(double value) {
  constexpr double kAllWhole = 4503599627370496.0;  // 2^52
  if (!(value < kAllWhole && value > -kAllWhole)) return value;
  double truncated = static_cast<double>(static_cast<int64_t>(value));
  return truncated > value ? truncated - 1.0 : truncated;
}

// floor(value) for |value| < 2^62. Below 2^53 the truncation is exact;
// from there on every double is whole, so truncation changes nothing.
inline int64_t floorToInt(double value) {
  int64_t truncated = static_cast<int64_t>(value);
  return truncated - (static_cast<double>(truncated) > value ? 1 : 0);
}

}  // namespace gpu
