// Blending for eight pixels at once: the rules of blend_rules.h.
// Built with -mavx2 and included only by files built that way: AVX2
// code never stands in for a function of the other files.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "gpu/raster/blend_rules.h"
#include "gpu/raster/span_channels_avx2.h"
#include "gpu/raster/span_kinds.h"

namespace gpu::avx2 {

// The framework's blending: s * a + d * (1 - a) for colour, a * a for alpha.
inline Channels blendOver(const Channels& s, const Channels& d) {
  __m256i alpha = alphaOf(s);
  __m256i inverse = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
  __m256i inverseColor = _mm256_and_si256(inverse, _mm256_set1_epi32(0x0000ffff));  // alpha's slot: factor 0
  return {_mm256_add_epi16(mulUnorm16(s.even, alpha), mulUnorm16(d.even, inverse)),
          _mm256_add_epi16(mulUnorm16(s.odd, alpha), mulUnorm16(d.odd, inverseColor))};
}

// A factor's value for every slot of both channel halves.
inline Channels blendFactor(uint16_t factor, const Channels& s, const Channels& d) {
  __m256i full = _mm256_set1_epi16(255);
  auto inverse = [&](const Channels& c) {
    return Channels{_mm256_sub_epi16(full, c.even), _mm256_sub_epi16(full, c.odd)};
  };
  auto both = [](__m256i value) { return Channels{value, value}; };
  switch (factor) {
    case GPU_ONE: return both(full);
    case GPU_SRC_COLOR: return s;
    case GPU_ONE_MINUS_SRC_COLOR: return inverse(s);
    case GPU_SRC_ALPHA: return both(alphaOf(s));
    case GPU_ONE_MINUS_SRC_ALPHA: return both(_mm256_sub_epi16(full, alphaOf(s)));
    case GPU_DST_ALPHA: return both(alphaOf(d));
    case GPU_ONE_MINUS_DST_ALPHA: return both(_mm256_sub_epi16(full, alphaOf(d)));
    case GPU_DST_COLOR: return d;
    case GPU_ONE_MINUS_DST_COLOR: return inverse(d);
    default: return both(_mm256_setzero_si256());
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

// Any factors and equations (resolved, so every value is known). Colour
// factors and equation hold for every slot but alpha's.
inline Channels blendGeneral(const BlendSettings& blend, const Channels& s, const Channels& d) {
  Channels fs = blendFactor(blend.sourceColor, s, d), fd = blendFactor(blend.destinationColor, s, d);
  fs.odd = withAlpha(fs.odd, blendFactor(blend.sourceAlpha, s, d).odd);
  fd.odd = withAlpha(fd.odd, blendFactor(blend.destinationAlpha, s, d).odd);
  Channels sTerm{mulUnorm16(s.even, fs.even), mulUnorm16(s.odd, fs.odd)};
  Channels dTerm{mulUnorm16(d.even, fd.even), mulUnorm16(d.odd, fd.odd)};
  __m256i even = blendEquation(blend.equationColor, s.even, d.even, sTerm.even, dTerm.even);
  __m256i odd = withAlpha(blendEquation(blend.equationColor, s.odd, d.odd, sTerm.odd, dTerm.odd),
                          blendEquation(blend.equationAlpha, s.odd, d.odd, sTerm.odd, dTerm.odd));
  return {even, odd};
}

template <BlendKind kBlend>
[[gnu::always_inline]] inline void writeColors(uint32_t* pixels, const Channels& source, __m256i cover,
                                               const BlendSettings& blend) {
  auto* address = reinterpret_cast<__m256i*>(pixels);
  if constexpr (kBlend == BlendKind::kOff) {
    _mm256_maskstore_epi32(reinterpret_cast<int*>(pixels), cover, joinChannels(source));
  } else {
    __m256i old = _mm256_loadu_si256(address);
    Channels d = splitChannels(old);
    Channels out = kBlend == BlendKind::kSourceAlphaOver ? blendOver(source, d) : blendGeneral(blend, source, d);
    _mm256_storeu_si256(address, _mm256_blendv_epi8(old, joinChannels(out), cover));
  }
}

}  // namespace gpu::avx2
