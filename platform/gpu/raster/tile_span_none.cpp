// Builds for CPUs without the SIMD path: every draw uses the per-pixel path.
#include "gpu/raster/tile_span.h"

namespace gpu {

TileFunction selectSpanFunction(const DrawContext&) { return nullptr; }

TileFunction selectWideSpanFunction(const DrawContext&) { return nullptr; }

const ShadeOnceFunctions* selectShadeOnceFunctions(const DrawContext&) { return nullptr; }

OwnerRowMasks ownerRowMasks(const uint16_t* entries, int width) {
  OwnerRowMasks masks{0, 0, 0};
  for (int x = 0; x < width; ++x) {
    uint16_t item = entries[x] & ~TileOwners::kEarlier;
    if (item == 0) continue;
    masks.taken |= uint64_t(1) << x;
    if (entries[x] & TileOwners::kEarlier) masks.earlier |= uint64_t(1) << x;
    if (x == 0 || (entries[x - 1] & ~TileOwners::kEarlier) != item) masks.starts |= uint64_t(1) << x;
  }
  return masks;
}

}  // namespace gpu
