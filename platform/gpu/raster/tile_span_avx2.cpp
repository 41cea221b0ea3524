// The SIMD path: a triangle's pixels in a tile, eight at a time along each
// row (one AVX2 register of 32-bit lanes). Each stage computes exactly what
// the per-pixel path computes (pixel_pipeline.cpp): the same integer edge
// values, the same float operations in the same order, the same 8-bit
// integer filter and blend arithmetic.
//
// Everything here is built with -mavx2 and lives in an unnamed namespace, so
// no AVX2 code can stand in for a function of the other files.
#include <immintrin.h>

#include <cstdint>
#include <cstring>

#include "gpu/raster/raster_limits.h"
#include "gpu/raster/tile_edges.h"
#include "gpu/raster/tile_span.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

namespace {

enum class BlendKind { kOff, kSourceAlphaOver, kGeneral };

// Eight colours as 16-bit channels B, G, R, A: `lo` holds pixels 0, 1, 4, 5
// and `hi` pixels 2, 3, 6, 7 (the order AVX2's unpack instructions give).
struct Color16 {
  __m256i lo, hi;
};

inline Color16 unpackColors(__m256i words) {
  __m256i zero = _mm256_setzero_si256();
  return {_mm256_unpacklo_epi8(words, zero), _mm256_unpackhi_epi8(words, zero)};
}

inline __m256i packColors(const Color16& c) { return _mm256_packus_epi16(c.lo, c.hi); }

// A per-pixel value 0..255 repeated over the pixel's four channels.
inline Color16 spreadPerPixel(__m256i value) {
  __m256i pair = _mm256_or_si256(value, _mm256_slli_epi32(value, 16));
  return {_mm256_unpacklo_epi32(pair, pair), _mm256_unpackhi_epi32(pair, pair)};
}

// lerp8 per 16-bit channel: (a * 256 + (b - a) * f + 128) >> 8. The sum
// stays within 0..65535, so 16-bit wrap-around in between is harmless.
inline __m256i lerp16(__m256i a, __m256i b, __m256i f) {
  __m256i diff = _mm256_mullo_epi16(_mm256_sub_epi16(b, a), f);
  __m256i sum = _mm256_add_epi16(_mm256_slli_epi16(a, 8), _mm256_add_epi16(diff, _mm256_set1_epi16(128)));
  return _mm256_srli_epi16(sum, 8);
}

inline Color16 lerpColors(const Color16& a, const Color16& b, const Color16& f) {
  return {lerp16(a.lo, b.lo, f.lo), lerp16(a.hi, b.hi, f.hi)};
}

// mulUnorm8 per 16-bit channel: ((x * f + 128) * 257) >> 16.
inline __m256i mulUnorm16(__m256i x, __m256i f) {
  __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(x, f), _mm256_set1_epi16(128));
  return _mm256_mulhi_epu16(product, _mm256_set1_epi16(257));
}

// Each pixel's alpha (channel 3) in all four of its channels.
inline __m256i spreadAlpha(__m256i c) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(c, 0xff), 0xff); }

// Colour channels from `color`, the alpha channel from `alpha`.
inline __m256i withAlpha(__m256i color, __m256i alpha) { return _mm256_blend_epi16(color, alpha, 0x88); }

// ---- Texture sampling -------------------------------------------------------

struct SpanTexture {
  const int* texels;
  __m256i stride;       // bytes per row
  __m256i widthMask;    // width - 1 (powers of two)
  __m256i heightMask;
  int width, height;
};

// Texel index taken modulo the size, negative ones included.
template <bool kPowerOfTwo>
inline __m256i wrapIndex(__m256i index, __m256i mask, int size) {
  if constexpr (kPowerOfTwo) {
    return _mm256_and_si256(index, mask);
  } else {
    alignas(32) int32_t lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), index);
    for (int32_t& lane : lanes) {
      lane %= size;
      if (lane < 0) lane += size;
    }
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes));
  }
}

// Clamp to +-2^30 and floor, as the per-pixel path's toFixed.
inline __m256i toFixed(__m256 coordinate) {
  __m256 limit = _mm256_set1_ps(kTexelCoordLimit);
  __m256 clamped = _mm256_min_ps(_mm256_max_ps(coordinate, _mm256_sub_ps(_mm256_setzero_ps(), limit)), limit);
  return _mm256_cvttps_epi32(_mm256_floor_ps(clamped));
}

inline __m256i fetch(const SpanTexture& texture, __m256i x, __m256i rowOffset) {
  return _mm256_i32gather_epi32(texture.texels, _mm256_add_epi32(rowOffset, _mm256_slli_epi32(x, 2)), 1);
}

template <bool kLinear, bool kPowerOfTwo>
inline Color16 sampleTexture(const SpanTexture& texture, __m256 s, __m256 t) {
  __m256i si = toFixed(s), ti = toFixed(t);
  if constexpr (!kLinear) {
    // Nearest: texel (si + 128) >> 8.
    __m256i half = _mm256_set1_epi32(128);
    __m256i x = wrapIndex<kPowerOfTwo>(_mm256_srai_epi32(_mm256_add_epi32(si, half), 8), texture.widthMask,
                                       texture.width);
    __m256i y = wrapIndex<kPowerOfTwo>(_mm256_srai_epi32(_mm256_add_epi32(ti, half), 8), texture.heightMask,
                                       texture.height);
    return unpackColors(fetch(texture, x, _mm256_mullo_epi32(y, texture.stride)));
  } else {
    // Linear: the 2 x 2 texels from (si >> 8, ti >> 8), weights from the low bytes.
    __m256i one = _mm256_set1_epi32(1), low = _mm256_set1_epi32(255);
    __m256i x0 = _mm256_srai_epi32(si, 8), y0 = _mm256_srai_epi32(ti, 8);
    __m256i x1 = wrapIndex<kPowerOfTwo>(_mm256_add_epi32(x0, one), texture.widthMask, texture.width);
    __m256i y1 = wrapIndex<kPowerOfTwo>(_mm256_add_epi32(y0, one), texture.heightMask, texture.height);
    x0 = wrapIndex<kPowerOfTwo>(x0, texture.widthMask, texture.width);
    y0 = wrapIndex<kPowerOfTwo>(y0, texture.heightMask, texture.height);
    __m256i row0 = _mm256_mullo_epi32(y0, texture.stride), row1 = _mm256_mullo_epi32(y1, texture.stride);
    Color16 t00 = unpackColors(fetch(texture, x0, row0)), t10 = unpackColors(fetch(texture, x1, row0));
    Color16 t01 = unpackColors(fetch(texture, x0, row1)), t11 = unpackColors(fetch(texture, x1, row1));
    Color16 fx = spreadPerPixel(_mm256_and_si256(si, low)), fy = spreadPerPixel(_mm256_and_si256(ti, low));
    return lerpColors(lerpColors(t00, t10, fx), lerpColors(t01, t11, fx), fy);
  }
}

// ---- Blending ---------------------------------------------------------------

// The framework's blending: s * a + d * (1 - a) for colour, a * a for alpha.
inline __m256i blendOver(__m256i s, __m256i d) {
  __m256i alpha = spreadAlpha(s);
  __m256i inverse = withAlpha(_mm256_sub_epi16(_mm256_set1_epi16(255), alpha), _mm256_setzero_si256());
  return _mm256_add_epi16(mulUnorm16(s, alpha), mulUnorm16(d, inverse));
}

inline __m256i blendFactor(uint16_t factor, __m256i s, __m256i d) {
  __m256i full = _mm256_set1_epi16(255);
  switch (factor) {
    case GPU_ONE: return full;
    case GPU_SRC_COLOR: return s;
    case GPU_ONE_MINUS_SRC_COLOR: return _mm256_sub_epi16(full, s);
    case GPU_SRC_ALPHA: return spreadAlpha(s);
    case GPU_ONE_MINUS_SRC_ALPHA: return _mm256_sub_epi16(full, spreadAlpha(s));
    case GPU_DST_ALPHA: return spreadAlpha(d);
    case GPU_ONE_MINUS_DST_ALPHA: return _mm256_sub_epi16(full, spreadAlpha(d));
    case GPU_DST_COLOR: return d;
    case GPU_ONE_MINUS_DST_COLOR: return _mm256_sub_epi16(full, d);
    default: return _mm256_setzero_si256();
  }
}

inline __m256i blendEquation(uint16_t equation, __m256i s, __m256i d, __m256i sTerm, __m256i dTerm) {
  switch (equation) {
    case GPU_FUNC_SUBTRACT: return _mm256_subs_epu16(sTerm, dTerm);
    case GPU_FUNC_REVERSE_SUBTRACT: return _mm256_subs_epu16(dTerm, sTerm);
    case GPU_MIN: return _mm256_min_epu16(s, d);
    case GPU_MAX: return _mm256_max_epu16(s, d);
    default: return _mm256_min_epu16(_mm256_add_epi16(sTerm, dTerm), _mm256_set1_epi16(255));
  }
}

// Any factors and equations (resolved, so every value is known).
inline __m256i blendGeneral(const BlendSettings& blend, __m256i s, __m256i d) {
  __m256i fs = withAlpha(blendFactor(blend.sourceColor, s, d), blendFactor(blend.sourceAlpha, s, d));
  __m256i fd = withAlpha(blendFactor(blend.destinationColor, s, d), blendFactor(blend.destinationAlpha, s, d));
  __m256i sTerm = mulUnorm16(s, fs), dTerm = mulUnorm16(d, fd);
  return withAlpha(blendEquation(blend.equationColor, s, d, sTerm, dTerm),
                   blendEquation(blend.equationAlpha, s, d, sTerm, dTerm));
}

template <BlendKind kBlend>
inline void writeColors(uint32_t* pixels, const Color16& source, __m256i cover, const BlendSettings& blend) {
  auto* address = reinterpret_cast<__m256i*>(pixels);
  if constexpr (kBlend == BlendKind::kOff) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(pixels), cover, packColors(source));
  } else {
    __m256i old = _mm256_loadu_si256(address);
    Color16 d = unpackColors(old);
    Color16 out;
    if constexpr (kBlend == BlendKind::kSourceAlphaOver) {
      out = {blendOver(source.lo, d.lo), blendOver(source.hi, d.hi)};
    } else {
      out = {blendGeneral(blend, source.lo, d.lo), blendGeneral(blend, source.hi, d.hi)};
    }
    _mm256_storeu_si256(address, _mm256_blendv_epi8(old, packColors(out), cover));
  }
}

// ---- Depth ------------------------------------------------------------------

// Range check, test and write for eight fragments; returns the lanes that
// pass. `cover` are the covered lanes.
template <DepthMode kMode>
inline __m256i depthStage(const DepthSettings& depth, __m256 z, uint16_t* stored, __m256i cover) {
  if constexpr (kMode == DepthMode::kNone) return cover;
  __m256 inRange = _mm256_and_ps(_mm256_cmp_ps(z, _mm256_set1_ps(depth.low), _CMP_GE_OQ),
                                 _mm256_cmp_ps(z, _mm256_set1_ps(depth.high), _CMP_LE_OQ));
  cover = _mm256_and_si256(cover, _mm256_castps_si256(inRange));
  if constexpr (kMode == DepthMode::kTest) {
    __m256 clamped = _mm256_min_ps(_mm256_max_ps(z, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
    __m256i d = _mm256_cvttps_epi32(
        _mm256_add_ps(_mm256_mul_ps(clamped, _mm256_set1_ps(65535.0f)), _mm256_set1_ps(0.5f)));
    __m256i old = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(stored)));
    __m256i less = _mm256_cmpgt_epi32(old, d), greater = _mm256_cmpgt_epi32(d, old);
    __m256i equal = _mm256_cmpeq_epi32(d, old);
    __m256i pass = _mm256_or_si256(
        _mm256_and_si256(less, _mm256_set1_epi32(depth.passLess ? -1 : 0)),
        _mm256_or_si256(_mm256_and_si256(equal, _mm256_set1_epi32(depth.passEqual ? -1 : 0)),
                        _mm256_and_si256(greater, _mm256_set1_epi32(depth.passGreater ? -1 : 0))));
    cover = _mm256_and_si256(cover, pass);
    if (depth.write && !_mm256_testz_si256(cover, cover)) {
      __m256i merged = _mm256_blendv_epi8(old, d, cover);
      __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(merged, merged), 0x08);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(stored), _mm256_castsi256_si128(packed));
    }
  }
  return cover;
}

// ---- Span walk --------------------------------------------------------------

// Per-triangle values the blocks of a row share.
struct RowState {
  int y;
  float z, s, t;       // planes at the row, x = bounds.x0
  uint32_t* color;     // row start in the colour buffer
  uint16_t* depth;     // row start in the depth buffer (null when unused)
};

// Depth, texture and blend stages for the eight pixels from x whose lanes
// are set in `cover`; `color` and `depth` point at pixel x.
template <DepthMode kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo>
inline void shadeBlock(const TriangleSetup& triangle, const DrawContext& draw, const SpanTexture& texture,
                       const RowState& row, int x, __m256i cover, uint32_t* color, uint16_t* depth) {
  __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256 dx = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x - triangle.bounds.x0), lane));
  // Depth: interpolate, range check, test, write.
  if constexpr (kDepth != DepthMode::kNone) {
    __m256 z = _mm256_add_ps(_mm256_set1_ps(row.z), _mm256_mul_ps(_mm256_set1_ps(triangle.z.dx), dx));
    cover = depthStage<kDepth>(draw.depth, z, depth, cover);
    if (_mm256_testz_si256(cover, cover)) return;
  }
  // Sample the texture at the interpolated coordinates.
  __m256 s = _mm256_add_ps(_mm256_set1_ps(row.s), _mm256_mul_ps(_mm256_set1_ps(triangle.s.dx), dx));
  __m256 t = _mm256_add_ps(_mm256_set1_ps(row.t), _mm256_mul_ps(_mm256_set1_ps(triangle.t.dx), dx));
  Color16 source = sampleTexture<kLinear, kPowerOfTwo>(texture, s, t);
  // Blend and write the covered lanes.
  writeColors<kBlend>(color, source, cover, draw.blend);
}

// A block that reaches past the draw region's right edge works on copies of
// its pixels, so that nothing outside the region is read or written.
template <DepthMode kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo>
void shadeTailBlock(const TriangleSetup& triangle, const DrawContext& draw, const SpanTexture& texture,
                    const RowState& row, int x, __m256i cover) {
  int count = draw.target.width - x;
  alignas(32) uint32_t color[8] = {};
  alignas(16) uint16_t depth[8] = {};
  std::memcpy(color, row.color + x, count * sizeof(uint32_t));
  if (row.depth != nullptr) std::memcpy(depth, row.depth + x, count * sizeof(uint16_t));
  shadeBlock<kDepth, kBlend, kLinear, kPowerOfTwo>(triangle, draw, texture, row, x, cover, color, depth);
  std::memcpy(row.color + x, color, count * sizeof(uint32_t));
  if (row.depth != nullptr) std::memcpy(row.depth + x, depth, count * sizeof(uint16_t));
}

// Lanes set in `bits` as a vector mask.
inline __m256i laneMask(int bits) {
  __m256i select = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
  return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), select), select);
}

template <DepthMode kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo>
void drawSpans(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges, const PixelRect& rect) {
  const TextureView& view = draw.texture;
  SpanTexture texture{reinterpret_cast<const int*>(view.texels), _mm256_set1_epi32(int(view.stride)),
                      _mm256_set1_epi32(view.width - 1), _mm256_set1_epi32(view.height - 1), view.width,
                      view.height};
  __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i laneStep[3], blockStep[3];
  for (int i = 0; i < 3; ++i) {
    laneStep[i] = _mm256_mullo_epi32(_mm256_set1_epi32(edges.a[i]), lane);
    blockStep[i] = _mm256_set1_epi32(edges.a[i] * 8);
  }
  bool usesDepth = kDepth == DepthMode::kTest;
  for (int y = rect.y0; y < rect.y1; ++y) {
    // Row set-up: edge values at the first block, plane values, row pointers.
    int dy = y - triangle.bounds.y0;
    RowState row{y, triangle.z.rowValue(dy), triangle.s.rowValue(dy), triangle.t.rowValue(dy),
                 draw.target.colorRow(y), usesDepth ? draw.target.depthRow(y) : nullptr};
    __m256i e[3];
    for (int i = 0; i < 3; ++i) {
      int64_t start = int64_t(edges.c[i]) + int64_t(edges.b[i]) * (y - edges.originY);
      e[i] = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(start)), laneStep[i]);
    }
    // Edge walk: eight pixels at a time from the tile-aligned block start.
    for (int x = edges.originX; x < rect.x1; x += 8) {
      __m256i outside = _mm256_or_si256(_mm256_or_si256(e[0], e[1]), e[2]);
      int bits = ~_mm256_movemask_ps(_mm256_castsi256_ps(outside)) & 0xff;
      for (int i = 0; i < 3; ++i) e[i] = _mm256_add_epi32(e[i], blockStep[i]);
      if (x < rect.x0) bits &= 0xff << (rect.x0 - x);
      if (x + 8 > rect.x1) bits &= 0xff >> (x + 8 - rect.x1);
      if (bits == 0) continue;
      __m256i cover = laneMask(bits);
      if (x + 8 > draw.target.width) {
        shadeTailBlock<kDepth, kBlend, kLinear, kPowerOfTwo>(triangle, draw, texture, row, x, cover);
      } else {
        shadeBlock<kDepth, kBlend, kLinear, kPowerOfTwo>(triangle, draw, texture, row, x, cover, row.color + x,
                                                          usesDepth ? row.depth + x : nullptr);
      }
    }
  }
}

// ---- Choosing a specialisation ----------------------------------------------

template <DepthMode kDepth, BlendKind kBlend, bool kLinear>
TileFunction pickSize(bool powerOfTwo) {
  return powerOfTwo ? drawSpans<kDepth, kBlend, kLinear, true> : drawSpans<kDepth, kBlend, kLinear, false>;
}

template <DepthMode kDepth, BlendKind kBlend>
TileFunction pickFilter(const TextureView& texture) {
  return texture.linear ? pickSize<kDepth, kBlend, true>(texture.powerOfTwo)
                        : pickSize<kDepth, kBlend, false>(texture.powerOfTwo);
}

template <DepthMode kDepth>
TileFunction pickBlend(const DrawContext& draw) {
  if (!draw.blend.enable) return pickFilter<kDepth, BlendKind::kOff>(draw.texture);
  if (draw.blend.isSourceAlphaOver()) return pickFilter<kDepth, BlendKind::kSourceAlphaOver>(draw.texture);
  return pickFilter<kDepth, BlendKind::kGeneral>(draw.texture);
}

}  // namespace

TileFunction selectSpanFunction(const DrawContext& draw) {
  static const bool kHasAvx2 = __builtin_cpu_supports("avx2");
  if (!kHasAvx2) return nullptr;
  switch (depthMode(draw.depth)) {
    case DepthMode::kNone: return pickBlend<DepthMode::kNone>(draw);
    case DepthMode::kRange: return pickBlend<DepthMode::kRange>(draw);
    default: return pickBlend<DepthMode::kTest>(draw);
  }
}

}  // namespace gpu
