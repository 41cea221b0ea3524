// Triangle setup: snapped positions, the three edge functions with the
// top-left fill rule, the pixel bounds and the attribute planes.
//
// Rasterisation rules:
// - vertex positions snap to 1/256 pixel: X = floor(x * 256 + 0.5);
// - a pixel (px, py) is sampled at its centre (px + 0.5, py + 0.5);
// - a pixel is covered when its centre is inside all three edges, or on an
//   edge that is a top edge (horizontal, interior below it) or a left edge
//   (interior to its right), so that triangles sharing an edge draw each of
//   its pixels exactly once; zero-area triangles draw nothing;
// - each edge is kept as an integer function of the pixel, a * px + b * py + c,
//   that is >= 0 exactly for covered pixels (the sub-pixel part is folded
//   into c, so a and b are the snapped deltas and fit 24 bits);
// - depth and texture coordinates are planes over the snapped triangle,
//   evaluated at a pixel centre in float as (c + dy * (py - ry)) + dx * (px - rx),
//   with (rx, ry) the triangle's top-left pixel bound. Equal values at the
//   vertices give that value at every pixel.
#pragma once

#include <cstdint>

#include "gpu/raster/pixel_rect.h"
#include "gpu/raster/window_vertex.h"

namespace gpu {

struct EdgeFunction {
  int32_t a, b;
  int64_t c;

  int64_t at(int64_t x, int64_t y) const { return a * x + b * y + c; }
};

struct AttributePlane {
  float dx, dy, c;

  float rowValue(int dyPixels) const { return c + dy * static_cast<float>(dyPixels); }
};

struct TriangleSetup {
  EdgeFunction edge[3];
  PixelRect bounds;          // pixels that may be covered, inside the draw region
  AttributePlane z, s, t;    // planes relative to (bounds.x0, bounds.y0)
  PixelRect texels;          // texels it may sample (before repeating), for prefetching
  uint32_t draw;             // index of its DrawContext
  bool texelsInRange;        // s and t stay well within +-2^30 over the bounds: no clamping needed
};

// Sets up a triangle (all vertices inside the guard band) for a draw region;
// false when it covers no pixel of the region.
bool setupTriangle(const WindowTriangle& triangle, const PixelRect& region, uint32_t draw, TriangleSetup* out);

}  // namespace gpu
