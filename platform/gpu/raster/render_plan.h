// Splitting a command list into segments that can run tile-parallel: each
// segment writes one render target (the same buffers at the same places),
// so every pixel belongs to one tile. A segment whose colour and depth
// buffers overlap, or that samples a texture overlapping its target, runs
// its tiles one after another on one thread: still the same result for any
// thread count.
#pragma once

#include <cstdint>
#include <vector>

#include "gpu/command_list.h"
#include "gpu/raster/draw_context.h"
#include "gpu/raster/tile_bins.h"

namespace gpu {

struct RenderSegment {
  size_t firstCommand = 0, endCommand = 0;
  TileGrid grid;
  bool serial = false;
  // First primitive of each command of the segment, and the total at the end.
  std::vector<uint32_t> firstPrimitive;
};

// Segments of `list` with one resolved context per state.
void planSegments(const CommandList& list, const std::vector<DrawContext>& draws, std::vector<RenderSegment>* out);

// Number of primitives a command holds: a clear is one, a draw its triangles
// or quads (0 when it writes nothing).
uint32_t commandPrimitives(const CommandList& list, const Command& command, const std::vector<DrawContext>& draws);

}  // namespace gpu
