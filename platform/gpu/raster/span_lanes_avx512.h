// Depth, channel, filter and blend arithmetic for sixteen pixels at once,
// in AVX-512 registers: the same rules and the same operations as the
// eight-pixel stages (span_channels_avx2.h, span_blend_avx2.h,
// span_depth_avx2.h), twice as wide, with lane masks for coverage.
// Built with AVX-512 and included only by files built that way: its code
// never stands in for a function of the other files.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "gpu/raster/blend_rules.h"
#include "gpu/raster/depth_rules.h"
#include "gpu/raster/span_kinds.h"

namespace gpu::avx512 {

// ---- Channels and filter ----------------------------------------------------

// Sixteen colours with each 8-bit channel in a 16-bit slot: `even` holds B
// and R of each pixel's 32-bit lane, `odd` holds G and A.
struct Channels {
  __m512i even, odd;
};

inline Channels splitChannels(__m512i words) {
  return {_mm512_and_si512(words, _mm512_set1_epi32(0x00ff00ff)), _mm512_srli_epi16(words, 8)};
}

inline __m512i joinChannels(const Channels& c) { return _mm512_or_si512(c.even, _mm512_slli_epi16(c.odd, 8)); }

// A per-pixel value 0..255 in both slots of its lane.
inline __m512i bothSlots(__m512i value) { return _mm512_or_si512(value, _mm512_slli_epi32(value, 16)); }

// A filter weight 0..255 as lerp16 takes it: times 128, in both slots.
inline __m512i lerpWeight(__m512i weight) { return _mm512_slli_epi16(bothSlots(weight), 7); }

// lerp8 per 16-bit slot: a + (((b - a) * f + 128) >> 8), with pmulhrsw.
inline __m512i lerp16(__m512i a, __m512i b, __m512i weight128) {
  return _mm512_add_epi16(a, _mm512_mulhrs_epi16(_mm512_sub_epi16(b, a), weight128));
}

inline Channels lerpChannels(const Channels& a, const Channels& b, __m512i weight128) {
  return {lerp16(a.even, b.even, weight128), lerp16(a.odd, b.odd, weight128)};
}

// mulUnorm8 per 16-bit slot: ((x * f + 128) * 257) >> 16.
inline __m512i mulUnorm16(__m512i x, __m512i f) {
  __m512i product = _mm512_add_epi16(_mm512_mullo_epi16(x, f), _mm512_set1_epi16(128));
  return _mm512_mulhi_epu16(product, _mm512_set1_epi16(257));
}

// Each pixel's alpha (the high slot of `odd`) in both slots.
inline __m512i alphaOf(const Channels& c) { return bothSlots(_mm512_srli_epi32(c.odd, 16)); }

// Slots of `colors` with the alpha slot (high slot of odd) from `alpha`.
inline __m512i withAlpha(__m512i colors, __m512i alpha) {
  return _mm512_mask_blend_epi16(0xaaaaaaaau, colors, alpha);
}

// ---- Blending ---------------------------------------------------------------

// The framework's blending: s * a + d * (1 - a) for colour, a * a for alpha.
inline Channels blendOver(const Channels& s, const Channels& d) {
  __m512i alpha = alphaOf(s);
  __m512i inverse = _mm512_sub_epi16(_mm512_set1_epi16(255), alpha);
  __m512i inverseColor = _mm512_and_si512(inverse, _mm512_set1_epi32(0x0000ffff));  // alpha's slot: factor 0
  return {_mm512_add_epi16(mulUnorm16(s.even, alpha), mulUnorm16(d.even, inverse)),
          _mm512_add_epi16(mulUnorm16(s.odd, alpha), mulUnorm16(d.odd, inverseColor))};
}

// A factor's value for every slot of both channel halves.
inline Channels blendFactor(uint16_t factor, const Channels& s, const Channels& d) {
  __m512i full = _mm512_set1_epi16(255);
  auto inverse = [&](const Channels& c) {
    return Channels{_mm512_sub_epi16(full, c.even), _mm512_sub_epi16(full, c.odd)};
  };
  auto both = [](__m512i value) { return Channels{value, value}; };
  switch (factor) {
    case GPU_ONE: return both(full);
    case GPU_SRC_COLOR: return s;
    case GPU_ONE_MINUS_SRC_COLOR: return inverse(s);
    case GPU_SRC_ALPHA: return both(alphaOf(s));
    case GPU_ONE_MINUS_SRC_ALPHA: return both(_mm512_sub_epi16(full, alphaOf(s)));
    case GPU_DST_ALPHA: return both(alphaOf(d));
    case GPU_ONE_MINUS_DST_ALPHA: return both(_mm512_sub_epi16(full, alphaOf(d)));
    case GPU_DST_COLOR: return d;
    case GPU_ONE_MINUS_DST_COLOR: return inverse(d);
    default: return both(_mm512_setzero_si512());
  }
}

inline __m512i blendEquation(uint16_t equation, __m512i s, __m512i d, __m512i sTerm, __m512i dTerm) {
  switch (equation) {
    case GPU_FUNC_SUBTRACT: return _mm512_subs_epu16(sTerm, dTerm);
    case GPU_FUNC_REVERSE_SUBTRACT: return _mm512_subs_epu16(dTerm, sTerm);
    case GPU_MIN: return _mm512_min_epu16(s, d);
    case GPU_MAX: return _mm512_max_epu16(s, d);
    default: return _mm512_min_epu16(_mm512_add_epi16(sTerm, dTerm), _mm512_set1_epi16(255));
  }
}

// Any factors and equations; colour factors and equation hold for every
// slot but alpha's.
inline Channels blendGeneral(const BlendSettings& blend, const Channels& s, const Channels& d) {
  Channels fs = blendFactor(blend.sourceColor, s, d), fd = blendFactor(blend.destinationColor, s, d);
  fs.odd = withAlpha(fs.odd, blendFactor(blend.sourceAlpha, s, d).odd);
  fd.odd = withAlpha(fd.odd, blendFactor(blend.destinationAlpha, s, d).odd);
  Channels sTerm{mulUnorm16(s.even, fs.even), mulUnorm16(s.odd, fs.odd)};
  Channels dTerm{mulUnorm16(d.even, fd.even), mulUnorm16(d.odd, fd.odd)};
  __m512i even = blendEquation(blend.equationColor, s.even, d.even, sTerm.even, dTerm.even);
  __m512i odd = withAlpha(blendEquation(blend.equationColor, s.odd, d.odd, sTerm.odd, dTerm.odd),
                          blendEquation(blend.equationAlpha, s.odd, d.odd, sTerm.odd, dTerm.odd));
  return {even, odd};
}

// Blends and writes the lanes `cover` of sixteen pixels; the others are
// neither read nor written.
template <BlendKind kBlend>
[[gnu::always_inline]] inline void writeColors(uint32_t* pixels, const Channels& source, __mmask16 cover,
                                               const BlendSettings& blend) {
  if constexpr (kBlend == BlendKind::kOff) {
    _mm512_mask_storeu_epi32(pixels, cover, joinChannels(source));
  } else {
    Channels d = splitChannels(_mm512_maskz_loadu_epi32(cover, pixels));
    Channels out = kBlend == BlendKind::kSourceAlphaOver ? blendOver(source, d) : blendGeneral(blend, source, d);
    _mm512_mask_storeu_epi32(pixels, cover, joinChannels(out));
  }
}

// ---- Depth ------------------------------------------------------------------

// The 16-bit depth values d = trunc(min(max(z, 0), 1) * 65535 + 0.5).
inline __m512i quantiseDepths(__m512 z) {
  __m512 clamped = _mm512_min_ps(_mm512_max_ps(z, _mm512_setzero_ps()), _mm512_set1_ps(1.0f));
  return _mm512_cvttps_epi32(_mm512_add_ps(_mm512_mul_ps(clamped, _mm512_set1_ps(65535.0f)), _mm512_set1_ps(0.5f)));
}

// The sixteen stored depth values at `stored`: read whole when `whole`
// (all sixteen lie in the tile and the region), else only the lanes of
// `cover` (a masked load of 16-bit values is much the slower).
inline __m512i storedDepths(const uint16_t* stored, bool whole, __mmask16 cover) {
  __m256i values = whole ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(stored))
                         : _mm256_maskz_loadu_epi16(cover, stored);
  return _mm512_cvtepu16_epi32(values);
}

// Test and write of sixteen fragments' depth values d; returns the lanes
// of `cover` that pass. Only covered lanes are written.
template <DepthKind kDepth>
[[gnu::always_inline]] inline __mmask16 depthTest(const DepthSettings& depth, __m512i d, uint16_t* stored,
                                                  bool whole, __mmask16 cover) {
  __m512i old = storedDepths(stored, whole, cover);
  if constexpr (kDepth == DepthKind::kTestLessEqual) {
    cover = _mm512_mask_cmple_epi32_mask(cover, d, old);
  } else {
    __mmask16 pass = 0;
    if (depth.passLess) pass |= _mm512_cmplt_epi32_mask(d, old);
    if (depth.passEqual) pass |= _mm512_cmpeq_epi32_mask(d, old);
    if (depth.passGreater) pass |= _mm512_cmpgt_epi32_mask(d, old);
    cover &= pass;
  }
  if (depth.write) _mm256_mask_storeu_epi16(stored, cover, _mm512_cvtepi32_epi16(d));
  return cover;
}

// Range check (skipped when depth is clamped), test and write.
template <DepthKind kDepth>
[[gnu::always_inline]] inline __mmask16 depthStage(const DepthSettings& depth, bool rangeCheck, __m512 z,
                                                   uint16_t* stored, bool whole, __mmask16 cover) {
  if constexpr (kDepth == DepthKind::kNone) return cover;
  if (kDepth == DepthKind::kRange || rangeCheck) {
    cover = _mm512_mask_cmp_ps_mask(cover, z, _mm512_set1_ps(depth.low), _CMP_GE_OQ);
    cover = _mm512_mask_cmp_ps_mask(cover, z, _mm512_set1_ps(depth.high), _CMP_LE_OQ);
  }
  if constexpr (kDepth == DepthKind::kTest || kDepth == DepthKind::kTestLessEqual) {
    cover = depthTest<kDepth>(depth, quantiseDepths(z), stored, whole, cover);
  }
  return cover;
}

}  // namespace gpu::avx512
