/*
 * Draws a triangle's part of a tile by visiting each pixel of the rectangle, testing the three
 * edge functions there and shading the pixels where none is negative. Fragments meet only through
 * the target's memory: each reads the depth and colour that earlier ones stored, so the order of
 * calls decides the result.
 */
#include "gpu/raster/pixel_pipeline.h"

#include <cstring>

namespace gpu {

bool coversPixel(const TriangleSetup& triangle, int x, int y) {
  return triangle.edge[0].at(x, y) >= 0 && triangle.edge[1].at(x, y) >= 0 && triangle.edge[2].at(x, y) >= 0;
}

void shadePixel(const TriangleSetup& triangle, const DrawContext& draw, int x, int y) {
  // The z, s and t planes start at the corner of the triangle's bounds, so a pixel gets the same
  // values whichever rect it is reached through.
  float dx = static_cast<float>(x - triangle.bounds.x0);
  int dy = y - triangle.bounds.y0;
  DepthMode mode = depthMode(draw.depth);
  // Depth: range, test and write.
  if (mode != DepthMode::kNone) {
    float z = triangle.z.rowValue(dy) + triangle.z.dx * dx;
    if (!depthInRange(draw.depth, z)) return;
    // Modes other than kTest still drop fragments out of range, but neither read nor write the
    // depth buffer.
    if (mode == DepthMode::kTest) {
      uint16_t* cell = draw.target.depthRow(y) + x;
      uint16_t stored;
      std::memcpy(&stored, cell, sizeof stored);
      uint16_t d = static_cast<uint16_t>(quantiseDepth(z));
      if (!depthPasses(draw.depth, d, stored)) return;
      if (draw.depth.write) std::memcpy(cell, &d, sizeof d);
    }
  }
  // Sample the texture.
  float s = triangle.s.rowValue(dy) + triangle.s.dx * dx;
  float t = triangle.t.rowValue(dy) + triangle.t.dx * dx;
  uint32_t color = sampleTexture(draw.texture, s, t);
  // Blend and write.
  uint32_t* pixel = draw.target.colorRow(y) + x;
  uint32_t dst;
  std::memcpy(&dst, pixel, sizeof dst);
  uint32_t out = blendPixel(draw.blend, color, dst);
  std::memcpy(pixel, &out, sizeof out);
}

void drawTilePixels(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges&, const PixelRect& rect) {
  for (int y = rect.y0; y < rect.y1; ++y) {
    for (int x = rect.x0; x < rect.x1; ++x) {
      if (coversPixel(triangle, x, y)) shadePixel(triangle, draw, x, y);
    }
  }
}

}  // namespace gpu
