// A triangle's edge functions over one part of a tile, in 32 bits. Where an
// edge crosses the part, its values over the whole tile stay below 2^31
// (|a|, |b| < 2^24 and the tile is 64 pixels wide); an edge that covers the
// whole part is replaced by the constant 0, which counts as covered.
#pragma once

#include <cstdint>

#include "gpu/raster/pixel_rect.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

struct TileEdges {
  int originX, originY;        // pixel where the values below hold
  int32_t a[3], b[3], c[3];    // value at (originX + i, originY + j) = c + a * i + b * j
};

// False when the triangle covers no pixel of `rect` (part of one tile, with
// the origin inside the same tile).
bool classifyEdges(const TriangleSetup& triangle, const PixelRect& rect, int originX, int originY, TileEdges* out);

}  // namespace gpu
