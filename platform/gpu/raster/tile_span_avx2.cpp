// The SIMD path: a triangle's pixels in a tile, eight at a time along each
// row (one AVX2 register of 32-bit lanes), visited by the walks of
// span_walks_avx2.h. Each stage computes exactly what
// the per-pixel path computes (pixel_pipeline.cpp): the same coverage (each
// row's covered interval from the integer edge functions, row_intervals.h),
// the same float operations in the same order, the same 8-bit integer filter
// and blend arithmetic. The stages are one function each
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
#include "gpu/raster/span_kinds.h"
#include "gpu/raster/span_texture_avx2.h"
#include "gpu/raster/span_walks_avx2.h"
#include "gpu/raster/texel_prefetch.h"
#include "gpu/raster/tile_edges.h"
#include "gpu/raster/tile_span.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

namespace {

using avx2::SpanTexture;
using avx2::walkIntervals;
using avx2::walkNarrow;
using avx2::walkPairs;
using avx2::walkWindows;

// ---- Span walk --------------------------------------------------------------

// Eight pixels ready to shade: where they are (eight of one row, or four
// of each of two rows), each lane's x and its row's plane values, and which
// lanes are covered.
struct Block {
  uint32_t* color;
  uint16_t* depth;     // null when depth is not used
  int dx;              // first pixel's x - bounds.x0
  __m256 laneDx;       // each lane's x - bounds.x0
  __m256 z, s, t;      // each lane's planes at its row, x = bounds.x0
  __m256i cover;
  const avx2::TexelRows* rows;  // the row's texel rows when t is the same along it, else null
};

// What a triangle's blocks share. Depth: interpolated, range-checked
// unless depth is clamped; or, for a triangle of one depth (both slopes
// zero, so every pixel's z is the plane's constant exactly), the same
// values for every block, range-checked once for the whole triangle.
struct TriangleConstants {
  bool rangeCheck;
  bool flat;
  __m256i values;  // a flat triangle's quantised depth
  bool magnified;  // at most a column and an eighth of a texel row per pixel along x (sampleTexture)
};

// Depth, texture and blend stages for one block.
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo, bool kTilted>
[[gnu::always_inline]] inline void shadeBlock(const TriangleSetup& triangle, const DrawContext& draw,
                                              const SpanTexture& texture, const TriangleConstants& constants,
                                              const Block& block) {
  __m256 dx = block.laneDx;
  __m256i cover = block.cover;
  // Depth: interpolate, range check, test, write.
  if constexpr (kDepth != DepthKind::kNone) {
    if (constants.flat) {
      if constexpr (kDepth != DepthKind::kRange) {
        cover = avx2::depthTest<kDepth>(draw.depth, constants.values, block.depth, cover);
      }
    } else {
      __m256 z = _mm256_add_ps(block.z, _mm256_mul_ps(_mm256_set1_ps(triangle.z.dx), dx));
      cover = avx2::depthStage<kDepth>(draw.depth, constants.rangeCheck, z, block.depth, cover);
    }
    if (_mm256_testz_si256(cover, cover)) return;
  }
  // Sample the texture at the interpolated coordinates; a row whose t does
  // not change along x has its texel rows worked out once.
  __m256 s = _mm256_add_ps(block.s, _mm256_mul_ps(_mm256_set1_ps(triangle.s.dx), dx));
  avx2::TexelRows rows;
  if (block.rows != nullptr) {
    rows = *block.rows;
  } else {
    __m256 t = _mm256_add_ps(block.t, _mm256_mul_ps(_mm256_set1_ps(triangle.t.dx), dx));
    rows = avx2::texelRows<kLinear, kPowerOfTwo>(texture, t, triangle.texelsInRange);
  }
  avx2::Channels source =
      avx2::sampleTexture<kLinear, kPowerOfTwo, kTilted>(texture, s, rows, triangle.texelsInRange,
                                                         block.rows != nullptr, constants.magnified, cover);
  // Blend and write the covered lanes.
  avx2::writeColors<kBlend>(block.color, source, cover, draw.blend);
}

// A block that reaches past the draw region's right edge works on copies of
// its pixels, so that nothing outside the region is read or written.
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo, bool kTilted>
void shadeTailBlock(const TriangleSetup& triangle, const DrawContext& draw, const SpanTexture& texture,
                    const TriangleConstants& constants, Block block) {
  int count = draw.target.width - (block.dx + triangle.bounds.x0);
  alignas(32) uint32_t colors[8] = {};
  alignas(16) uint16_t depths[8] = {};
  std::memcpy(colors, block.color, count * sizeof(uint32_t));
  if (block.depth != nullptr) std::memcpy(depths, block.depth, count * sizeof(uint16_t));
  Block copy = block;
  copy.color = colors;
  copy.depth = depths;
  shadeBlock<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted>(triangle, draw, texture, constants, copy);
  std::memcpy(block.color, colors, count * sizeof(uint32_t));
  if (block.depth != nullptr) std::memcpy(block.depth, depths, count * sizeof(uint16_t));
}

// Lanes set in `bits` as a vector mask.
inline __m256i laneMask(int bits) {
  __m256i select = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
  return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), select), select);
}

// One triangle's shading in one part of a tile, row by row: each row's
// covered pixels come as blocks of eight with a lane mask (in parts up to
// four pixels wide, as blocks of two rows' four pixels).
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo, bool kTilted>
class RowShader {
 public:
  RowShader(const TriangleSetup& triangle, const DrawContext& draw)
      : triangle_(triangle), draw_(draw), texture_(avx2::spanTexture(draw.texture)) {
    bool rangeCheck = kDepth == DepthKind::kRange || draw.depth.low == 0.0f;  // depth not clamped
    float z = triangle.z.c;
    constants_.rangeCheck = rangeCheck;
    constants_.flat = triangle.z.dx == 0.0f && triangle.z.dy == 0.0f;
    constants_.values = avx2::quantiseDepths(_mm256_set1_ps(z));
    // Coordinates are in 1/256 texels.
    constants_.magnified = std::fabs(triangle.s.dx) <= 256.0f && std::fabs(triangle.t.dx) <= 32.0f;
    flatOutOfRange_ = constants_.flat && rangeCheck && !(z >= draw.depth.low && z <= draw.depth.high);
  }

  // True if depth discards every pixel: a flat triangle outside the range.
  bool discardsAll() const { return kDepth != DepthKind::kNone && flatOutOfRange_; }

  // Starts row y: plane values and row pointers.
  [[gnu::always_inline]] void startRow(int y) {
    int dy = y - triangle_.bounds.y0;
    colorRow_ = draw_.target.colorRow(y);
    depthRow_ = kUsesDepth ? draw_.target.depthRow(y) : nullptr;
    z_ = triangle_.z.rowValue(dy);
    s_ = triangle_.s.rowValue(dy);
    t_ = triangle_.t.rowValue(dy);
    // Every pixel of the row has t = t_ + 0 * dx = t_ exactly.
    if constexpr (!kTilted) {
      rows_ = avx2::texelRows<kLinear, kPowerOfTwo>(texture_, _mm256_set1_ps(t_), triangle_.texelsInRange);
    }
  }

  // Shades the lanes `bits` of the block at x of the current row.
  [[gnu::always_inline]] void shade(int x, int bits) {
    if (x + 8 > draw_.target.width) {
      shadeTailBlock<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted>(triangle_, draw_, texture_, constants_, block(x, bits));
    } else {
      shadeBlock<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted>(triangle_, draw_, texture_, constants_, block(x, bits));
    }
  }

  // Shades pixels x to x + 3 of rows y (lanes 0-3) and y + 1 (lanes 4-7) as
  // one block, on copies of them (each copied with one store and read back
  // with one load of the same size, so the loads take the stored data
  // straight away). Row y + 1 is only read and written when `pairRow` says
  // it is in the part.
  [[gnu::always_inline]] void shadePair(int x, int y, int bits, bool pairRow) {
    int dy = y - triangle_.bounds.y0;
    alignas(32) uint32_t colors[8];
    alignas(16) uint16_t depths[8];
    auto* color0 = reinterpret_cast<__m128i*>(draw_.target.colorRow(y) + x);
    auto* color1 = pairRow ? reinterpret_cast<__m128i*>(draw_.target.colorRow(y + 1) + x) : nullptr;
    __m128i colorBelow = pairRow ? _mm_loadu_si128(color1) : _mm_setzero_si128();
    _mm256_store_si256(reinterpret_cast<__m256i*>(colors), _mm256_set_m128i(colorBelow, _mm_loadu_si128(color0)));
    uint16_t* depth0 = kUsesDepth ? draw_.target.depthRow(y) + x : nullptr;
    uint16_t* depth1 = kUsesDepth && pairRow ? draw_.target.depthRow(y + 1) + x : nullptr;
    if (kUsesDepth) {
      __m128i below = pairRow ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(depth1)) : _mm_setzero_si128();
      __m128i above = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(depth0));
      _mm_store_si128(reinterpret_cast<__m128i*>(depths), _mm_unpacklo_epi64(above, below));
    }
    __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 0, 1, 2, 3);
    Block pair{colors,
               kUsesDepth ? depths : nullptr,
               x - triangle_.bounds.x0,
               _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x - triangle_.bounds.x0), lanes)),
               pairValues(triangle_.z, dy),
               pairValues(triangle_.s, dy),
               pairValues(triangle_.t, dy),
               laneMask(bits),
               nullptr};
    shadeBlock<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted>(triangle_, draw_, texture_, constants_, pair);
    __m256i colorsOut = _mm256_load_si256(reinterpret_cast<const __m256i*>(colors));
    _mm_storeu_si128(color0, _mm256_castsi256_si128(colorsOut));
    if (pairRow) _mm_storeu_si128(color1, _mm256_extracti128_si256(colorsOut, 1));
    if (kUsesDepth) {
      __m128i depthsOut = _mm_load_si128(reinterpret_cast<const __m128i*>(depths));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(depth0), depthsOut);
      if (pairRow) _mm_storel_epi64(reinterpret_cast<__m128i*>(depth1), _mm_unpackhi_epi64(depthsOut, depthsOut));
    }
  }

 private:
  static constexpr bool kUsesDepth = kDepth == DepthKind::kTest || kDepth == DepthKind::kTestLessEqual;

  [[gnu::always_inline]] Block block(int x, int bits) const {
    int dx = x - triangle_.bounds.x0;
    __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    return {colorRow_ + x,
            kUsesDepth ? depthRow_ + x : nullptr,
            dx,
            _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(dx), lanes)),
            _mm256_set1_ps(z_),
            _mm256_set1_ps(s_),
            _mm256_set1_ps(t_),
            laneMask(bits),
            kTilted ? nullptr : &rows_};
  }

  // A plane's values at rows dy (lanes 0-3) and dy + 1 (lanes 4-7).
  [[gnu::always_inline]] static __m256 pairValues(const AttributePlane& plane, int dy) {
    return _mm256_set_m128(_mm_set1_ps(plane.rowValue(dy + 1)), _mm_set1_ps(plane.rowValue(dy)));
  }

  const TriangleSetup& triangle_;
  const DrawContext& draw_;
  SpanTexture texture_;
  TriangleConstants constants_;
  bool flatOutOfRange_;
  avx2::TexelRows rows_;
  uint32_t* colorRow_ = nullptr;
  uint16_t* depthRow_ = nullptr;
  float z_ = 0, s_ = 0, t_ = 0;
};

template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo, bool kTilted>
void walkPart(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges, const PixelRect& rect) {
  RowShader<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted> shader(triangle, draw);
  if (shader.discardsAll()) return;
  int width = rect.x1 - rect.x0;
  int tileRight = std::min((rect.x0 & ~(kTileSize - 1)) + kTileSize, draw.target.width);
  if (width <= 4 && rect.x0 + 4 <= tileRight) {
    walkPairs(edges, rect, shader);
  } else if (width <= 8 && rect.x0 + 8 <= tileRight) {
    walkNarrow(edges, rect, shader);
  } else if (needsRowPrefetch(triangle, draw)) {
    walkIntervals<true>(triangle, draw, edges, rect, shader);
  } else if (width <= 16) {
    walkWindows<2>(draw, edges, rect, shader);
  } else if (width <= 24) {
    walkWindows<3>(draw, edges, rect, shader);
  } else if (width <= 32) {
    walkWindows<4>(draw, edges, rect, shader);
  } else {
    walkIntervals<false>(triangle, draw, edges, rect, shader);
  }
}

// The tile function of a specialisation: a triangle whose t changes along
// x (kTilted) fetches its texels otherwise (sampleTexture).
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo>
struct Spans {
  static void draw(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges,
                   const PixelRect& rect) {
    if (triangle.t.dx == 0.0f) {
      walkPart<kDepth, kBlend, kLinear, kPowerOfTwo, false>(triangle, draw, edges, rect);
    } else {
      walkPart<kDepth, kBlend, kLinear, kPowerOfTwo, true>(triangle, draw, edges, rect);
    }
  }
};

}  // namespace

TileFunction selectSpanFunction(const DrawContext& draw) {
  static const bool kHasAvx2 = __builtin_cpu_supports("avx2");
  return kHasAvx2 ? pickSpans<Spans>(draw) : nullptr;
}

}  // namespace gpu
