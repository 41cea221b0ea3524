#include "gpu/raster/texel_prefetch.h"

#include <algorithm>

#include "gpu/raster/raster_limits.h"

namespace gpu {

namespace {

// Triangles whose texel footprint is larger than this on a side are
// prefetched row by row while they are drawn (prefetchTexelRow) instead.
constexpr int kMaxPrefetchSide = 48;
constexpr int kTexelsPerLine = 16;  // 64-byte cache lines of 4-byte texels
// Rows of a big triangle reaching further than this in one pixel row
// (minified far) are not prefetched.
constexpr int kMaxRowSpan = 256;

bool smallFootprint(const PixelRect& footprint) {
  return footprint.x1 - footprint.x0 <= kMaxPrefetchSide && footprint.y1 - footprint.y0 <= kMaxPrefetchSide;
}

// Prefetches texels [x0, x1) of texel row y, wrapped.
void prefetchSpan(const TextureView& texture, int y, int x0, int x1) {
  const uint8_t* row = texture.texels + size_t(y & (texture.height - 1)) * texture.stride;
  int xMask = texture.width - 1;
  for (int x = x0; x < x1 + kTexelsPerLine - 1; x += kTexelsPerLine) {
    int column = (x < x1 ? x : x1 - 1) & xMask;
    __builtin_prefetch(row + size_t(column) * 4);
  }
}

}  // namespace

bool needsRowPrefetch(const TriangleSetup& triangle, const DrawContext& draw) {
  // A row of pixels whose t does not change along x reads its texel rows
  // left to right, which the hardware prefetcher follows by itself.
  return draw.texture.powerOfTwo && !smallFootprint(triangle.texels) && triangle.t.dx != 0.0f;
}

void prefetchTexelRow(const TriangleSetup& triangle, const DrawContext& draw, int y, int x0, int x1) {
  // Texel positions at both ends of the span; coordinates are affine, so
  // the span's texels lie between them.
  int dy = y - triangle.bounds.y0;
  float s0 = triangle.s.rowValue(dy) + triangle.s.dx * float(x0 - triangle.bounds.x0);
  float s1 = triangle.s.rowValue(dy) + triangle.s.dx * float(x1 - 1 - triangle.bounds.x0);
  float t0 = triangle.t.rowValue(dy) + triangle.t.dx * float(x0 - triangle.bounds.x0);
  float t1 = triangle.t.rowValue(dy) + triangle.t.dx * float(x1 - 1 - triangle.bounds.x0);
  auto texel = [](float v) {
    v = v < -kTexelCoordLimit ? -kTexelCoordLimit : v > kTexelCoordLimit ? kTexelCoordLimit : v;
    return static_cast<int>(v) >> 8;
  };
  int sa = texel(s0), sb = texel(s1), ta = texel(t0), tb = texel(t1);
  int left = std::min(sa, sb), right = std::max(sa, sb) + 2;
  int top = std::min(ta, tb), bottom = std::max(ta, tb) + 2;
  if (right - left > kMaxRowSpan || bottom - top > 4) return;
  for (int row = top; row < bottom; ++row) prefetchSpan(draw.texture, row, left, right);
}

void prefetchTexels(const TriangleSetup& triangle, const DrawContext& draw) {
  const PixelRect& footprint = triangle.texels;
  if (!draw.texture.powerOfTwo || !smallFootprint(footprint)) return;
  for (int y = footprint.y0; y < footprint.y1; ++y) prefetchSpan(draw.texture, y, footprint.x0, footprint.x1);
}

}  // namespace gpu
