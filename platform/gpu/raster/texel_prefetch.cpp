#include "gpu/raster/texel_prefetch.h"

#include <algorithm>
#include <cstdint>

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
  if ((x0 & ~xMask) == ((x1 - 1) & ~xMask)) {
    // No wrap inside the span: one prefetch per cache line it touches.
    uintptr_t first = reinterpret_cast<uintptr_t>(row + size_t(x0 & xMask) * 4) & ~uintptr_t(63);
    uintptr_t last = reinterpret_cast<uintptr_t>(row + size_t((x1 - 1) & xMask) * 4);
    for (uintptr_t line = first; line <= last; line += 64) __builtin_prefetch(reinterpret_cast<const void*>(line));
    return;
  }
  for (int x = x0; x < x1 + kTexelsPerLine - 1; x += kTexelsPerLine) {
    int column = (x < x1 ? x : x1 - 1) & xMask;
    __builtin_prefetch(row + size_t(column) * 4);
  }
}

// Texel of a coordinate in 1/256 texel units, clamped as sampling clamps.
int texelOf(float value) {
  value = value < -kTexelCoordLimit ? -kTexelCoordLimit : value > kTexelCoordLimit ? kTexelCoordLimit : value;
  return static_cast<int>(value) >> 8;
}

// Texels the pixels of `part` reach, from the coordinates at its corners
// (the coordinates are affine); the bilinear neighbours are included and
// one texel of margin on each side covers float rounding.
PixelRect partFootprint(const TriangleSetup& triangle, const PixelRect& part) {
  float left = float(part.x0 - triangle.bounds.x0), right = float(part.x1 - 1 - triangle.bounds.x0);
  int top = part.y0 - triangle.bounds.y0, bottom = part.y1 - 1 - triangle.bounds.y0;
  float s[4] = {triangle.s.rowValue(top) + triangle.s.dx * left, triangle.s.rowValue(top) + triangle.s.dx * right,
                triangle.s.rowValue(bottom) + triangle.s.dx * left,
                triangle.s.rowValue(bottom) + triangle.s.dx * right};
  float t[4] = {triangle.t.rowValue(top) + triangle.t.dx * left, triangle.t.rowValue(top) + triangle.t.dx * right,
                triangle.t.rowValue(bottom) + triangle.t.dx * left,
                triangle.t.rowValue(bottom) + triangle.t.dx * right};
  return {texelOf(std::min({s[0], s[1], s[2], s[3]})) - 1, texelOf(std::min({t[0], t[1], t[2], t[3]})) - 1,
          texelOf(std::max({s[0], s[1], s[2], s[3]})) + 3, texelOf(std::max({t[0], t[1], t[2], t[3]})) + 3};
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
  int sa = texelOf(s0), sb = texelOf(s1), ta = texelOf(t0), tb = texelOf(t1);
  int left = std::min(sa, sb), right = std::max(sa, sb) + 2;
  int top = std::min(ta, tb), bottom = std::max(ta, tb) + 2;
  if (right - left > kMaxRowSpan || bottom - top > 4) return;
  for (int row = top; row < bottom; ++row) prefetchSpan(draw.texture, row, left, right);
}

void prefetchTexels(const TriangleSetup& triangle, const DrawContext& draw, const PixelRect& part) {
  if (!draw.texture.powerOfTwo || !smallFootprint(triangle.texels)) return;
  PixelRect footprint = triangle.texels;
  if (part.x0 != triangle.bounds.x0 || part.y0 != triangle.bounds.y0 || part.x1 != triangle.bounds.x1 ||
      part.y1 != triangle.bounds.y1) {
    footprint = footprint.intersect(partFootprint(triangle, part));
  }
  for (int y = footprint.y0; y < footprint.y1; ++y) prefetchSpan(draw.texture, y, footprint.x0, footprint.x1);
}

}  // namespace gpu
