// The eight-pixel shader of the SIMD path and the tile functions built on
// it: a triangle's pixels in a tile, eight at a time along each row (one
// AVX2 register of 32-bit lanes), visited by the walks of
// span_walks_avx2.h. Each stage computes exactly what the per-pixel path
// computes (pixel_pipeline.cpp): the same coverage (each row's covered
// interval from the integer edge functions, row_intervals.h), the same
// float operations in the same order, the same 8-bit integer filter and
// blend arithmetic. The stages are one function each ([[gnu::always_inline]]
// keeps them one loop body per specialisation).
//
// Each file of the span code builds the specialisations of one depth kind
// and one family of tile functions (span_select_avx2.h), so that they
// compile side by side. Everything here lives in an unnamed namespace: each
// such file has its own copies, as when they were all one file.
// Built with -mavx2 and included only by files built that way: AVX2 code
// never stands in for a function of the other files.
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "gpu/raster/draw_context.h"
#include "gpu/raster/pixel_rect.h"
#include "gpu/raster/raster_limits.h"
#include "gpu/raster/raster_stats.h"
#include "gpu/raster/span_blend_avx2.h"
#include "gpu/raster/span_channels_avx2.h"
#include "gpu/raster/span_depth_avx2.h"
#include "gpu/raster/span_kinds.h"
#include "gpu/raster/span_texture_avx2.h"
#include "gpu/raster/span_walks_avx2.h"
#include "gpu/raster/texel_prefetch.h"
#include "gpu/raster/tile_edges.h"
#include "gpu/raster/tile_owners.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

namespace {

using avx2::SpanTexture;
using avx2::walkIntervals;
using avx2::walkNarrow;
using avx2::walkPairs;
using avx2::walkWindows;

// ---- Span walk --------------------------------------------------------------

// What a shader does with its blocks: the whole pipeline in order, or one
// of the steps of shading each pixel once (tile_owners.h).
enum class Pass { kInOrder, kVisibility, kResolve, kRedraw };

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
  uint16_t* owner;     // Pass::kVisibility: the pixels' entries (TileOwners)
  __m256i alone;       // Pass::kResolve: lanes where no other fragment passed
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

// A block's entries (TileOwners) after its passing lanes `cover`.
[[gnu::always_inline]] inline void markOwners(uint16_t* entries, uint16_t item, __m256i cover) {
  __m256i old = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(entries)));
  __m256i earlier = _mm256_andnot_si256(_mm256_cmpeq_epi32(old, _mm256_setzero_si256()),
                                        _mm256_set1_epi32(TileOwners::kEarlier));
  __m256i mine = _mm256_or_si256(_mm256_set1_epi32(item), earlier);
  __m256i merged = _mm256_blendv_epi8(old, mine, cover);
  __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(merged, merged), 0x08);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(entries), _mm256_castsi256_si128(packed));
}

// Depth, texture and blend stages for one block, as `kPass` asks: the
// visibility step stops after depth, the resolve step has no depth stage
// and returns the lanes it left unwritten (else 0).
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo, bool kTilted, Pass kPass>
[[gnu::always_inline]] inline int shadeBlock(const TriangleSetup& triangle, const DrawContext& draw,
                                             const SpanTexture& texture, const TriangleConstants& constants,
                                             const Block& block, uint16_t item) {
  __m256 dx = block.laneDx;
  __m256i cover = block.cover;
  if (kPass != Pass::kResolve) {
    stats::add(stats::kFragmentsCovered, __builtin_popcount(_mm256_movemask_ps(_mm256_castsi256_ps(cover))));
  }
  // Depth: interpolate, range check, test, write.
  if constexpr (kDepth != DepthKind::kNone && kPass != Pass::kResolve) {
    if (constants.flat) {
      if constexpr (kDepth != DepthKind::kRange) {
        cover = avx2::depthTest<kDepth>(draw.depth, constants.values, block.depth, cover);
      }
    } else {
      __m256 z = _mm256_add_ps(block.z, _mm256_mul_ps(_mm256_set1_ps(triangle.z.dx), dx));
      cover = avx2::depthStage<kDepth>(draw.depth, constants.rangeCheck, z, block.depth, cover);
    }
    if (_mm256_testz_si256(cover, cover)) return 0;
  }
  if constexpr (kPass == Pass::kVisibility) {
    markOwners(block.owner, item, cover);
    return 0;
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
#ifdef GPU_RASTER_STATS
  int shaded = _mm256_movemask_ps(_mm256_castsi256_ps(cover));
  __m256i opaque = _mm256_cmpeq_epi32(_mm256_srli_epi32(source.odd, 16), _mm256_set1_epi32(255));
  stats::add(stats::kFragmentsShaded, __builtin_popcount(shaded));
  stats::add(stats::kFragmentsOpaque, __builtin_popcount(shaded & _mm256_movemask_ps(_mm256_castsi256_ps(opaque))));
#endif
  if constexpr (kPass == Pass::kResolve) {
    // Written where the result is the texel alone, or the pixel has the
    // run's first colour under it.
    __m256i written = cover;
    if constexpr (kBlend == BlendKind::kSourceAlphaOver) {
      __m256i opaque = _mm256_cmpeq_epi32(_mm256_srli_epi32(source.odd, 16), _mm256_set1_epi32(255));
      written = _mm256_and_si256(cover, _mm256_or_si256(opaque, block.alone));
    }
    avx2::writeColors<kBlend>(block.color, source, written, draw.blend);
    return _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(written, cover)));
  }
  // Blend and write the covered lanes.
  avx2::writeColors<kBlend>(block.color, source, cover, draw.blend);
  return 0;
}

// A block that reaches past the draw region's right edge works on copies of
// its pixels, so that nothing outside the region is read or written.
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo, bool kTilted, Pass kPass>
int shadeTailBlock(const TriangleSetup& triangle, const DrawContext& draw, const SpanTexture& texture,
                   const TriangleConstants& constants, Block block, uint16_t item) {
  int count = draw.target.width - (block.dx + triangle.bounds.x0);
  alignas(32) uint32_t colors[8] = {};
  alignas(16) uint16_t depths[8] = {};
  alignas(16) uint16_t owners[8] = {};
  std::memcpy(colors, block.color, count * sizeof(uint32_t));
  if (block.depth != nullptr) std::memcpy(depths, block.depth, count * sizeof(uint16_t));
  if (block.owner != nullptr) std::memcpy(owners, block.owner, count * sizeof(uint16_t));
  Block copy = block;
  copy.color = colors;
  copy.depth = depths;
  copy.owner = block.owner != nullptr ? owners : nullptr;
  int left = shadeBlock<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted, kPass>(triangle, draw, texture, constants,
                                                                               copy, item);
  std::memcpy(block.color, colors, count * sizeof(uint32_t));
  if (block.depth != nullptr) std::memcpy(block.depth, depths, count * sizeof(uint16_t));
  if (block.owner != nullptr) std::memcpy(block.owner, owners, count * sizeof(uint16_t));
  return left;
}

// Lanes set in `bits` as a vector mask.
inline __m256i laneMask(int bits) {
  __m256i select = _mm256_setr_epi32(1, 2, 4, 8, 16, 32, 64, 128);
  return _mm256_cmpeq_epi32(_mm256_and_si256(_mm256_set1_epi32(bits), select), select);
}

// One triangle's shading in one part of a tile, row by row: each row's
// covered pixels come as blocks of eight with a lane mask (in parts up to
// four pixels wide, as blocks of two rows' four pixels).
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo, bool kTilted, Pass kPass>
class RowShader {
 public:
  // `owners`: the tile's, for the steps of shading each pixel once.
  RowShader(const TriangleSetup& triangle, const DrawContext& draw, TileOwners* owners)
      : triangle_(triangle), draw_(draw), texture_(avx2::spanTexture(draw.texture)), owners_(owners) {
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
    y_ = y;
    colorRow_ = draw_.target.colorRow(y);
    depthRow_ = kUsesDepth ? draw_.target.depthRow(y) : nullptr;
    z_ = triangle_.z.rowValue(dy);
    if constexpr (kPass == Pass::kVisibility) return;
    s_ = triangle_.s.rowValue(dy);
    t_ = triangle_.t.rowValue(dy);
    // Every pixel of the row has t = t_ + 0 * dx = t_ exactly.
    if constexpr (!kTilted) {
      rows_ = avx2::texelRows<kLinear, kPowerOfTwo>(texture_, _mm256_set1_ps(t_), triangle_.texelsInRange);
    }
  }

  // Shades the lanes `bits` of the block at x of the current row.
  [[gnu::always_inline]] void shade(int x, int bits) {
    if constexpr (kPass == Pass::kRedraw) {
      bits &= owners_->leftBits(y_, x);
      if (bits == 0) return;
    }
    shadeBlockAt(block(x, bits));
  }

  // The resolve step for the lanes `bits` of the block at x of the current
  // row, `alone` those where no other fragment passed; returns the lanes
  // left unwritten.
  [[gnu::always_inline]] int resolve(int x, int bits, int alone) {
    Block b = block(x, bits);
    b.alone = laneMask(alone);
    return shadeBlockAt(b);
  }

  // Shades pixels x to x + 3 of rows y (lanes 0-3) and y + 1 (lanes 4-7) as
  // one block, on copies of them (each copied with one store and read back
  // with one load of the same size, so the loads take the stored data
  // straight away). Row y + 1 is only read and written when `pairRow` says
  // it is in the part.
  [[gnu::always_inline]] void shadePair(int x, int y, int bits, bool pairRow) {
    if constexpr (kPass == Pass::kRedraw) {
      bits &= (owners_->leftBits(y, x) & 0x0f) | (pairRow ? (owners_->leftBits(y + 1, x) & 0x0f) << 4 : 0);
      if (bits == 0) return;
    }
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
    alignas(16) uint16_t owners[8];
    uint16_t* owner0 = kPass == Pass::kVisibility ? owners_->row(y) + x : nullptr;
    uint16_t* owner1 = kPass == Pass::kVisibility && pairRow ? owners_->row(y + 1) + x : nullptr;
    if (kPass == Pass::kVisibility) {
      __m128i below = pairRow ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(owner1)) : _mm_setzero_si128();
      __m128i above = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(owner0));
      _mm_store_si128(reinterpret_cast<__m128i*>(owners), _mm_unpacklo_epi64(above, below));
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
               nullptr,
               kPass == Pass::kVisibility ? owners : nullptr,
               _mm256_setzero_si256()};
    shadeBlock<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted, kPass>(triangle_, draw_, texture_, constants_, pair,
                                                                      item());
    __m256i colorsOut = _mm256_load_si256(reinterpret_cast<const __m256i*>(colors));
    _mm_storeu_si128(color0, _mm256_castsi256_si128(colorsOut));
    if (pairRow) _mm_storeu_si128(color1, _mm256_extracti128_si256(colorsOut, 1));
    if (kUsesDepth) {
      __m128i depthsOut = _mm_load_si128(reinterpret_cast<const __m128i*>(depths));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(depth0), depthsOut);
      if (pairRow) _mm_storel_epi64(reinterpret_cast<__m128i*>(depth1), _mm_unpackhi_epi64(depthsOut, depthsOut));
    }
    if (kPass == Pass::kVisibility) {
      __m128i ownersOut = _mm_load_si128(reinterpret_cast<const __m128i*>(owners));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(owner0), ownersOut);
      if (pairRow) _mm_storel_epi64(reinterpret_cast<__m128i*>(owner1), _mm_unpackhi_epi64(ownersOut, ownersOut));
    }
  }

 private:
  static constexpr bool kUsesDepth = kDepth == DepthKind::kTest || kDepth == DepthKind::kTestLessEqual;

  uint16_t item() const { return kPass == Pass::kVisibility ? owners_->item : 0; }

  [[gnu::always_inline]] int shadeBlockAt(const Block& b) {
    if (b.dx + triangle_.bounds.x0 + 8 > draw_.target.width) {
      return shadeTailBlock<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted, kPass>(triangle_, draw_, texture_,
                                                                                 constants_, b, item());
    }
    return shadeBlock<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted, kPass>(triangle_, draw_, texture_, constants_, b,
                                                                             item());
  }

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
            kTilted ? nullptr : &rows_,
            kPass == Pass::kVisibility ? owners_->row(y_) + x : nullptr,
            _mm256_setzero_si256()};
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
  TileOwners* owners_;
  avx2::TexelRows rows_;
  uint32_t* colorRow_ = nullptr;
  uint16_t* depthRow_ = nullptr;
  int y_ = 0;
  float z_ = 0, s_ = 0, t_ = 0;
};

template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo, bool kTilted, Pass kPass = Pass::kInOrder>
void walkPart(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges, const PixelRect& rect,
              TileOwners* owners = nullptr) {
  RowShader<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted, kPass> shader(triangle, draw, owners);
  if (shader.discardsAll()) return;
  int width = rect.x1 - rect.x0;
  int tileRight = std::min((rect.x0 & ~(kTileSize - 1)) + kTileSize, draw.target.width);
  if (width <= 4 && rect.x0 + 4 <= tileRight) {
    walkPairs(edges, rect, shader);
  } else if (width <= 8 && rect.x0 + 8 <= tileRight) {
    walkNarrow(edges, rect, shader);
  } else if (kPass != Pass::kVisibility && needsRowPrefetch(triangle, draw)) {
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

// The steps of shading each pixel once, for the draws whose blending
// allows them (tile_owners.h).
template <DepthKind kDepth, BlendKind kBlend, bool kLinear, bool kPowerOfTwo>
struct OnceSpans {
  template <Pass kPass>
  static void walk(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges, const PixelRect& rect,
                   TileOwners& owners) {
    if (triangle.t.dx == 0.0f) {
      walkPart<kDepth, kBlend, kLinear, kPowerOfTwo, false, kPass>(triangle, draw, edges, rect, &owners);
    } else {
      walkPart<kDepth, kBlend, kLinear, kPowerOfTwo, true, kPass>(triangle, draw, edges, rect, &owners);
    }
  }

  template <bool kTilted>
  static uint64_t resolveRow(const TriangleSetup& triangle, const DrawContext& draw, int y, int x0, uint64_t pixels,
                             uint64_t alone) {
    RowShader<kDepth, kBlend, kLinear, kPowerOfTwo, kTilted, Pass::kResolve> shader(triangle, draw, nullptr);
    shader.startRow(y);
    uint64_t left = 0;
    while (pixels != 0) {
      int i = __builtin_ctzll(pixels) & ~7;
      left |= uint64_t(shader.resolve(x0 + i, int((pixels >> i) & 0xff), int((alone >> i) & 0xff))) << i;
      pixels &= ~(uint64_t(0xff) << i);
    }
    return left;
  }

  static uint64_t resolve(const TriangleSetup& triangle, const DrawContext& draw, int y, int x0, uint64_t pixels,
                          uint64_t alone) {
    return triangle.t.dx == 0.0f ? resolveRow<false>(triangle, draw, y, x0, pixels, alone)
                                 : resolveRow<true>(triangle, draw, y, x0, pixels, alone);
  }

  static constexpr ShadeOnceFunctions kFunctions{walk<Pass::kVisibility>, resolve, walk<Pass::kRedraw>};
  // For pickSpans: the specialisation's steps, or none where blending
  // depends on the pixel's colour otherwise than through the texel's alpha.
  static constexpr const ShadeOnceFunctions* draw = kBlend == BlendKind::kGeneral ? nullptr : &kFunctions;
};

}  // namespace

}  // namespace gpu
