// Texture sampling for eight pixels at once: the rules of texture_view.h.
// Built with -mavx2 and included only by files built that way: AVX2
// code never stands in for a function of the other files.
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "gpu/raster/raster_limits.h"
#include "gpu/raster/span_channels_avx2.h"
#include "gpu/raster/texture_view.h"

namespace gpu::avx2 {

// Texture unit 0 as the span walker reads it, constants ready in registers.
struct SpanTexture {
  const int* texels;
  __m256i stride;       // bytes per row
  __m128i strideShift;  // log2 of the stride (powers of two)
  __m256i widthMask;    // width - 1 (powers of two)
  __m256i heightMask;
  int width, height;
};

inline SpanTexture spanTexture(const TextureView& view) {
  return {reinterpret_cast<const int*>(view.texels),
          _mm256_set1_epi32(int(view.stride)),
          _mm_cvtsi32_si128(view.powerOfTwo ? __builtin_ctz(view.stride) : 0),
          _mm256_set1_epi32(view.width - 1),
          _mm256_set1_epi32(view.height - 1),
          view.width,
          view.height};
}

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

// Byte offset of texel row y.
template <bool kPowerOfTwo>
inline __m256i rowOffset(const SpanTexture& texture, __m256i y) {
  if constexpr (kPowerOfTwo) {
    return _mm256_sll_epi32(y, texture.strideShift);
  } else {
    return _mm256_mullo_epi32(y, texture.stride);
  }
}

// Floor to an integer, after clamping to +-2^30 as the per-pixel path's
// toFixed does unless the triangle's coordinates are known to stay inside.
inline __m256i toFixed(__m256 coordinate, bool inRange) {
  if (!inRange) {
    __m256 limit = _mm256_set1_ps(kTexelCoordLimit);
    coordinate = _mm256_min_ps(_mm256_max_ps(coordinate, _mm256_sub_ps(_mm256_setzero_ps(), limit)), limit);
  }
  return _mm256_cvttps_epi32(_mm256_floor_ps(coordinate));
}

// Texels of the lanes in `cover` (others read nothing and come out 0: a
// narrow triangle's uncovered lanes would otherwise load texels far from
// its own, missing the cache).
inline __m256i fetch(const SpanTexture& texture, __m256i x, __m256i rowBytes, __m256i cover) {
  return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), texture.texels,
                                     _mm256_add_epi32(rowBytes, _mm256_slli_epi32(x, 2)), cover, 1);
}

// Texels x and x + 1 of texel row `rowBytes` for the lanes in `cover`
// (x + 1 not wrapping): each pair is one 64-bit element of a gather, half
// the elements of gathering the two texels apart.
[[gnu::always_inline]] inline void fetchPairs(const SpanTexture& texture, __m256i x, __m256i rowBytes,
                                              __m256i cover, __m256i* left, __m256i* right) {
  __m256i offsets = _mm256_add_epi32(rowBytes, _mm256_slli_epi32(x, 2));
  auto gather = [&](__m128i laneOffsets, __m128i laneCover) {
    return _mm256_mask_i32gather_epi64(_mm256_setzero_si256(), reinterpret_cast<const long long*>(texture.texels),
                                       laneOffsets, _mm256_cvtepi32_epi64(laneCover), 1);
  };
  __m256 low = _mm256_castsi256_ps(gather(_mm256_castsi256_si128(offsets), _mm256_castsi256_si128(cover)));
  __m256 high = _mm256_castsi256_ps(gather(_mm256_extracti128_si256(offsets, 1), _mm256_extracti128_si256(cover, 1)));
  // Lanes come out as 0 1 4 5 | 2 3 6 7; the 64-bit permute puts them in order.
  *left = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(low, high, 0x88)), 0xd8);
  *right = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(low, high, 0xdd)), 0xd8);
}

// For blocks whose lanes all share their texel rows (t does not change
// along a row of pixels): the window from lane 0's column, when every
// lane's column lies within eight of it without wrapping.
[[gnu::always_inline]] inline bool oneRowWindow(const SpanTexture& texture, __m256i x, int* base, __m256i* offsets) {
  *base = _mm256_cvtsi256_si32(x);
  *offsets = _mm256_sub_epi32(x, _mm256_set1_epi32(*base));
  return _mm256_testz_si256(*offsets, _mm256_set1_epi32(~7)) && *base + 8 < texture.width;
}

// Window columns `offsets` from `column` of texel row `rowBytes`.
[[gnu::always_inline]] inline __m256i rowTexels(const SpanTexture& texture, int rowBytes, int column,
                                                __m256i offsets) {
  const int* texels = texture.texels + (rowBytes >> 2) + column;
  return _mm256_permutevar8x32_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels)), offsets);
}

// Where a block's texels lie when a texture is magnified, as on most pixels
// of a near object: every covered lane's texel on the texel row of the
// first or of the last covered lane (along a row of pixels, t moves one
// way, so those two are its extremes) and within a window of eight
// columns that needs no wrapping.
struct TexelWindow {
  __m256i first, last;  // the end lanes, in every lane
  int base;             // the window's first column
  __m256i offsets;      // each lane's column within the window (0 for lanes not covered)
  __m256i onLast;       // lanes on the last lane's texel row
  int rowFirst, rowLast;
};

inline int laneValue(__m256i values, __m256i lane) {
  return _mm256_cvtsi256_si32(_mm256_permutevar8x32_epi32(values, lane));
}

// False when the covered lanes' texels do not fit a window.
[[gnu::always_inline]] inline bool texelWindow(const SpanTexture& texture, __m256i x, __m256i row, __m256i cover,
                                               TexelWindow* window) {
  int covered = _mm256_movemask_ps(_mm256_castsi256_ps(cover));
  covered += covered == 0;  // no lane covered: any window will do
  window->first = _mm256_set1_epi32(__builtin_ctz(covered));
  window->last = _mm256_set1_epi32(31 - __builtin_clz(covered));
  window->base = std::min(std::min(laneValue(x, window->first), laneValue(x, window->last)), texture.width - 9);
  window->offsets = _mm256_and_si256(_mm256_sub_epi32(x, _mm256_set1_epi32(window->base)), cover);
  window->rowFirst = laneValue(row, window->first);
  window->rowLast = laneValue(row, window->last);
  window->onLast = _mm256_cmpeq_epi32(row, _mm256_set1_epi32(window->rowLast));
  __m256i onEither = _mm256_or_si256(_mm256_cmpeq_epi32(row, _mm256_set1_epi32(window->rowFirst)), window->onLast);
  return window->base >= 0 && _mm256_testz_si256(window->offsets, _mm256_set1_epi32(~7)) &&
         _mm256_testc_si256(onEither, cover);
}

// Window columns `offsets` of texel row `rowBytes`, and of the row beside
// when `onLast` picks lanes from row `rowBytesLast`.
[[gnu::always_inline]] inline __m256i windowTexels(const SpanTexture& texture, int rowBytes, int rowBytesLast,
                                                   int column, __m256i offsets, __m256i onLast) {
  __m256i texels = rowTexels(texture, rowBytes, column, offsets);
  if (rowBytesLast == rowBytes) return texels;
  return _mm256_blendv_epi8(texels, rowTexels(texture, rowBytesLast, column, offsets), onLast);
}

// How a block's texels are fetched. Where t does not change along x, a
// block of one row has all its lanes on the same texel rows (`sameRows`)
// and a one-row window is tried, else the texels are gathered. Where it
// does (kTilted), a two-row window is tried on `magnified` triangles (at
// most a column and an eighth of a row per pixel), else texel pairs are
// gathered. Each triangle runs one of the two, so that neither's checks
// weigh on the other's blocks.

// The nearest texel of eight pixels (column x, row offset `row`).
template <bool kTilted>
[[gnu::always_inline]] inline __m256i fetchNearest(const SpanTexture& texture, bool sameRows, bool magnified,
                                                   __m256i x, __m256i row, __m256i cover) {
  if constexpr (!kTilted) {
    int base;
    __m256i offsets;
    if (sameRows && oneRowWindow(texture, x, &base, &offsets)) {
      return rowTexels(texture, _mm256_cvtsi256_si32(row), base, offsets);
    }
  } else {
    TexelWindow w;
    if (magnified && texelWindow(texture, x, row, cover, &w)) {
      return windowTexels(texture, w.rowFirst, w.rowLast, w.base, w.offsets, w.onLast);
    }
  }
  return fetch(texture, x, row, cover);
}

// The four bilinear texels of eight pixels (columns x0, x1, rows row0,
// row1); a lane's row1 follows from its row0, so lanes on one row0 share
// row1.
template <bool kTilted>
[[gnu::always_inline]] inline void fetchBilinear(const SpanTexture& texture, bool sameRows, bool magnified,
                                                 __m256i x0, __m256i x1, __m256i row0, __m256i row1, __m256i cover,
                                                 __m256i* t00, __m256i* t10, __m256i* t01, __m256i* t11) {
  if constexpr (!kTilted) {
    int base;
    __m256i offsets;
    if (sameRows && oneRowWindow(texture, x0, &base, &offsets)) {
      int above = _mm256_cvtsi256_si32(row0), below = _mm256_cvtsi256_si32(row1);
      *t00 = rowTexels(texture, above, base, offsets);
      *t10 = rowTexels(texture, above, base + 1, offsets);
      *t01 = rowTexels(texture, below, base, offsets);
      *t11 = rowTexels(texture, below, base + 1, offsets);
      return;
    }
  } else {
    TexelWindow w;
    if (magnified && texelWindow(texture, x0, row0, cover, &w)) {
      int below = laneValue(row1, w.first), belowLast = laneValue(row1, w.last);
      *t00 = windowTexels(texture, w.rowFirst, w.rowLast, w.base, w.offsets, w.onLast);
      *t10 = windowTexels(texture, w.rowFirst, w.rowLast, w.base + 1, w.offsets, w.onLast);
      *t01 = windowTexels(texture, below, belowLast, w.base, w.offsets, w.onLast);
      *t11 = windowTexels(texture, below, belowLast, w.base + 1, w.offsets, w.onLast);
      return;
    }
    if (_mm256_testc_si256(_mm256_cmpeq_epi32(x1, _mm256_add_epi32(x0, _mm256_set1_epi32(1))), cover)) {
      fetchPairs(texture, x0, row0, cover, t00, t10);
      fetchPairs(texture, x0, row1, cover, t01, t11);
      return;
    }
  }
  *t00 = fetch(texture, x0, row0, cover);
  *t10 = fetch(texture, x1, row0, cover);
  *t01 = fetch(texture, x0, row1, cover);
  *t11 = fetch(texture, x1, row1, cover);
}

// What sampling takes from t: the byte offsets of the texel rows (row0 for
// nearest; row0 and row1 for linear) and the vertical weight, per lane.
struct TexelRows {
  __m256i row0, row1, weight;
};

template <bool kLinear, bool kPowerOfTwo>
[[gnu::always_inline]] inline TexelRows texelRows(const SpanTexture& texture, __m256 t, bool inRange) {
  __m256i ti = toFixed(t, inRange);
  if constexpr (!kLinear) {
    // Nearest: texel row (ti + 128) >> 8.
    __m256i y = wrapIndex<kPowerOfTwo>(_mm256_srai_epi32(_mm256_add_epi32(ti, _mm256_set1_epi32(128)), 8),
                                       texture.heightMask, texture.height);
    __m256i row = rowOffset<kPowerOfTwo>(texture, y);
    return {row, row, _mm256_setzero_si256()};
  } else {
    // Linear: rows ti >> 8 and the next, weight from the low byte.
    __m256i y0 = _mm256_srai_epi32(ti, 8);
    __m256i y1 = wrapIndex<kPowerOfTwo>(_mm256_add_epi32(y0, _mm256_set1_epi32(1)), texture.heightMask,
                                        texture.height);
    y0 = wrapIndex<kPowerOfTwo>(y0, texture.heightMask, texture.height);
    return {rowOffset<kPowerOfTwo>(texture, y0), rowOffset<kPowerOfTwo>(texture, y1),
            lerpWeight(_mm256_and_si256(ti, _mm256_set1_epi32(255)))};
  }
}

// Samples at s on the texel rows `rows`. Lanes outside `cover` come out
// undefined. kTilted, `sameRows` and `magnified` choose how texels are
// fetched (fetchBilinear).
template <bool kLinear, bool kPowerOfTwo, bool kTilted>
[[gnu::always_inline]] inline Channels sampleTexture(const SpanTexture& texture, __m256 s, const TexelRows& rows,
                                                     bool inRange, bool sameRows, bool magnified,
                                                     __m256i cover) {
  __m256i si = toFixed(s, inRange);
  if constexpr (!kLinear) {
    // Nearest: texel (si + 128) >> 8.
    __m256i x = wrapIndex<kPowerOfTwo>(_mm256_srai_epi32(_mm256_add_epi32(si, _mm256_set1_epi32(128)), 8),
                                       texture.widthMask, texture.width);
    return splitChannels(fetchNearest<kTilted>(texture, sameRows, magnified, x, rows.row0, cover));
  } else {
    // Linear: the 2 x 2 texels from (si >> 8, ti >> 8), weights from the low bytes.
    __m256i x0 = _mm256_srai_epi32(si, 8);
    __m256i x1 = wrapIndex<kPowerOfTwo>(_mm256_add_epi32(x0, _mm256_set1_epi32(1)), texture.widthMask,
                                        texture.width);
    x0 = wrapIndex<kPowerOfTwo>(x0, texture.widthMask, texture.width);
    __m256i w00, w10, w01, w11;
    fetchBilinear<kTilted>(texture, sameRows, magnified, x0, x1, rows.row0, rows.row1, cover, &w00, &w10, &w01,
                           &w11);
    Channels t00 = splitChannels(w00), t10 = splitChannels(w10);
    Channels t01 = splitChannels(w01), t11 = splitChannels(w11);
    __m256i fx = lerpWeight(_mm256_and_si256(si, _mm256_set1_epi32(255)));
    return lerpChannels(lerpChannels(t00, t10, fx), lerpChannels(t01, t11, fx), rows.weight);
  }
}

}  // namespace gpu::avx2
