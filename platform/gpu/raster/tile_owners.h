// Shading each pixel once: which fragment each pixel of a tile shows.
//
// Draws that blend by the texel's alpha over the pixel (or do not blend)
// leave a pixel exactly the colour of the last fragment that passes there
// whenever that fragment's texel is opaque (alpha 255: s * 255 / 255 + d * 0
// is s exactly), whatever came before. So a run of such triangles in a tile
// can be drawn in three steps with the picture of drawing them in order:
//   1. visibility: every triangle's depth test and write, in order, keeping
//      per pixel the last passing fragment (its item) and whether another
//      passed before it;
//   2. resolve: each pixel shaded once, by its last fragment; written when
//      the texel is opaque or no other fragment passed there (the pixel
//      still holds the colour the run started from), else left;
//   3. the pixels left are drawn again in order from the depths the run
//      started from, as if shading each pixel once had not been tried.
// Only pixels of the tile's part in the draw region take part.
#pragma once

#include <cstdint>

#include "gpu/raster/pixel_rect.h"
#include "gpu/raster/raster_limits.h"

namespace gpu {

struct TriangleSetup;
struct TileEdges;
struct DrawContext;

struct TileOwners {
  // An entry is 0 (no fragment passed) or the item's number, with kEarlier
  // set when another fragment passed before it.
  static constexpr uint16_t kEarlier = 0x8000;
  static constexpr uint32_t kMaxItems = 0x7fff;

  PixelRect tile;     // the tile's part in the draw region
  uint16_t item = 0;  // the number of the triangle in the visibility step
  alignas(32) uint16_t entry[kTileSize * kTileSize];
  uint64_t left[kTileSize];  // per tile row, bit x - tile.x0: pixels for step 3

  uint16_t* row(int y) { return entry + (y - tile.y0) * kTileSize - tile.x0; }
  // Bits of pixels x .. x + 7 of row y left for step 3.
  int leftBits(int y, int x) const { return int((left[y - tile.y0] >> (x - tile.x0)) & 0xff); }
};

// One row of entries as bit masks (bit i: entry i).
struct OwnerRowMasks {
  uint64_t taken;    // some fragment passed
  uint64_t earlier;  // kEarlier set
  uint64_t starts;   // taken, and the first entry or another item than the one before
};

// The masks of entries[0 .. width), width at most kTileSize.
OwnerRowMasks ownerRowMasks(const uint16_t* entries, int width);

// The steps for one specialisation (tile_span.h), null where a draw cannot
// take them.
struct ShadeOnceFunctions {
  // Step 1 for a triangle's part of a tile (owners.item set).
  void (*visibility)(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges,
                     const PixelRect& rect, TileOwners& owners);
  // Step 2 for `pixels` (bit i: pixel x0 + i, x0 the tile's left) of row y,
  // whose last fragment is the triangle's; `alone`: those where no other
  // passed. Returns the pixels not written.
  uint64_t (*resolve)(const TriangleSetup& triangle, const DrawContext& draw, int y, int x0, uint64_t pixels,
                      uint64_t alone);
  // Step 3 for a triangle's part of a tile: the pixels of owners.left.
  void (*redraw)(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges,
                 const PixelRect& rect, TileOwners& owners);
};

}  // namespace gpu
