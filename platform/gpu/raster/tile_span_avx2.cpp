// The SIMD path: a triangle's pixels in a tile, eight at a time along each
// row (one AVX2 register of 32-bit lanes). Each stage computes exactly what
// the per-pixel path computes (pixel_pipeline.cpp): the same integer edge
// values, the same float operations in the same order, the same 8-bit
// integer filter and blend arithmetic. The stages are one function each
// ([[gnu::always_inline]] keeps them one loop body per specialisation).
//
// Built with -mavx2; everything but selectSpanFunction lives in gpu::avx2
// or an unnamed namespace, so no AVX2 code stands in for a function of the
// other files.
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "gpu/raster/raster_limits.h"
#include "gpu/raster/span_blend_avx2.h"
#include "gpu/raster/span_channels_avx2.h"
#include "gpu/raster/span_depth_avx2.h"
#include "gpu/raster/span_texture_avx2.h"
#include "gpu/raster/texel_prefetch.h"
#include "gpu/raster/tile_edges.h"
#include "gpu/raster/tile_span.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

namespace {

using avx2::BlendKind;
using avx2::DepthKind;
using avx2::SpanTexture;

// ---- Span walk --------------------------------------------------------------

// Eight pixels of one row ready to shade: where they are, the planes at
// their row, and which lanes are covered.
struct Block {
  uint32_t* color;
  uint16_t* depth;     // null when depth is not used
  int dx;              // first pixel's x - bounds.x0
  float z, s, t;       // planes at the block's row, x = bounds.x0
  __m256i cover;
};

// Depth, texture and blend stages for one block.
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo>
[[gnu::always_inline]] inline void shadeBlock(const TriangleSetup& triangle, const DrawContext& draw,
                                              const SpanTexture& texture, bool rangeCheck, const Block& block) {
  __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256 dx = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(block.dx), lane));
  __m256i cover = block.cover;
  // Depth: interpolate, range check, test, write.
  if constexpr (kDepth != DepthKind::kNone) {
    __m256 z = _mm256_add_ps(_mm256_set1_ps(block.z), _mm256_mul_ps(_mm256_set1_ps(triangle.z.dx), dx));
    cover = avx2::depthStage<kDepth>(draw.depth, rangeCheck, z, block.depth, cover);
    if (_mm256_testz_si256(cover, cover)) return;
  }
  // Sample the texture at the interpolated coordinates.
  __m256 s = _mm256_add_ps(_mm256_set1_ps(block.s), _mm256_mul_ps(_mm256_set1_ps(triangle.s.dx), dx));
  __m256 t = _mm256_add_ps(_mm256_set1_ps(block.t), _mm256_mul_ps(_mm256_set1_ps(triangle.t.dx), dx));
  avx2::Channels source = avx2::sampleTexture<kLinear, kPowerOfTwo>(texture, s, t, triangle.texelsInRange);
  // Blend and write the covered lanes.
  avx2::writeColors<kBlend>(block.color, source, cover, draw.blend);
}

// A block that reaches past the draw region's right edge works on copies of
// its pixels, so that nothing outside the region is read or written.
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo>
void shadeTailBlock(const TriangleSetup& triangle, const DrawContext& draw, const SpanTexture& texture,
                    bool rangeCheck, Block block) {
  int count = draw.target.width - (block.dx + triangle.bounds.x0);
  alignas(32) uint32_t color[8] = {};
  alignas(16) uint16_t depth[8] = {};
  std::memcpy(color, block.color, count * sizeof(uint32_t));
  if (block.depth != nullptr) std::memcpy(depth, block.depth, count * sizeof(uint16_t));
  Block copy = block;
  copy.color = color;
  copy.depth = depth;
  shadeBlock<kDepth, kBlend, kLinear, kPowerOfTwo>(triangle, draw, texture, rangeCheck, copy);
  std::memcpy(block.color, color, count * sizeof(uint32_t));
  if (block.depth != nullptr) std::memcpy(block.depth, depth, count * sizeof(uint16_t));
}

// Lanes set in `bits` as a vector mask.
inline __m256i laneMask(int bits) {
  __m256i select = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
  return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), select), select);
}

// Where each edge crosses a row, so that a row's blocks start at its first
// covered pixel instead of at the bounding box. On row y (dy rows below the
// origin) an edge with a != 0 crosses at origin x + q, q = q0 + dq * dy;
// pixels right of it are inside when a > 0, left of it when a < 0. The
// bounds are widened by kSlack pixels against rounding: they only choose
// which blocks to visit, the exact integer test decides coverage.
struct RowSpans {
  static constexpr double kSlack = 1.0 / 1024;
  double q0[3], dq[3];
  int sign[3];  // +1: lower bound, -1: upper bound, 0: none (constant edge)

  explicit RowSpans(const TileEdges& edges) {
    for (int i = 0; i < 3; ++i) {
      sign[i] = edges.a[i] > 0 ? 1 : edges.a[i] < 0 ? -1 : 0;
      double inverse = sign[i] != 0 ? -1.0 / edges.a[i] : 0.0;
      q0[i] = edges.c[i] * inverse;
      dq[i] = edges.b[i] * inverse;
    }
  }

  // The pixels [x0, x1) of row dy worth visiting within [left, right).
  [[gnu::always_inline]] void bounds(const TileEdges& edges, int dy, int left, int right, int* x0, int* x1) const {
    for (int i = 0; i < 3; ++i) {
      if (sign[i] == 0) {
        // Horizontal (or constant) edge: the whole row is in or out.
        if (int64_t(edges.c[i]) + int64_t(edges.b[i]) * dy < 0) right = left;
        continue;
      }
      double q = q0[i] + dq[i] * dy;
      // Keep q within the row's range before converting it to an integer.
      double low = left - edges.originX - 1.0, high = right - edges.originX + 1.0;
      q = q < low ? low : q > high ? high : q;
      if (sign[i] > 0) {
        left = std::max(left, edges.originX + static_cast<int>(std::ceil(q - kSlack)));
      } else {
        right = std::min(right, edges.originX + static_cast<int>(std::floor(q + kSlack)) + 1);
      }
    }
    *x0 = left;
    *x1 = right;
  }
};

// How many rows ahead big triangles prefetch their texels.
constexpr int kPrefetchRows = 3;

template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo>
void drawSpans(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges, const PixelRect& rect) {
  SpanTexture texture = avx2::spanTexture(draw.texture);
  __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i laneStep[3];
  for (int i = 0; i < 3; ++i) laneStep[i] = _mm256_mullo_epi32(_mm256_set1_epi32(edges.a[i]), lane);
  // Edges that hold for the whole part are constant 0: no test needed.
  bool allInside = true;
  for (int i = 0; i < 3; ++i) allInside = allInside && edges.a[i] == 0 && edges.b[i] == 0 && edges.c[i] == 0;
  // Parts no wider than a block are walked one block per row as they are.
  bool narrow = rect.x1 - rect.x0 <= 8;
  RowSpans spans(edges);
  bool rangeCheck = draw.depth.low == 0.0f;  // depth not clamped
  bool rowPrefetch = needsRowPrefetch(triangle, draw);
  // Blocks stay inside the tile (other threads own its neighbours) and the region.
  int tileLeft = rect.x0 & ~(kTileSize - 1);
  int blockLimit = std::min(tileLeft + kTileSize, draw.target.width);
  bool usesDepth = kDepth == DepthKind::kTest || kDepth == DepthKind::kTestLessEqual;
  for (int y = rect.y0; y < rect.y1; ++y) {
    // Row set-up: the span worth visiting, texels for a later row, plane
    // values, row pointers.
    int dyEdges = y - edges.originY;
    int x0 = rect.x0, x1 = rect.x1;
    if (!narrow) spans.bounds(edges, dyEdges, rect.x0, rect.x1, &x0, &x1);
    if (rowPrefetch && y + kPrefetchRows < rect.y1) {
      int ahead0, ahead1;
      spans.bounds(edges, dyEdges + kPrefetchRows, rect.x0, rect.x1, &ahead0, &ahead1);
      if (ahead0 < ahead1) prefetchTexelRow(triangle, draw, y + kPrefetchRows, ahead0, ahead1);
    }
    if (x0 >= x1) continue;
    int dy = y - triangle.bounds.y0;
    float zRow = triangle.z.rowValue(dy), sRow = triangle.s.rowValue(dy), tRow = triangle.t.rowValue(dy);
    uint32_t* colorRow = draw.target.colorRow(y);
    uint16_t* depthRow = usesDepth ? draw.target.depthRow(y) : nullptr;
    int32_t rowEdge[3];
    for (int i = 0; i < 3; ++i) rowEdge[i] = static_cast<int32_t>(edges.c[i] + int64_t(edges.b[i]) * dyEdges);
    // Edge walk: eight pixels at a time from the span's first pixel; the
    // last block moves left to stay in the tile, masking pixels done.
    for (int x = x0; x < x1; x += 8) {
      int start = x + 8 > blockLimit ? std::max(blockLimit - 8, tileLeft) : x;
      int bits = (0xff << (x - start)) & 0xff;
      if (start + 8 > x1) bits &= 0xff >> (start + 8 - x1);
      if (!allInside) {
        __m256i outside = _mm256_setzero_si256();
        for (int i = 0; i < 3; ++i) {
          int32_t first = rowEdge[i] + edges.a[i] * (start - edges.originX);
          outside = _mm256_or_si256(outside, _mm256_add_epi32(_mm256_set1_epi32(first), laneStep[i]));
        }
        bits &= ~_mm256_movemask_ps(_mm256_castsi256_ps(outside));
        if (bits == 0) continue;
      }
      Block block{colorRow + start, usesDepth ? depthRow + start : nullptr, start - triangle.bounds.x0,
                  zRow, sRow, tRow, laneMask(bits)};
      if (start + 8 > draw.target.width) {
        shadeTailBlock<kDepth, kBlend, kLinear, kPowerOfTwo>(triangle, draw, texture, rangeCheck, block);
      } else {
        shadeBlock<kDepth, kBlend, kLinear, kPowerOfTwo>(triangle, draw, texture, rangeCheck, block);
      }
    }
  }
}

// ---- Choosing a specialisation ----------------------------------------------

template <DepthKind kDepth, BlendKind kBlend, bool kLinear>
TileFunction pickSize(bool powerOfTwo) {
  return powerOfTwo ? drawSpans<kDepth, kBlend, kLinear, true> : drawSpans<kDepth, kBlend, kLinear, false>;
}

template <DepthKind kDepth, BlendKind kBlend>
TileFunction pickFilter(const TextureView& texture) {
  return texture.linear ? pickSize<kDepth, kBlend, true>(texture.powerOfTwo)
                        : pickSize<kDepth, kBlend, false>(texture.powerOfTwo);
}

template <DepthKind kDepth>
TileFunction pickBlend(const DrawContext& draw) {
  if (!draw.blend.enable) return pickFilter<kDepth, BlendKind::kOff>(draw.texture);
  if (draw.blend.isSourceAlphaOver()) return pickFilter<kDepth, BlendKind::kSourceAlphaOver>(draw.texture);
  return pickFilter<kDepth, BlendKind::kGeneral>(draw.texture);
}

}  // namespace

TileFunction selectSpanFunction(const DrawContext& draw) {
  static const bool kHasAvx2 = __builtin_cpu_supports("avx2");
  if (!kHasAvx2) return nullptr;
  const DepthSettings& depth = draw.depth;
  switch (depthMode(depth)) {
    case DepthMode::kNone: return pickBlend<DepthKind::kNone>(draw);
    case DepthMode::kRange: return pickBlend<DepthKind::kRange>(draw);
    default:
      if (depth.passLess && depth.passEqual && !depth.passGreater) return pickBlend<DepthKind::kTestLessEqual>(draw);
      return pickBlend<DepthKind::kTest>(draw);
  }
}

}  // namespace gpu
