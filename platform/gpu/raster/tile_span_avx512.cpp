// The wide SIMD path: a triangle's pixels in a tile, sixteen at a time
// along each row (one AVX-512 register of 32-bit lanes, a lane mask for the
// covered ones), for CPUs that have AVX-512. Each stage computes exactly
// what the per-pixel path and the eight-pixel path compute: the same
// coverage from the integer edge functions, the same float operations in
// the same order, the same 8-bit integer filter and blend arithmetic. Only
// covered lanes touch memory, so a block may reach past the part, the tile
// or the draw region.
//
// Built with AVX-512; everything but selectWideSpanFunction lives in
// gpu::avx512 or an unnamed namespace, so no AVX-512 code stands in for a
// function of the other files.
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "gpu/raster/raster_limits.h"
#include "gpu/raster/span_kinds.h"
#include "gpu/raster/span_lanes_avx512.h"
#include "gpu/raster/span_texture_avx512.h"
#include "gpu/raster/texel_prefetch.h"
#include "gpu/raster/tile_edges.h"
#include "gpu/raster/tile_span.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

namespace {

using avx512::kLanes;

// How many rows ahead big triangles prefetch their texels.
constexpr int kPrefetchRows = 3;

// One triangle's shading, sixteen pixels of a row at a time.
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo, bool kTilted>
class WideShader {
 public:
  WideShader(const TriangleSetup& triangle, const DrawContext& draw)
      : triangle_(triangle), draw_(draw), texture_(avx512::spanTexture(draw.texture)) {
    rangeCheck_ = kDepth == DepthKind::kRange || draw.depth.low == 0.0f;  // depth not clamped
    float z = triangle.z.c;
    flat_ = triangle.z.dx == 0.0f && triangle.z.dy == 0.0f;
    flatValues_ = avx512::quantiseDepths(_mm512_set1_ps(z));
    flatOutOfRange_ = flat_ && rangeCheck_ && !(z >= draw.depth.low && z <= draw.depth.high);
    // Coordinates are in 1/256 texels: at most a column and a sixteenth
    // of a texel row per pixel along x.
    magnified_ = std::fabs(triangle.s.dx) <= 256.0f && std::fabs(triangle.t.dx) <= 16.0f;
  }

  // True if depth discards every pixel: a flat triangle outside the range.
  bool discardsAll() const { return kDepth != DepthKind::kNone && flatOutOfRange_; }

  // Starts row y: plane values and row pointers.
  [[gnu::always_inline]] void startRow(int y) {
    int dy = y - triangle_.bounds.y0;
    colorRow_ = draw_.target.colorRow(y);
    depthRow_ = kUsesDepth ? draw_.target.depthRow(y) : nullptr;
    z_ = _mm512_set1_ps(triangle_.z.rowValue(dy));
    s_ = _mm512_set1_ps(triangle_.s.rowValue(dy));
    t_ = _mm512_set1_ps(triangle_.t.rowValue(dy));
    // Every pixel of the row has t = t_ + 0 * dx = t_ exactly.
    if constexpr (!kTilted) rows_ = avx512::texelRows<kLinear, kPowerOfTwo>(texture_, t_, triangle_.texelsInRange);
  }

  // Shades the lanes `cover` of the sixteen pixels from x of the current
  // row; `whole`: all sixteen lie in the tile and the draw region.
  [[gnu::always_inline]] void shade(int x, __mmask16 cover, bool whole) {
    int first = x - triangle_.bounds.x0;
    __m512 dx = _mm512_cvtepi32_ps(_mm512_add_epi32(
        _mm512_set1_epi32(first), _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)));
    uint16_t* depth = kUsesDepth ? depthRow_ + x : nullptr;
    if constexpr (kDepth != DepthKind::kNone) {
      if (flat_) {
        if constexpr (kDepth != DepthKind::kRange) cover = avx512::depthTest<kDepth>(draw_.depth, flatValues_, depth, whole, cover);
      } else {
        __m512 z = _mm512_add_ps(z_, _mm512_mul_ps(_mm512_set1_ps(triangle_.z.dx), dx));
        cover = avx512::depthStage<kDepth>(draw_.depth, rangeCheck_, z, depth, whole, cover);
      }
      if (cover == 0) return;
    }
    __m512 s = _mm512_add_ps(s_, _mm512_mul_ps(_mm512_set1_ps(triangle_.s.dx), dx));
    avx512::TexelRows rows;
    if constexpr (kTilted) {
      __m512 t = _mm512_add_ps(t_, _mm512_mul_ps(_mm512_set1_ps(triangle_.t.dx), dx));
      rows = avx512::texelRows<kLinear, kPowerOfTwo>(texture_, t, triangle_.texelsInRange);
    } else {
      rows = rows_;
    }
    avx512::Channels source = avx512::sampleTexture<kLinear, kPowerOfTwo, kTilted>(
        texture_, s, rows, triangle_.texelsInRange, magnified_, cover);
    avx512::writeColors<kBlend>(colorRow_ + x, source, cover, draw_.blend);
  }

 private:
  static constexpr bool kUsesDepth = kDepth == DepthKind::kTest || kDepth == DepthKind::kTestLessEqual;

  const TriangleSetup& triangle_;
  const DrawContext& draw_;
  avx512::SpanTexture texture_;
  bool rangeCheck_, flat_, flatOutOfRange_, magnified_;
  __m512i flatValues_;
  avx512::TexelRows rows_;
  uint32_t* colorRow_ = nullptr;
  uint16_t* depthRow_ = nullptr;
  __m512 z_, s_, t_;
};

// The edge functions on the pixels of one row of a part, sixteen at a time
// from the part's left (a part is at most a tile, four registers, wide).
class RowCoverage {
 public:
  // Starts at row y (the prefetch starts below the part: its values wrap
  // like the vector steps instead of overflowing).
  RowCoverage(const TileEdges& edges, const PixelRect& rect, int y) : registers_((rect.x1 - rect.x0 + 15) / 16) {
    __m512i lane = _mm512_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    for (int i = 0; i < 3; ++i) {
      int64_t value = int64_t(edges.c[i]) + int64_t(edges.a[i]) * (rect.x0 - edges.originX) +
                      int64_t(edges.b[i]) * (y - edges.originY);
      auto first = static_cast<int32_t>(static_cast<uint32_t>(value));
      for (int w = 0; w < registers_; ++w) {
        __m512i offsets = _mm512_add_epi32(lane, _mm512_set1_epi32(16 * w));
        value_[w][i] = _mm512_add_epi32(_mm512_set1_epi32(first), _mm512_mullo_epi32(_mm512_set1_epi32(edges.a[i]), offsets));
      }
      step_[i] = _mm512_set1_epi32(edges.b[i]);
    }
  }

  // The pixels of the row it is at where no edge function is negative, bit
  // i for the part's pixel i; then moves to the next row.
  [[gnu::always_inline]] uint64_t next() {
    uint64_t outside = 0;
    for (int w = 0; w < registers_; ++w) {
      __m512i any = _mm512_or_si512(_mm512_or_si512(value_[w][0], value_[w][1]), value_[w][2]);
      outside |= uint64_t(_mm512_movepi32_mask(any)) << (16 * w);
      for (int i = 0; i < 3; ++i) value_[w][i] = _mm512_add_epi32(value_[w][i], step_[i]);
    }
    return ~outside;
  }

 private:
  int registers_;
  __m512i value_[4][3], step_[3];
};

// Shades a row's covered pixels (bit i: pixel tileLeft + i) sixteen at a
// time from the first; a block that would reach past the tile or the draw
// region (`limit`) moves left to end there, masking the pixels done, so
// that its pixels can be read whole. Where even that does not fit, the
// block reads only its covered lanes.
template <class Shader>
[[gnu::always_inline]] inline void shadeRow(uint64_t row, int tileLeft, int limit, Shader& shader) {
  int last = limit - tileLeft - kLanes;  // the rightmost whole block's first pixel, from tileLeft
  for (int start = __builtin_ctzll(row); start < 64 && (row >> start) != 0; start += kLanes) {
    int at = start <= last || last < 0 ? start : last;
    auto bits = __mmask16(((row >> at) & 0xffff) & (0xffffu << (start - at)));
    if (bits != 0) shader.shade(tileLeft + at, bits, at <= last);
  }
}

// Texels of big triangles, fetched kPrefetchRows rows ahead of the row
// being shaded (their texture rows lie a whole stride apart, which the
// hardware prefetcher does not follow).
class RowPrefetch {
 public:
  RowPrefetch(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges, const PixelRect& rect)
      : triangle_(triangle), draw_(draw), rect_(rect), ahead_(edges, rect, rect.y0 + kPrefetchRows) {}

  // Called for every row y of the part in turn; `inside` masks the part.
  [[gnu::always_inline]] void reach(int y, uint64_t inside) {
    uint64_t later = ahead_.next() & inside;
    if (later != 0 && y + kPrefetchRows < rect_.y1) {
      prefetchTexelRow(triangle_, draw_, y + kPrefetchRows, rect_.x0 + __builtin_ctzll(later),
                       rect_.x0 + 64 - __builtin_clzll(later));
    }
  }

 private:
  const TriangleSetup& triangle_;
  const DrawContext& draw_;
  const PixelRect& rect_;
  RowCoverage ahead_;
};

// For triangles that fetch nothing ahead.
struct NoPrefetch {
  void reach(int, uint64_t) {}
};

// Every row's covered pixels, with `prefetch` reaching each row first.
template <class Prefetch, class Shader>
void walkRows(const DrawContext& draw, const TileEdges& edges, const PixelRect& rect, Prefetch& prefetch,
              Shader& shader) {
  int width = rect.x1 - rect.x0;
  uint64_t inside = width == 64 ? ~uint64_t(0) : (uint64_t(1) << width) - 1;
  int tileLeft = rect.x0 & ~(kTileSize - 1);
  int limit = std::min(tileLeft + kTileSize, draw.target.width);
  RowCoverage rows(edges, rect, rect.y0);
  for (int y = rect.y0; y < rect.y1; ++y) {
    prefetch.reach(y, inside);
    uint64_t covered = rows.next() & inside;
    if (covered == 0) continue;
    shader.startRow(y);
    shadeRow(covered << (rect.x0 - tileLeft), tileLeft, limit, shader);
  }
}

template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo, bool kTilted>
void walkPart(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges, const PixelRect& rect) {
  WideShader<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted> shader(triangle, draw);
  if (shader.discardsAll()) return;
  if (needsRowPrefetch(triangle, draw)) {
    RowPrefetch prefetch(triangle, draw, edges, rect);
    walkRows(draw, edges, rect, prefetch, shader);
  } else {
    NoPrefetch none;
    walkRows(draw, edges, rect, none, shader);
  }
}

// The tile function of a specialisation: a triangle whose t changes along
// x (kTilted) fetches its texels otherwise (avx512::sampleTexture).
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

// GPU_SPAN_LANES=8 in the environment keeps the eight-pixel path.
bool wideLanesWanted() {
  const char* value = std::getenv("GPU_SPAN_LANES");
  return value == nullptr || std::atoi(value) != 8;
}

}  // namespace

TileFunction selectWideSpanFunction(const DrawContext& draw) {
  static const bool kHasAvx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                                 __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl") &&
                                 wideLanesWanted();
  return kHasAvx512 ? pickSpans<Spans>(draw) : nullptr;
}

}  // namespace gpu
