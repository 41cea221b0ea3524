// The covered pixels of a triangle's rows in one part of a tile, row after
// row, in exact integer arithmetic. Each edge holds on a half-line of a row,
// so a row's covered pixels are one interval: no pixel needs its own edge
// test.
//
// For an edge value c + a * i + b * j (i, j the pixel's offsets from the
// origin), with f = floor((c + b * j) / |a|): when a > 0 the edge holds for
// i >= -f, when a < 0 for i <= f. When a = 0 the whole row is in when
// c + b * j >= 0 (kept in f with a divisor of 1). f steps from row to row
// by floor(b / |a|) plus a carry from the remainder, so only the first row
// divides. Always inlined: the SIMD path (built for AVX2) uses it too, and
// no copy of it built that way may stand in for the others'.
#pragma once

#include <algorithm>
#include <cstdint>

#include "gpu/raster/tile_edges.h"

namespace gpu {

class RowIntervals {
 public:
  // Starts at row j = 0, the origin's row.
  [[gnu::always_inline]] explicit RowIntervals(const TileEdges& edges) : originX_(edges.originX) {
    for (int i = 0; i < 3; ++i) {
      sign_[i] = edges.a[i] > 0 ? 1 : edges.a[i] < 0 ? -1 : 0;
      divisor_[i] = sign_[i] != 0 ? (edges.a[i] > 0 ? int64_t(edges.a[i]) : -int64_t(edges.a[i])) : 1;
      divide(edges.c[i], divisor_[i], &quotient_[i], &remainder_[i]);
      divide(edges.b[i], divisor_[i], &stepQuotient_[i], &stepRemainder_[i]);
    }
  }

  // The covered pixels [*x0, *x1) of the current row within [left, right);
  // empty when *x0 >= *x1. Branch-free: each edge gives a lower and an
  // upper limit, the one it does not set far outside the tile.
  [[gnu::always_inline]] void current(int left, int right, int* x0, int* x1) const {
    int64_t low = left, high = right;
    for (int i = 0; i < 3; ++i) {
      int64_t q = quotient_[i];
      int64_t lowLimit = sign_[i] > 0 ? originX_ - q : sign_[i] == 0 && q < 0 ? kFar : -kFar;
      int64_t highLimit = sign_[i] < 0 ? originX_ + q + 1 : kFar;
      low = std::max(low, lowLimit);
      high = std::min(high, highLimit);
    }
    low = std::min(low, int64_t(right));
    *x0 = static_cast<int>(low);
    *x1 = static_cast<int>(std::max(low, high));
  }

  // Moves to the next row down.
  [[gnu::always_inline]] void next() {
    for (int i = 0; i < 3; ++i) {
      remainder_[i] += stepRemainder_[i];
      int64_t carry = remainder_[i] >= divisor_[i] ? 1 : 0;
      remainder_[i] -= carry * divisor_[i];
      quotient_[i] += stepQuotient_[i] + carry;
    }
  }

 private:
  static constexpr int64_t kFar = int64_t(1) << 40;  // beyond any pixel

  // value = divisor * quotient + remainder, 0 <= remainder < divisor (the
  // divisor, |a|, is below 2^24).
  [[gnu::always_inline]] static void divide(int32_t value, int64_t divisor, int64_t* quotient, int64_t* remainder) {
    int32_t d = static_cast<int32_t>(divisor);
    int32_t q = value / d, r = value % d;
    if (r < 0) {
      q -= 1;
      r += d;
    }
    *quotient = q;
    *remainder = r;
  }

  int64_t originX_;
  int sign_[3];
  int64_t divisor_[3], quotient_[3], remainder_[3], stepQuotient_[3], stepRemainder_[3];
};

}  // namespace gpu
