// The walks of the SIMD path: how the covered pixels of a triangle's part of
// a tile are visited, as blocks of eight lanes handed to a shader (the
// RowShader of span_shader_avx2.h): its startRow(y), shade(x, bits) for
// eight pixels of the current row and shadePair(x, y, bits, pairRow) for
// four pixels of rows y and y + 1. Every walk finds exactly the pixels the
// integer edge functions cover (row_intervals.h states the rule), and keeps
// its blocks inside the part's tile and the draw region.
// Built with -mavx2 and included only by files built that way: AVX2
// code never stands in for a function of the other files.
#pragma once

#include <immintrin.h>

#include <algorithm>
#include <cstdint>

#include "gpu/raster/draw_context.h"
#include "gpu/raster/pixel_rect.h"
#include "gpu/raster/raster_limits.h"
#include "gpu/raster/row_intervals.h"
#include "gpu/raster/texel_prefetch.h"
#include "gpu/raster/tile_edges.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu::avx2 {

// How many rows ahead big triangles prefetch their texels.
constexpr int kPrefetchRows = 3;

// Texels of big triangles, fetched kPrefetchRows rows ahead of the row
// being shaded (their texture rows lie a whole stride apart, which the
// hardware prefetcher does not follow).
class RowPrefetch {
 public:
  // `rows` is at row y.
  RowPrefetch(const TriangleSetup& triangle, const DrawContext& draw, const PixelRect& rect, const RowIntervals& rows,
              int y)
      : triangle_(triangle), draw_(draw), rect_(rect), rows_(rows), y_(y) {}

  // Called as shading reaches row y (rows only go down).
  void reach(int y) {
    int target = y + kPrefetchRows;
    if (target >= rect_.y1) return;
    while (y_ < target) {
      rows_.next();
      ++y_;
    }
    int x0, x1;
    rows_.current(rect_.x0, rect_.x1, &x0, &x1);
    if (x0 < x1) prefetchTexelRow(triangle_, draw_, target, x0, x1);
  }

 private:
  const TriangleSetup& triangle_;
  const DrawContext& draw_;
  const PixelRect& rect_;
  RowIntervals rows_;
  int y_;  // the row rows_ is at
};

// Parts at most four pixels wide: two rows at a time in one block, four
// pixels of each at the part's left, the edges tested on those pixels.
template <class Shader>
[[gnu::always_inline]] inline void walkPairs(const TileEdges& edges, const PixelRect& rect, Shader& shader) {
  __m256i laneX = _mm256_setr_epi32(0, 1, 2, 3, 0, 1, 2, 3), laneY = _mm256_setr_epi32(0, 0, 0, 0, 1, 1, 1, 1);
  __m256i value[3], step[3];
  for (int i = 0; i < 3; ++i) {
    int32_t first = edges.c[i] + edges.a[i] * (rect.x0 - edges.originX) + edges.b[i] * (rect.y0 - edges.originY);
    value[i] = _mm256_add_epi32(_mm256_set1_epi32(first),
                                _mm256_add_epi32(_mm256_mullo_epi32(_mm256_set1_epi32(edges.a[i]), laneX),
                                                 _mm256_mullo_epi32(_mm256_set1_epi32(edges.b[i]), laneY)));
    step[i] = _mm256_set1_epi32(2 * edges.b[i]);
  }
  int row = 0x0f >> (4 - (rect.x1 - rect.x0));
  for (int y = rect.y0; y < rect.y1; y += 2) {
    bool pairRow = y + 1 < rect.y1;
    __m256i outside = _mm256_or_si256(_mm256_or_si256(value[0], value[1]), value[2]);
    int bits = (pairRow ? row | row << 4 : row) & ~_mm256_movemask_ps(_mm256_castsi256_ps(outside));
    for (int i = 0; i < 3; ++i) value[i] = _mm256_add_epi32(value[i], step[i]);
    if (bits != 0) shader.shadePair(rect.x0, y, bits, pairRow);
  }
}

// Parts no wider than a block: one block per row at the part's left, the
// edges tested on its eight pixels (no set-up needed).
template <class Shader>
[[gnu::always_inline]] inline void walkNarrow(const TileEdges& edges, const PixelRect& rect, Shader& shader) {
  __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i first[3], step[3];
  for (int i = 0; i < 3; ++i) {
    int32_t value = edges.c[i] + edges.a[i] * (rect.x0 - edges.originX) + edges.b[i] * (rect.y0 - edges.originY);
    first[i] = _mm256_add_epi32(_mm256_set1_epi32(value), _mm256_mullo_epi32(_mm256_set1_epi32(edges.a[i]), lane));
    step[i] = _mm256_set1_epi32(edges.b[i]);
  }
  int inside = 0xff >> (8 - (rect.x1 - rect.x0));
  for (int y = rect.y0; y < rect.y1; ++y) {
    __m256i outside = _mm256_or_si256(_mm256_or_si256(first[0], first[1]), first[2]);
    int bits = inside & ~_mm256_movemask_ps(_mm256_castsi256_ps(outside));
    for (int i = 0; i < 3; ++i) first[i] = _mm256_add_epi32(first[i], step[i]);
    if (bits == 0) continue;
    shader.startRow(y);
    shader.shade(rect.x0, bits);
  }
}

// Shades the covered pixels [x0, x1) of the current row, eight at a time
// from x0; the last block moves left to stay in the tile (other threads own
// its neighbours) and the region (`blockLimit`), masking pixels done.
template <class Shader>
[[gnu::always_inline]] inline void shadeInterval(int x0, int x1, int tileLeft, int blockLimit, Shader& shader) {
  for (int x = x0; x < x1; x += 8) {
    int start = x + 8 > blockLimit ? std::max(blockLimit - 8, tileLeft) : x;
    int bits = (0xff << (x - start)) & 0xff;
    if (start + 8 > x1) bits &= 0xff >> (start + 8 - x1);
    shader.shade(start, bits);
  }
}

// Parts up to 8 * kWindows pixels wide: each row's covered pixels from the
// edges tested on kWindows blocks of eight from the part's left (a row's
// covered pixels are one interval, so the first and last set bits bound
// it). Pixels past the part are masked off before their values are used.
template <int kWindows, class Shader>
[[gnu::always_inline]] inline void walkWindows(const DrawContext& draw, const TileEdges& edges, const PixelRect& rect,
                                               Shader& shader) {
  static_assert(kWindows >= 2 && kWindows <= 4);
  int tileLeft = rect.x0 & ~(kTileSize - 1);
  int blockLimit = std::min(tileLeft + kTileSize, draw.target.width);
  __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i value[kWindows][3], step[3];
  for (int i = 0; i < 3; ++i) {
    int32_t first = edges.c[i] + edges.a[i] * (rect.x0 - edges.originX) + edges.b[i] * (rect.y0 - edges.originY);
    __m256i a = _mm256_set1_epi32(edges.a[i]);
    for (int w = 0; w < kWindows; ++w) {
      __m256i offsets = _mm256_add_epi32(lane, _mm256_set1_epi32(8 * w));
      value[w][i] = _mm256_add_epi32(_mm256_set1_epi32(first), _mm256_mullo_epi32(a, offsets));
    }
    step[i] = _mm256_set1_epi32(edges.b[i]);
  }
  uint32_t inside = uint32_t((uint64_t(1) << (rect.x1 - rect.x0)) - 1);
  for (int y = rect.y0; y < rect.y1; ++y) {
    uint32_t outside = 0;
    for (int w = 0; w < kWindows; ++w) {
      __m256i any = _mm256_or_si256(_mm256_or_si256(value[w][0], value[w][1]), value[w][2]);
      outside |= uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(any))) << (8 * w);
      for (int i = 0; i < 3; ++i) value[w][i] = _mm256_add_epi32(value[w][i], step[i]);
    }
    uint32_t covered = inside & ~outside;
    if (covered == 0) continue;
    shader.startRow(y);
    shadeInterval(rect.x0 + __builtin_ctz(covered), rect.x0 + 32 - __builtin_clz(covered), tileLeft, blockLimit,
                  shader);
  }
}

// Wider parts: each row's covered interval stepped exactly (row_intervals.h).
template <bool kRowPrefetch, class Shader>
[[gnu::always_inline]] inline void walkIntervals(const TriangleSetup& triangle, const DrawContext& draw,
                                                 const TileEdges& edges, const PixelRect& rect, Shader& shader) {
  int tileLeft = rect.x0 & ~(kTileSize - 1);
  int blockLimit = std::min(tileLeft + kTileSize, draw.target.width);
  RowIntervals rows(edges);
  for (int y = edges.originY; y < rect.y0; ++y) rows.next();
  RowPrefetch prefetch(triangle, draw, rect, rows, rect.y0);
  for (int y = rect.y0; y < rect.y1; ++y, rows.next()) {
    if (kRowPrefetch) prefetch.reach(y);
    int x0, x1;
    rows.current(rect.x0, rect.x1, &x0, &x1);
    if (x0 >= x1) continue;
    shader.startRow(y);
    shadeInterval(x0, x1, tileLeft, blockLimit, shader);
  }
}

}  // namespace gpu::avx2
