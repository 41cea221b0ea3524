// The SIMD path's entry points for CPUs with AVX2: the eight-pixel tile
// functions (span_shader_avx2.h) for a draw, picked by depth kind from the
// files that build them (span_select_avx2.h), and the owner masks of the
// steps of shading each pixel once.
//
// Built with -mavx2; everything but the functions of tile_span.h and
// tile_owners.h lives in gpu::avx2 or an unnamed namespace, so no AVX2 code
// stands in for a function of the other files.
#include <immintrin.h>

#include <cstdint>

#include "gpu/raster/draw_context.h"
#include "gpu/raster/span_kinds.h"
#include "gpu/raster/span_select_avx2.h"
#include "gpu/raster/tile_owners.h"
#include "gpu/raster/tile_span.h"

namespace gpu {

TileFunction selectSpanFunction(const DrawContext& draw) {
  static const bool kHasAvx2 = __builtin_cpu_supports("avx2");
  if (!kHasAvx2) return nullptr;
  return pickDepthKind(draw.depth, [&]<DepthKind kDepth>() { return avx2::inOrderSpans<kDepth>(draw); });
}

// Sixteen entries at a time: each compared with the one before it (moved
// up one slot across the register's halves), the comparisons packed to
// bytes for one bit each.
OwnerRowMasks ownerRowMasks(const uint16_t* entries, int width) {
  __m256i itemBits = _mm256_set1_epi16(int16_t(~TileOwners::kEarlier)), earlierBit = _mm256_set1_epi16(int16_t(TileOwners::kEarlier));
  uint64_t taken = 0, earlier = 0, starts = 0;
  for (int half = 0; half < 2; ++half) {
    __m256i none[2], late[2], same[2];
    for (int k = 0; k < 2; ++k) {
      const uint16_t* at = entries + 32 * half + 16 * k;
      __m256i words = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
      __m256i items = _mm256_and_si256(words, itemBits);
      __m256i before = _mm256_alignr_epi8(items, _mm256_permute2x128_si256(items, items, 0x08), 14);
      none[k] = _mm256_cmpeq_epi16(items, _mm256_setzero_si256());
      late[k] = _mm256_cmpeq_epi16(_mm256_and_si256(words, earlierBit), earlierBit);
      same[k] = _mm256_cmpeq_epi16(items, before);
    }
    auto bits = [](__m256i a, __m256i b) {
      return uint64_t(uint32_t(_mm256_movemask_epi8(_mm256_permute4x64_epi64(_mm256_packs_epi16(a, b), 0xd8))));
    };
    taken |= (~bits(none[0], none[1]) & 0xffffffffu) << (32 * half);
    earlier |= bits(late[0], late[1]) << (32 * half);
    starts |= (~bits(same[0], same[1]) & 0xffffffffu) << (32 * half);
  }
  // The first entry of each sixteen was compared with 0: compare it with the one before.
  for (int x = 16; x < width; x += 16) {
    uint64_t bit = uint64_t(1) << x;
    starts = (starts & ~bit) | ((entries[x] & ~TileOwners::kEarlier) != (entries[x - 1] & ~TileOwners::kEarlier) ? bit : 0);
  }
  uint64_t inRow = width >= 64 ? ~uint64_t(0) : (uint64_t(1) << width) - 1;
  taken &= inRow;
  starts |= 1;
  return {taken, earlier & taken, starts & taken};
}

const ShadeOnceFunctions* selectShadeOnceFunctions(const DrawContext& draw) {
  static const bool kHasAvx2 = __builtin_cpu_supports("avx2");
  if (!kHasAvx2) return nullptr;
  return pickDepthKind(draw.depth, [&]<DepthKind kDepth>() { return avx2::shadeOnceSpans<kDepth>(draw); });
}

}  // namespace gpu
