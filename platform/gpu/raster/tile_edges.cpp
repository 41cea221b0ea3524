/*
 * Rejects the rectangle once one edge is negative throughout, and otherwise zeroes the edges that
 * cannot exclude a pixel; edges are judged singly, so true does not promise a covered pixel.
 */
#include "gpu/raster/tile_edges.h"

#include <algorithm>

namespace gpu {

bool classifyEdges(const TriangleSetup& triangle, const PixelRect& rect, int originX, int originY, TileEdges* out) {
  out->originX = originX;
  out->originY = originY;
  for (int i = 0; i < 3; ++i) {
    const EdgeFunction& e = triangle.edge[i];
    // Smallest and largest value over the rectangle, from its corners.
    int64_t corner = e.at(rect.x0, rect.y0);
    int64_t spanX = int64_t(e.a) * (rect.x1 - 1 - rect.x0), spanY = int64_t(e.b) * (rect.y1 - 1 - rect.y0);
    int64_t low = corner + std::min<int64_t>(spanX, 0) + std::min<int64_t>(spanY, 0);
    int64_t high = corner + std::max<int64_t>(spanX, 0) + std::max<int64_t>(spanY, 0);
    if (high < 0) return false;
    if (low >= 0) {
      out->a[i] = out->b[i] = out->c[i] = 0;
      continue;
    }
    out->a[i] = e.a;
    out->b[i] = e.b;
    // Narrowing fits because this edge changes sign within the tile, which holds the origin.
    out->c[i] = static_cast<int32_t>(e.at(originX, originY));
  }
  return true;
}

}  // namespace gpu
