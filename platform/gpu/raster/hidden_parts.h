// Parts of triangles that the depth buffer already hides. Before a
// triangle's part of a tile is walked, the nearest depth any of its
// fragments can have is compared with the depths stored under the part:
// when every stored value is nearer, no fragment can pass the test and the
// part is skipped whole, with exactly the result drawing it would give
// (nothing written). Only comparisons that fail on greater depths (LESS,
// LEQUAL, EQUAL, NEVER) can skip. In a crowd, most parts are hidden this way.
//
// The stored depths are compared an 8 x 8 block at a time through each
// block's greatest value, kept while the tile is drawn. Writes of draws that
// can skip only lower stored depths, so the value stays a bound and is read
// again only when it reaches the limit; other writes and clears forget it.
// Only blocks that reach the limit and lie partly outside the part are read
// pixel by pixel. The decision is exactly that of reading every pixel under
// the part.
#pragma once

#include <cstdint>

#include "gpu/raster/depth_rules.h"
#include "gpu/raster/pixel_rect.h"
#include "gpu/raster/raster_limits.h"
#include "gpu/raster/target_view.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

// True when a draw's depth comparison lets hidden parts be skipped.
inline bool skipsHiddenParts(const DepthSettings& depth) { return depth.test && !depth.passGreater; }

// A lower bound on the 16-bit depth of the triangle's fragments in `rect`
// (a part of its bounds), allowing for the rounding of their float
// evaluation; false when the depth plane is not finite.
bool nearestDepth(const TriangleSetup& triangle, const PixelRect& rect, uint32_t* out);

// The greatest stored depth of each 8 x 8 block of one tile, for the
// thread drawing it. Blocks are clipped to the draw region; a draw with
// another depth buffer or region starts the bounds afresh.
class TileDepthBounds {
 public:
  static constexpr int kBlock = 8;

  // Forgets every block: a new tile starts.
  void begin(const PixelRect& tile);
  // `target`'s depths in `rect` may have been written; `lowered`: only with
  // values no greater than those they replace. Any other buffer's writes
  // forget every block: it could share the memory.
  void written(const TargetView& target, const PixelRect& rect, bool lowered);
  // True when some stored depth of `target` in `rect` (inside the tile and
  // the region) is `limit` or more.
  bool anyAtLeast(const TargetView& target, const PixelRect& rect, uint32_t limit);

 private:
  static constexpr int kBlocks = kTileSize / kBlock;

  bool following(const TargetView& target) const;
  void follow(const TargetView& target);
  PixelRect block(int bit) const;
  uint32_t measure(const TargetView& target, int bit);

  PixelRect tile_;
  const uint8_t* depth_ = nullptr;
  size_t pitch_ = 0;
  int width_ = 0, height_ = 0;
  // Bit row * kBlocks + column: highest_ bounds the block's depths from
  // above (known_), and is their greatest value (exact_, a subset).
  uint64_t known_ = 0, exact_ = 0;
  alignas(16) uint16_t highest_[kBlocks * kBlocks] = {};
};

// True when no fragment of the triangle in `rect` can pass the depth test
// of `depth` (skipsHiddenParts) against `target`'s depth buffer.
bool partHidden(const TriangleSetup& triangle, const DepthSettings& depth, const TargetView& target,
                const PixelRect& rect, TileDepthBounds& bounds);

}  // namespace gpu
