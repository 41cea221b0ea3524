// The per-pixel path: one pixel at a time with the scalar rules. It is the
// fallback where the SIMD spans cannot run and the reference they must match
// bit for bit.
#pragma once

#include "gpu/raster/draw_context.h"
#include "gpu/raster/tile_edges.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

// True if the pixel's centre is covered by the triangle (64-bit edges).
bool coversPixel(const TriangleSetup& triangle, int x, int y);

// Depth, texture and blend stages for one covered pixel.
void shadePixel(const TriangleSetup& triangle, const DrawContext& draw, int x, int y);

// Tile function: every covered pixel of `rect`, row by row.
void drawTilePixels(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges,
                    const PixelRect& rect);

}  // namespace gpu
