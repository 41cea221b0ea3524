// The SIMD path: tile functions that walk 8-pixel spans with AVX2, one
// specialisation per combination of depth mode, blending, filter and
// texture size kind. Bit-identical to the per-pixel path.
#pragma once

#include "gpu/raster/draw_context.h"

namespace gpu {

// The SIMD tile function for a draw, or null when this build or CPU has no
// SIMD path.
TileFunction selectSpanFunction(const DrawContext& draw);

}  // namespace gpu
