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

// The greatest stored depth in `rect`, eight wide rows at a time with SSE2.
uint32_t highestStored(const TargetView& target, const PixelRect& rect) {
  uint32_t value = 0;
#if defined(__x86_64__)
  if (rect.x1 - rect.x0 == 8) {
    // Unsigned 16-bit max from SSE2: a + (b - a, saturated at 0).
    auto max = [](__m128i a, __m128i b) { return _mm_adds_epu16(a, _mm_subs_epu16(b, a)); };
    __m128i high = _mm_setzero_si128();
    for (int y = rect.y0; y < rect.y1; ++y) {
      high = max(high, _mm_loadu_si128(reinterpret_cast<const __m128i*>(target.depthRow(y) + rect.x0)));
    }
    high = max(high, _mm_srli_si128(high, 8));
    high = max(high, _mm_srli_si128(high, 4));
    high = max(high, _mm_srli_si128(high, 2));
    return static_cast<uint32_t>(_mm_extract_epi16(high, 0));
  }
#endif
  for (int y = rect.y0; y < rect.y1; ++y) {
    const uint16_t* depths = target.depthRow(y);
    for (int x = rect.x0; x < rect.x1; ++x) value = std::max<uint32_t>(value, depths[x]);
  }
  return value;
}

static_assert(kTileSize / TileDepthBounds::kBlock == 8, "a tile's blocks are the 64 bits of a mask");

// Bit row * 8 + column for each 8 x 8 block of `tile` that `rect` (inside
// it, not empty) overlaps.
uint64_t blocksUnder(const PixelRect& tile, const PixelRect& rect) {
  constexpr int kBlock = TileDepthBounds::kBlock;
  int c0 = (rect.x0 - tile.x0) / kBlock, c1 = (rect.x1 - 1 - tile.x0) / kBlock;
  int r0 = (rect.y0 - tile.y0) / kBlock, r1 = (rect.y1 - 1 - tile.y0) / kBlock;
  uint64_t columns = ((uint64_t(2) << c1) - 1) & ~((uint64_t(1) << c0) - 1), blocks = 0;
  for (int row = r0; row <= r1; ++row) blocks |= columns << (row * 8);
  return blocks;
}

// Bit i for each of the 64 values that is `limit` or more (limit >= 1).
uint64_t valuesAtLeast(const uint16_t* values, uint32_t limit) {
  uint64_t bits = 0;
#if defined(__x86_64__)
  // value >= limit exactly when value - (limit - 1), saturated at 0, is not
  // 0; sixteen values a step, their 16-bit results packed to bytes.
  const __m128i below = _mm_set1_epi16(static_cast<short>(limit - 1)), zero = _mm_setzero_si128();
  for (int i = 0; i < 64; i += 16) {
    __m128i low = _mm_subs_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i)), below);
    __m128i high = _mm_subs_epu16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i + 8)), below);
    __m128i under = _mm_packs_epi16(_mm_cmpeq_epi16(low, zero), _mm_cmpeq_epi16(high, zero));
    bits |= uint64_t(~_mm_movemask_epi8(under) & 0xffff) << i;
  }
#else
  for (int i = 0; i < 64; ++i) bits |= uint64_t(values[i] >= limit) << i;
#endif
  return bits;
}

}  // namespace

void TileDepthBounds::begin(const PixelRect& tile) {
  tile_ = tile;
  known_ = exact_ = 0;
}

bool TileDepthBounds::following(const TargetView& target) const {
  return target.depth == depth_ && target.depthPitch == pitch_ && target.width == width_ && target.height == height_;
}

void TileDepthBounds::follow(const TargetView& target) {
  if (following(target)) return;
  depth_ = target.depth;
  pitch_ = target.depthPitch;
  width_ = target.width;
  height_ = target.height;
  known_ = exact_ = 0;
}

PixelRect TileDepthBounds::block(int bit) const {
  int x = tile_.x0 + (bit % kBlocks) * kBlock, y = tile_.y0 + (bit / kBlocks) * kBlock;
  return PixelRect{x, y, x + kBlock, y + kBlock}.intersect({0, 0, width_, height_});
}

void TileDepthBounds::written(const TargetView& target, const PixelRect& rect, bool lowered) {
  if (!following(target)) {
    known_ = exact_ = 0;
    return;
  }
  PixelRect part = rect.intersect(tile_);
  if (part.empty()) return;
  uint64_t blocks = blocksUnder(tile_, part);
  exact_ &= ~blocks;
  if (!lowered) known_ &= ~blocks;
}

// The greatest depth of a block, read from the buffer.
uint32_t TileDepthBounds::measure(const TargetView& target, int bit) {
  uint32_t value = highestStored(target, block(bit));
  highest_[bit] = static_cast<uint16_t>(value);
  known_ |= uint64_t(1) << bit;
  exact_ |= uint64_t(1) << bit;
  return value;
}

bool TileDepthBounds::anyAtLeast(const TargetView& target, const PixelRect& rect, uint32_t limit) {
  follow(target);
  uint64_t under = blocksUnder(tile_, rect);
  for (uint64_t unknown = under & ~known_; unknown != 0; unknown &= unknown - 1) {
    measure(target, __builtin_ctzll(unknown));
  }
  // Most parts end here: no block under them reaches the limit.
  for (uint64_t reach = valuesAtLeast(highest_, limit) & under; reach != 0; reach &= reach - 1) {
    int bit = __builtin_ctzll(reach);
    if (!((exact_ >> bit) & 1) && measure(target, bit) < limit) continue;
    // The block reaches the limit: certain when it lies under the part
    // whole, else its pixels under the part decide.
    PixelRect whole = block(bit), part = whole.intersect(rect);
    bool all = part.x0 == whole.x0 && part.y0 == whole.y0 && part.x1 == whole.x1 && part.y1 == whole.y1;
    if (all || anyStoredAtLeast(target, part, limit)) return true;
  }
  return false;
}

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
                const PixelRect& rect, TileDepthBounds& bounds) {
  if (!depth.passLess && !depth.passEqual) return true;  // NEVER
  uint32_t nearest = 0;
  if (!nearestDepth(triangle, rect, &nearest)) return false;
  // Fragments fail where stored < d (LEQUAL, EQUAL), or stored <= d (LESS).
  const uint32_t limit = depth.passEqual ? nearest : nearest + 1;
  return limit > 0 && !bounds.anyAtLeast(target, rect, limit);
}

}  // namespace gpu
