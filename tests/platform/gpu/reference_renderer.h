// A straightforward renderer for comparison: one command, one triangle, one
// pixel at a time on the calling thread. It reads each state, assembles the
// primitives and tests each pixel centre against the triangle's three edges
// itself, sharing with the pixel engine only the per-pixel rules (depth,
// texture sampling, blending) and the guard band's clipping; no tiles, no
// bins, no SIMD. The pixel engine must produce exactly what this does, so a
// fault in the engine's setup, assembly or state resolution shows.
#pragma once

#include "gpu/command_list.h"
#include "gpu/raster/renderer.h"

namespace gpu {

void referenceRender(const CommandList& list, MemoryView memory);

}  // namespace gpu
