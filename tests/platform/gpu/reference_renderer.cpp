/*
 * Resolves each draw state against the memory once, then runs the commands in list order, taking
 * each draw from primitives to assembled triangles to setup to the pixels its edges cover, and
 * writes straight into the target.
 */
#include "reference_renderer.h"

#include <vector>

#include "gpu/raster/clear.h"
#include "gpu/raster/draw_context.h"
#include "gpu/raster/pixel_pipeline.h"
#include "gpu/raster/primitive_assembly.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

void referenceRender(const CommandList& list, MemoryView memory) {
  std::vector<DrawContext> draws;
  for (const DrawState& state : list.states) draws.push_back(resolveDrawContext(state, memory));
  for (const Command& command : list.commands) {
    // Checked before the kind, because clears index the resolved states too; an index equal to the
    // size is already one past the end.
    if (command.state >= draws.size()) continue;
    const DrawContext& draw = draws[command.state];
    if (command.kind == Command::Kind::Clear) {
      if (draw.clearable(command.primitive)) clearRect(draw, command.primitive, draw.target.region());
      continue;
    }
    if (!draw.drawable) continue;
    uint32_t count = primitiveCount(command, list.vertices.size());
    for (uint32_t p = 0; p < count; ++p) {
      WindowTriangle triangles[kMaxAssembledTriangles];
      int n = assemblePrimitive(list, command, p, draw, triangles);
      for (int i = 0; i < n; ++i) {
        TriangleSetup setup;
        if (!setupTriangle(triangles[i], draw.target.region(), command.state, &setup)) continue;
        // The upper bounds are exclusive, so a triangle with y0 equal to y1 visits no pixel.
        for (int y = setup.bounds.y0; y < setup.bounds.y1; ++y) {
          for (int x = setup.bounds.x0; x < setup.bounds.x1; ++x) {
            if (coversPixel(setup, x, y)) shadePixel(setup, draw, x, y);
          }
        }
      }
    }
  }
}

}  // namespace gpu
