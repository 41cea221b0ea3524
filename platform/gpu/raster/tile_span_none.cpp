// Builds for CPUs without the SIMD path: every draw uses the per-pixel path.
#include "gpu/raster/tile_span.h"

namespace gpu {

TileFunction selectSpanFunction(const DrawContext&) { return nullptr; }

TileFunction selectWideSpanFunction(const DrawContext&) { return nullptr; }

}  // namespace gpu
