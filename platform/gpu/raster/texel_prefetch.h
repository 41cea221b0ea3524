// Prefetching of the texels a small triangle will sample. Small triangles
// far apart in a big texture each touch a few fresh cache lines; asking for
// them one triangle ahead hides most of the memory latency.
#pragma once

#include "gpu/raster/draw_context.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

// Starts loading the texels the triangle's pixels in `part` (a part of its
// bounds) sample into the cache, if its texel footprint is small; does
// nothing otherwise.
void prefetchTexels(const TriangleSetup& triangle, const DrawContext& draw, const PixelRect& part);

// True if the triangle is too big for prefetchTexels and its pixel rows
// cross texel rows (t changes along x), so that prefetchTexelRow should
// fetch ahead row by row.
bool needsRowPrefetch(const TriangleSetup& triangle, const DrawContext& draw);

// Starts loading the texels pixels [x0, x1) of row y sample (bilinear
// neighbours included), for triangles too big for prefetchTexels: their
// texture rows lie a whole stride apart, which the hardware prefetcher does
// not follow.
void prefetchTexelRow(const TriangleSetup& triangle, const DrawContext& draw, int y, int x0, int x1);

}  // namespace gpu
