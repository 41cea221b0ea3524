#include "gpu/raster/hidden_parts.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace gpu {

namespace {

// True when some stored depth in `rect` is `limit` or more (limit >= 1).
bool anyStoredAtLeastPlain(const TargetView& target, const PixelRect& rect, uint32_t limit) {
  for (int y = rect.y0; y < rect.y1; ++y) {
    const uint16_t* row = target.depthRow(y);
    uint32_t highest = 0;
    for (int x = rect.x0; x < rect.x1; ++x) highest = std::max<uint32_t>(highest, row[x]);
    if (highest >= limit) return true;
  }
  return false;
}

#if defined(__x86_64__)
// The same, sixteen values at a time for CPUs with AVX2 (most parts are
// scanned whole: they are hidden): value >= limit exactly when
// value - (limit - 1), saturated at 0, is not 0.
[[gnu::target("avx2")]] bool anyStoredAtLeastAvx2(const TargetView& target, const PixelRect& rect, uint32_t limit) {
  const __m256i below = _mm256_set1_epi16(static_cast<short>(limit - 1));
  const int width = rect.x1 - rect.x0;
  for (int y = rect.y0; y < rect.y1; ++y) {
    const uint16_t* row = target.depthRow(y) + rect.x0;
    __m256i over = _mm256_setzero_si256();
    int x = 0;
    for (; x + 16 <= width; x += 16) {
      over = _mm256_or_si256(over,
                             _mm256_subs_epu16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(row + x)), below));
    }
    if (!_mm256_testz_si256(over, over)) return true;
    for (; x < width; ++x) {
      if (row[x] >= limit) return true;
    }
  }
  return false;
}

bool anyStoredAtLeast(const TargetView& target, const PixelRect& rect, uint32_t limit) {
  static const bool kHasAvx2 = __builtin_cpu_supports("avx2");
  return kHasAvx2 ? anyStoredAtLeastAvx2(target, rect, limit) : anyStoredAtLeastPlain(target, rect, limit);
}
#else
bool anyStoredAtLeast(const TargetView& target, const PixelRect& rect, uint32_t limit) {
  return anyStoredAtLeastPlain(target, rect, limit);
}
#endif

}  // namespace

bool nearestDepth(const TriangleSetup& triangle, const PixelRect& rect, uint32_t* out) {
  const AttributePlane& z = triangle.z;
  if (!std::isfinite(z.c) || !std::isfinite(z.dx) || !std::isfinite(z.dy)) return false;
  // A plane is lowest at a corner of the rectangle of pixels.
  double low = INFINITY, size = 0;
  for (int y : {rect.y0, rect.y1 - 1}) {
    for (int x : {rect.x0, rect.x1 - 1}) {
      const double row = double(z.dy) * (y - triangle.bounds.y0), column = double(z.dx) * (x - triangle.bounds.x0);
      low = std::min(low, z.c + row + column);
      size = std::max(size, std::fabs(z.c) + std::fabs(row) + std::fabs(column));
    }
  }
  // A fragment's z takes four float roundings, each within 2^-24 of the
  // size of the terms; quantising (in float) within 0.01 of a step more.
  low -= size * 0x1p-21;
  const double clamped = std::min(std::max(low, 0.0), 1.0);
  *out = static_cast<uint32_t>(std::max(0.0, std::floor(clamped * 65535.0 + 0.5 - 0.01)));
  return true;
}

bool partHidden(const TriangleSetup& triangle, const DepthSettings& depth, const TargetView& target,
                const PixelRect& rect) {
  if (!depth.passLess && !depth.passEqual) return true;  // NEVER
  uint32_t nearest = 0;
  if (!nearestDepth(triangle, rect, &nearest)) return false;
  // Fragments fail where stored < d (LEQUAL, EQUAL), or stored <= d (LESS).
  const uint32_t limit = depth.passEqual ? nearest : nearest + 1;
  return limit > 0 && !anyStoredAtLeast(target, rect, limit);
}

}  // namespace gpu
