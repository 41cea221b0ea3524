// The render target a command writes, checked against GPU memory. Colour is
// X8R8G8B8 words, depth Z16, rows top to bottom at their pitches; pixel row 0
// is the top row. The draw region is [0, min(viewport, target, 4096)) in x
// and y. The target's origin (x, y) is not applied. A buffer whose region
// does not fit in memory, or whose pitch is shorter than a row, is left null.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gpu/draw_state.h"
#include "gpu/raster/pixel_rect.h"
#include "gpu/raster/renderer.h"

namespace gpu {

// Offsets [begin, end) of memory a buffer or texture covers.
struct ByteRange {
  uint64_t begin = 0, end = 0;

  bool empty() const { return begin >= end; }
  bool overlaps(const ByteRange& o) const { return !empty() && !o.empty() && begin < o.end && o.begin < end; }
};

struct TargetView {
  uint8_t* color = nullptr;
  uint8_t* depth = nullptr;
  size_t colorPitch = 0;
  size_t depthPitch = 0;
  int width = 0;   // the draw region
  int height = 0;
  ByteRange colorBytes, depthBytes;

  PixelRect region() const { return {0, 0, width, height}; }
  uint32_t* colorRow(int y) const { return reinterpret_cast<uint32_t*>(color + size_t(y) * colorPitch); }
  uint16_t* depthRow(int y) const { return reinterpret_cast<uint16_t*>(depth + size_t(y) * depthPitch); }
  // Same buffers at the same places: pixels of one map to the same bytes.
  bool sameMemory(const TargetView& o) const {
    return color == o.color && depth == o.depth && colorPitch == o.colorPitch && depthPitch == o.depthPitch;
  }
};

TargetView resolveTarget(const DrawState& state, MemoryView memory);

// The bytes a buffer of `rows` rows of `rowBytes` at `pitch` occupies, or an
// empty range if it does not fit in memory.
ByteRange bufferBytes(uint64_t offset, uint64_t pitch, uint64_t rowBytes, uint64_t rows, size_t memorySize);

}  // namespace gpu
