// The SIMD paths: tile functions that walk 8-pixel spans with AVX2, or
// 16-pixel spans with AVX-512, one specialisation per combination of depth
// mode, blending, filter and texture size kind. Bit-identical to the
// per-pixel path.
#pragma once

#include "gpu/raster/draw_context.h"
#include "gpu/raster/tile_owners.h"

namespace gpu {

// The SIMD tile function for a draw, or null when this build or CPU has no
// SIMD path.
TileFunction selectSpanFunction(const DrawContext& draw);

// The 16-pixel tile function for a draw, for parts wider than eight pixels,
// or null when this build or CPU has none (or GPU_SPAN_LANES=8 is set).
TileFunction selectWideSpanFunction(const DrawContext& draw);

// The eight-pixel steps of shading each pixel once (tile_owners.h) for a
// draw, or null when this build or CPU has no SIMD path or the draw's
// blending does not allow them.
const ShadeOnceFunctions* selectShadeOnceFunctions(const DrawContext& draw);

}  // namespace gpu
