// Clipping of a polygon to the guard band square [-kGuardBand, kGuardBand]^2.
// Attributes are interpolated linearly (w is 1 everywhere). A crossing edge
// is cut with its end points in a fixed order, so two triangles sharing the
// edge get the very same new vertex and still meet without a seam.
#pragma once

#include "gpu/raster/raster_limits.h"
#include "gpu/raster/window_vertex.h"

namespace gpu {

// Room a clipped triangle may need: 3 vertices plus one per side.
constexpr int kMaxClippedVertices = 7;

// Inline: assembly asks it of every vertex.
inline bool insideGuardBand(const WindowVertex& v) {
  return v.x >= -kGuardBand && v.x <= kGuardBand && v.y >= -kGuardBand && v.y <= kGuardBand;
}

// Clips `count` vertices in place (room for kMaxClippedVertices); returns the
// new count, below 3 when nothing is left.
int clipToGuardBand(WindowVertex* polygon, int count);

}  // namespace gpu
