// Parts of triangles that the depth buffer already hides. Before a
// triangle's part of a tile is walked, the nearest depth any of its
// fragments can have is compared with the depths stored under the part:
// when every stored value is nearer, no fragment can pass the test and the
// part is skipped whole, with exactly the result drawing it would give
// (nothing written). Only comparisons that fail on greater depths (LESS,
// LEQUAL, EQUAL, NEVER) can skip. In a crowd, most parts are hidden this way.
#pragma once

#include <cstdint>

#include "gpu/raster/depth_rules.h"
#include "gpu/raster/pixel_rect.h"
#include "gpu/raster/target_view.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

// True when a draw's depth comparison lets hidden parts be skipped.
inline bool skipsHiddenParts(const DepthSettings& depth) { return depth.test && !depth.passGreater; }

// A lower bound on the 16-bit depth of the triangle's fragments in `rect`
// (a part of its bounds), allowing for the rounding of their float
// evaluation; false when the depth plane is not finite.
bool nearestDepth(const TriangleSetup& triangle, const PixelRect& rect, uint32_t* out);

// True when no fragment of the triangle in `rect` can pass the depth test
// of `depth` (skipsHiddenParts) against `target`'s depth buffer.
bool partHidden(const TriangleSetup& triangle, const DepthSettings& depth, const TargetView& target,
                const PixelRect& rect);

}  // namespace gpu
