// Depth for eight fragments at once: the rules of depth_rules.h.
// Built with -mavx2 and included only by files built that way: AVX2
// code never stands in for a function of the other files.
#pragma once

#include <immintrin.h>

#include <cstdint>

#include "gpu/raster/depth_rules.h"
#include "gpu/raster/span_kinds.h"

namespace gpu::avx2 {

// The 16-bit depth values d = trunc(min(max(z, 0), 1) * 65535 + 0.5).
inline __m256i quantiseDepths(__m256 z) {
  __m256 clamped = _mm256_min_ps(_mm256_max_ps(z, _mm256_setzero_ps()), _mm256_set1_ps(1.0f));
  return _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(clamped, _mm256_set1_ps(65535.0f)), _mm256_set1_ps(0.5f)));
}

// Test and write of eight fragments' depth values d; returns the lanes of
// `cover` that pass.
template <DepthKind kDepth>
[[gnu::always_inline]] inline __m256i depthTest(const DepthSettings& depth, __m256i d, uint16_t* stored,
                                                __m256i cover) {
  __m256i old = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(stored)));
  __m256i greater = _mm256_cmpgt_epi32(d, old);
  if constexpr (kDepth == DepthKind::kTestLessEqual) {
    cover = _mm256_andnot_si256(greater, cover);
  } else {
    __m256i less = _mm256_cmpgt_epi32(old, d), equal = _mm256_cmpeq_epi32(d, old);
    __m256i pass = _mm256_or_si256(
        _mm256_and_si256(less, _mm256_set1_epi32(depth.passLess ? -1 : 0)),
        _mm256_or_si256(_mm256_and_si256(equal, _mm256_set1_epi32(depth.passEqual ? -1 : 0)),
                        _mm256_and_si256(greater, _mm256_set1_epi32(depth.passGreater ? -1 : 0))));
    cover = _mm256_and_si256(cover, pass);
  }
  if (depth.write && !_mm256_testz_si256(cover, cover)) {
    __m256i merged = _mm256_blendv_epi8(old, d, cover);
    __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(merged, merged), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(stored), _mm256_castsi256_si128(packed));
  }
  return cover;
}

// Range check, test and write for eight fragments; returns the lanes that
// pass. `cover` are the covered lanes; the range check is skipped when
// depth is clamped (the interpolated depth is always finite then, so the
// per-pixel path's check with infinite bounds passes too).
template <DepthKind kDepth>
[[gnu::always_inline]] inline __m256i depthStage(const DepthSettings& depth, bool rangeCheck, __m256 z,
                                                 uint16_t* stored, __m256i cover) {
  if constexpr (kDepth == DepthKind::kNone) return cover;
  if (kDepth == DepthKind::kRange || rangeCheck) {
    __m256 inRange = _mm256_and_ps(_mm256_cmp_ps(z, _mm256_set1_ps(depth.low), _CMP_GE_OQ),
                                   _mm256_cmp_ps(z, _mm256_set1_ps(depth.high), _CMP_LE_OQ));
    cover = _mm256_and_si256(cover, _mm256_castps_si256(inRange));
  }
  if constexpr (kDepth == DepthKind::kTest || kDepth == DepthKind::kTestLessEqual) {
    cover = depthTest<kDepth>(depth, quantiseDepths(z), stored, cover);
  }
  return cover;
}

}  // namespace gpu::avx2
