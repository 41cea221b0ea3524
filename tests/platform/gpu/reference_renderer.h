// A straightforward renderer for comparison: one command, one triangle, one
// pixel at a time on the calling thread, with the per-pixel rules. No tiles,
// no bins, no SIMD: the pixel engine must produce exactly what this does.
#pragma once

#include "gpu/command_list.h"
#include "gpu/raster/renderer.h"

namespace gpu {

void referenceRender(const CommandList& list, MemoryView memory);

}  // namespace gpu
