// Primitive assembly: a draw command's vertices become window-space
// triangles. Triangles take vertices 3k..3k+2; quads 4k..4k+3 split into
// (0, 1, 2) and (0, 2, 3); a trailing incomplete primitive and any other
// primitive type draw nothing. Both windings are drawn (no culling).
#pragma once

#include <cstdint>

#include "gpu/command_list.h"
#include "gpu/raster/draw_context.h"
#include "gpu/raster/guard_band_clip.h"
#include "gpu/raster/window_vertex.h"

namespace gpu {

// Triangles one primitive may become: a quad's two, each clipped to a
// polygon of up to kMaxClippedVertices and split into a fan.
constexpr int kMaxAssembledTriangles = 2 * (kMaxClippedVertices - 2);

// Number of primitives (triangles or quads) a draw command holds, or 0 when
// its vertex range lies outside the list.
uint32_t primitiveCount(const Command& command, size_t vertexCount);

// Window-space triangles of primitive `index` of a draw: positions through
// the viewport scale and offset (in float, as x * scale + offset), texture
// coordinates in 1/256 texel units with the primitive's whole repeats taken
// off (repeating makes them equal), clipped to the guard band. A primitive
// with a non-finite position or texture coordinate is dropped.
// Returns the number of triangles written to `out`.
int assemblePrimitive(const CommandList& list, const Command& command, uint32_t index, const DrawContext& draw,
                      WindowTriangle* out);

}  // namespace gpu
