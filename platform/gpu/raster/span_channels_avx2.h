// Eight A8R8G8B8 colours as separate 8-bit channels in 16-bit slots, and
// the 8-bit filter and blend arithmetic on them (the rules of
// texture_view.h and blend_rules.h, eight pixels at a time).
// Built with -mavx2 and included only by files built that way: AVX2
// code never stands in for a function of the other files.
#pragma once

#include <immintrin.h>

#include <cstdint>

namespace gpu::avx2 {

// Eight colours with each 8-bit channel in a 16-bit slot, split without
// shuffles: `even` holds B (low slot) and R (high slot) of each pixel's
// 32-bit lane, `odd` holds G and A. Every channel is worked on alone, so
// the arithmetic is the per-pixel rules' exactly.
struct Channels {
  __m256i even, odd;
};

inline Channels splitChannels(__m256i words) {
  return {_mm256_and_si256(words, _mm256_set1_epi32(0x00ff00ff)), _mm256_srli_epi16(words, 8)};
}

// Back to A8R8G8B8 words; every slot must hold 0..255.
inline __m256i joinChannels(const Channels& c) { return _mm256_or_si256(c.even, _mm256_slli_epi16(c.odd, 8)); }

// A per-pixel value 0..255 in both slots of its lane.
inline __m256i bothSlots(__m256i value) { return _mm256_or_si256(value, _mm256_slli_epi32(value, 16)); }

// A filter weight 0..255 as lerp16 takes it: times 128, in both slots.
inline __m256i lerpWeight(__m256i weight) { return _mm256_slli_epi16(bothSlots(weight), 7); }

// lerp8 per 16-bit slot: (a * 256 + (b - a) * f + 128) >> 8, computed as
// a + (((b - a) * f + 128) >> 8), which is the same since a * 256 is a
// multiple of 256. With w = 128 f, pmulhrsw gives (x * w + 2^14) >> 15 =
// (x * f + 128) >> 8 for the signed difference x.
inline __m256i lerp16(__m256i a, __m256i b, __m256i weight128) {
  return _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), weight128));
}

inline Channels lerpChannels(const Channels& a, const Channels& b, __m256i weight128) {
  return {lerp16(a.even, b.even, weight128), lerp16(a.odd, b.odd, weight128)};
}

// mulUnorm8 per 16-bit slot: ((x * f + 128) * 257) >> 16.
inline __m256i mulUnorm16(__m256i x, __m256i f) {
  __m256i product = _mm256_add_epi16(_mm256_mullo_epi16(x, f), _mm256_set1_epi16(128));
  return _mm256_mulhi_epu16(product, _mm256_set1_epi16(257));
}

// Each pixel's alpha (the high slot of `odd`) in both slots.
inline __m256i alphaOf(const Channels& c) { return bothSlots(_mm256_srli_epi32(c.odd, 16)); }

// Slots of `colors` with the alpha slot (high slot of odd) from `alpha`.
inline __m256i withAlpha(__m256i colors, __m256i alpha) { return _mm256_blend_epi16(colors, alpha, 0xaa); }

}  // namespace gpu::avx2
