// Texture sampling for sixteen pixels at once: the rules of texture_view.h,
// the same operations as span_texture_avx2.h. Texels are fetched through
// windows where the lanes' texels lie within sixteen columns of one texel
// row (t constant along the row) or of two (magnified surfaces), as texel
// pairs where each lane's two columns are adjacent, else one by one.
// Built with AVX-512 and included only by files built that way: its code
// never stands in for a function of the other files.
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cstdint>

#include "gpu/raster/raster_limits.h"
#include "gpu/raster/span_lanes_avx512.h"
#include "gpu/raster/texture_view.h"

namespace gpu::avx512 {

constexpr int kLanes = 16;

// Texture unit 0 as the wide span walker reads it, constants in registers.
struct SpanTexture {
  const int* texels;
  __m512i stride;       // bytes per row
  __m128i strideShift;  // log2 of the stride (powers of two)
  __m512i widthMask;    // width - 1 (powers of two)
  __m512i heightMask;
  int width, height;
};

inline SpanTexture spanTexture(const TextureView& view) {
  return {reinterpret_cast<const int*>(view.texels),
          _mm512_set1_epi32(int(view.stride)),
          _mm_cvtsi32_si128(view.powerOfTwo ? __builtin_ctz(view.stride) : 0),
          _mm512_set1_epi32(view.width - 1),
          _mm512_set1_epi32(view.height - 1),
          view.width,
          view.height};
}

// Texel index taken modulo the size, negative ones included.
template <bool kPowerOfTwo>
inline __m512i wrapIndex(__m512i index, __m512i mask, int size) {
  if constexpr (kPowerOfTwo) {
    return _mm512_and_si512(index, mask);
  } else {
    alignas(64) int32_t lanes[kLanes];
    _mm512_store_si512(lanes, index);
    for (int32_t& lane : lanes) {
      lane %= size;
      if (lane < 0) lane += size;
    }
    return _mm512_load_si512(lanes);
  }
}

// Byte offset of texel row y.
template <bool kPowerOfTwo>
inline __m512i rowOffset(const SpanTexture& texture, __m512i y) {
  if constexpr (kPowerOfTwo) {
    return _mm512_sll_epi32(y, texture.strideShift);
  } else {
    return _mm512_mullo_epi32(y, texture.stride);
  }
}

// Floor to an integer, after clamping to +-2^30 unless the triangle's
// coordinates are known to stay inside.
inline __m512i toFixed(__m512 coordinate, bool inRange) {
  if (!inRange) {
    __m512 limit = _mm512_set1_ps(kTexelCoordLimit);
    coordinate = _mm512_min_ps(_mm512_max_ps(coordinate, _mm512_sub_ps(_mm512_setzero_ps(), limit)), limit);
  }
  return _mm512_cvttps_epi32(_mm512_floor_ps(coordinate));
}

inline int laneValue(__m512i values, int lane) {
  return _mm512_cvtsi512_si32(_mm512_permutexvar_epi32(_mm512_set1_epi32(lane), values));
}

// Texels of the lanes in `cover` (others read nothing and come out 0).
inline __m512i fetch(const SpanTexture& texture, __m512i x, __m512i rowBytes, __mmask16 cover) {
  return _mm512_mask_i32gather_epi32(_mm512_setzero_si512(), cover, _mm512_add_epi32(rowBytes, _mm512_slli_epi32(x, 2)),
                                     texture.texels, 1);
}

// Texels x and x + 1 of texel row `rowBytes` for the lanes in `cover` (x + 1
// not wrapping), each pair one 64-bit element of a gather.
[[gnu::always_inline]] inline void fetchPairs(const SpanTexture& texture, __m512i x, __m512i rowBytes,
                                              __mmask16 cover, __m512i* left, __m512i* right) {
  __m512i offsets = _mm512_add_epi32(rowBytes, _mm512_slli_epi32(x, 2));
  __m512i low = _mm512_mask_i32gather_epi64(_mm512_setzero_si512(), __mmask8(cover),
                                            _mm512_castsi512_si256(offsets), texture.texels, 1);
  __m512i high = _mm512_mask_i32gather_epi64(_mm512_setzero_si512(), __mmask8(cover >> 8),
                                             _mm512_extracti64x4_epi64(offsets, 1), texture.texels, 1);
  __m512i evens = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
  *left = _mm512_permutex2var_epi32(low, evens, high);
  *right = _mm512_permutex2var_epi32(low, _mm512_add_epi32(evens, _mm512_set1_epi32(1)), high);
}

// Window columns `offsets` (0..15) from `column` of texel row `rowBytes`.
[[gnu::always_inline]] inline __m512i rowTexels(const SpanTexture& texture, int rowBytes, int column,
                                                __m512i offsets) {
  const int* texels = texture.texels + (rowBytes >> 2) + column;
  return _mm512_permutexvar_epi32(offsets, _mm512_loadu_si512(texels));
}

// For blocks whose lanes share their texel rows: the window from lane 0's
// column, when every lane's column lies within sixteen of it without
// wrapping (the window of the next column too).
[[gnu::always_inline]] inline bool oneRowWindow(const SpanTexture& texture, __m512i x, int* base, __m512i* offsets) {
  *base = _mm512_cvtsi512_si32(x);
  *offsets = _mm512_sub_epi32(x, _mm512_set1_epi32(*base));
  return _mm512_test_epi32_mask(*offsets, _mm512_set1_epi32(~(kLanes - 1))) == 0 && *base + kLanes < texture.width;
}

// Where a block's texels lie on a magnified surface: every covered lane's
// texel on the texel row of the first or of the last covered lane, within
// a window of sixteen columns that needs no wrapping.
struct TexelWindow {
  int first, last;   // the end lanes
  int base;          // the window's first column
  __m512i offsets;   // each lane's column within the window (0 for lanes not covered)
  __mmask16 onLast;  // lanes on the last lane's texel row
  int rowFirst, rowLast;
};

// False when the covered lanes' texels do not fit a window.
[[gnu::always_inline]] inline bool texelWindow(const SpanTexture& texture, __m512i x, __m512i row, __mmask16 cover,
                                               TexelWindow* window) {
  int covered = cover != 0 ? cover : 1;
  window->first = __builtin_ctz(covered);
  window->last = 31 - __builtin_clz(covered);
  window->base = std::min(std::min(laneValue(x, window->first), laneValue(x, window->last)), texture.width - kLanes - 1);
  window->offsets = _mm512_maskz_sub_epi32(cover, x, _mm512_set1_epi32(window->base));
  window->rowFirst = laneValue(row, window->first);
  window->rowLast = laneValue(row, window->last);
  window->onLast = _mm512_cmpeq_epi32_mask(row, _mm512_set1_epi32(window->rowLast));
  __mmask16 onEither = _mm512_cmpeq_epi32_mask(row, _mm512_set1_epi32(window->rowFirst)) | window->onLast;
  return window->base >= 0 && _mm512_test_epi32_mask(window->offsets, _mm512_set1_epi32(~(kLanes - 1))) == 0 &&
         (onEither & cover) == cover;
}

// Window columns `offsets` of texel row `rowBytes`, and of `rowBytesLast`
// for the lanes `onLast`.
[[gnu::always_inline]] inline __m512i windowTexels(const SpanTexture& texture, int rowBytes, int rowBytesLast,
                                                   int column, __m512i offsets, __mmask16 onLast) {
  __m512i texels = rowTexels(texture, rowBytes, column, offsets);
  if (rowBytesLast == rowBytes) return texels;
  return _mm512_mask_blend_epi32(onLast, texels, rowTexels(texture, rowBytesLast, column, offsets));
}

// The nearest texel of sixteen pixels (column x, row offset `row`).
template <bool kTilted>
[[gnu::always_inline]] inline __m512i fetchNearest(const SpanTexture& texture, bool magnified, __m512i x, __m512i row,
                                                   __mmask16 cover) {
  if constexpr (!kTilted) {
    int base;
    __m512i offsets;
    if (oneRowWindow(texture, x, &base, &offsets)) return rowTexels(texture, _mm512_cvtsi512_si32(row), base, offsets);
  } else {
    TexelWindow w;
    if (magnified && texelWindow(texture, x, row, cover, &w)) {
      return windowTexels(texture, w.rowFirst, w.rowLast, w.base, w.offsets, w.onLast);
    }
  }
  return fetch(texture, x, row, cover);
}

// The four bilinear texels of sixteen pixels (columns x0, x1, rows row0,
// row1); lanes on one row0 share row1.
template <bool kTilted>
[[gnu::always_inline]] inline void fetchBilinear(const SpanTexture& texture, bool magnified, __m512i x0, __m512i x1,
                                                 __m512i row0, __m512i row1, __mmask16 cover, __m512i* t00,
                                                 __m512i* t10, __m512i* t01, __m512i* t11) {
  if constexpr (!kTilted) {
    int base;
    __m512i offsets;
    if (oneRowWindow(texture, x0, &base, &offsets)) {
      int above = _mm512_cvtsi512_si32(row0), below = _mm512_cvtsi512_si32(row1);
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
  }
  if ((_mm512_cmpeq_epi32_mask(x1, _mm512_add_epi32(x0, _mm512_set1_epi32(1))) & cover) == cover) {
    fetchPairs(texture, x0, row0, cover, t00, t10);
    fetchPairs(texture, x0, row1, cover, t01, t11);
    return;
  }
  *t00 = fetch(texture, x0, row0, cover);
  *t10 = fetch(texture, x1, row0, cover);
  *t01 = fetch(texture, x0, row1, cover);
  *t11 = fetch(texture, x1, row1, cover);
}

// What sampling takes from t: the byte offsets of the texel rows (row0 for
// nearest; row0 and row1 for linear) and the vertical weight, per lane.
struct TexelRows {
  __m512i row0, row1, weight;
};

template <bool kLinear, bool kPowerOfTwo>
[[gnu::always_inline]] inline TexelRows texelRows(const SpanTexture& texture, __m512 t, bool inRange) {
  __m512i ti = toFixed(t, inRange);
  if constexpr (!kLinear) {
    __m512i y = wrapIndex<kPowerOfTwo>(_mm512_srai_epi32(_mm512_add_epi32(ti, _mm512_set1_epi32(128)), 8),
                                       texture.heightMask, texture.height);
    __m512i row = rowOffset<kPowerOfTwo>(texture, y);
    return {row, row, _mm512_setzero_si512()};
  } else {
    __m512i y0 = _mm512_srai_epi32(ti, 8);
    __m512i y1 = wrapIndex<kPowerOfTwo>(_mm512_add_epi32(y0, _mm512_set1_epi32(1)), texture.heightMask,
                                        texture.height);
    y0 = wrapIndex<kPowerOfTwo>(y0, texture.heightMask, texture.height);
    return {rowOffset<kPowerOfTwo>(texture, y0), rowOffset<kPowerOfTwo>(texture, y1),
            lerpWeight(_mm512_and_si512(ti, _mm512_set1_epi32(255)))};
  }
}

// Samples at s on the texel rows `rows`; lanes outside `cover` come out
// undefined.
template <bool kLinear, bool kPowerOfTwo, bool kTilted>
[[gnu::always_inline]] inline Channels sampleTexture(const SpanTexture& texture, __m512 s, const TexelRows& rows,
                                                     bool inRange, bool magnified, __mmask16 cover) {
  __m512i si = toFixed(s, inRange);
  if constexpr (!kLinear) {
    __m512i x = wrapIndex<kPowerOfTwo>(_mm512_srai_epi32(_mm512_add_epi32(si, _mm512_set1_epi32(128)), 8),
                                       texture.widthMask, texture.width);
    return splitChannels(fetchNearest<kTilted>(texture, magnified, x, rows.row0, cover));
  } else {
    __m512i x0 = _mm512_srai_epi32(si, 8);
    __m512i x1 = wrapIndex<kPowerOfTwo>(_mm512_add_epi32(x0, _mm512_set1_epi32(1)), texture.widthMask,
                                        texture.width);
    x0 = wrapIndex<kPowerOfTwo>(x0, texture.widthMask, texture.width);
    __m512i w00, w10, w01, w11;
    fetchBilinear<kTilted>(texture, magnified, x0, x1, rows.row0, rows.row1, cover, &w00, &w10, &w01, &w11);
    Channels t00 = splitChannels(w00), t10 = splitChannels(w10);
    Channels t01 = splitChannels(w01), t11 = splitChannels(w11);
    __m512i fx = lerpWeight(_mm512_and_si512(si, _mm512_set1_epi32(255)));
    return lerpChannels(lerpChannels(t00, t10, fx), lerpChannels(t01, t11, fx), rows.weight);
  }
}

}  // namespace gpu::avx512
