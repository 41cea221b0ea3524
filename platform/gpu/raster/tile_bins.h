// Binning: the work of one chunk of primitives (set-up triangles and clears),
// listed per tile in primitive order. A tile's work is the bins of every
// chunk in chunk order, so command order holds within each tile.
#pragma once

#include <cstdint>
#include <vector>

#include "gpu/raster/pixel_rect.h"
#include "gpu/raster/raster_limits.h"
#include "gpu/raster/triangle_setup.h"

namespace gpu {

// The tiles of a segment: kTileSize squares from the origin.
struct TileGrid {
  int columns = 0, rows = 0;

  size_t count() const { return size_t(columns) * rows; }
  PixelRect tileRect(size_t index) const {
    int x = int(index % columns) * kTileSize, y = int(index / columns) * kTileSize;
    return {x, y, x + kTileSize, y + kTileSize};
  }
};

// Aligned to cache lines: threads fill neighbouring chunks' bins at once.
class alignas(64) TileBins {
 public:
  static constexpr uint32_t kClearItem = 0x80000000u;  // item bit: index is into clears()

  // Empties the bins, keeping their memory.
  void reset();
  // Lists a set-up triangle in every tile its bounds touch.
  void addTriangle(const TriangleSetup& triangle, const TileGrid& grid);
  // Lists a clear (by command index) in every tile of `region`.
  void addClear(uint32_t command, const PixelRect& region, const TileGrid& grid);
  // Sorts the listed items by tile; call once after the last add.
  void sort(const TileGrid& grid);

  const std::vector<TriangleSetup>& triangles() const { return triangles_; }
  const std::vector<uint32_t>& clears() const { return clears_; }
  // Items of one tile, in the order they were added.
  const uint32_t* begin(size_t tile) const { return items_.data() + start_[tile]; }
  const uint32_t* end(size_t tile) const { return items_.data() + start_[tile + 1]; }

 private:
  struct Entry {
    uint32_t tile, item;
  };
  void addEntries(uint32_t item, const PixelRect& rect, const TileGrid& grid);

  std::vector<TriangleSetup> triangles_;
  std::vector<uint32_t> clears_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> start_;
  std::vector<uint32_t> items_;
  std::vector<uint32_t> fill_;
};

}  // namespace gpu
