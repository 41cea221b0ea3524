#include "gpu/raster/clear.h"

#include <algorithm>
#include <cstring>

#include "console/gpu.h"

namespace gpu {

namespace {

// Which bits of an A8R8G8B8 word the mask's colour bits name.
uint32_t channelBits(uint32_t mask) {
  uint32_t bits = 0;
  if (mask & REALITY_CLEAR_BUFFERS_COLOR_B) bits |= 0x000000ffu;
  if (mask & REALITY_CLEAR_BUFFERS_COLOR_G) bits |= 0x0000ff00u;
  if (mask & REALITY_CLEAR_BUFFERS_COLOR_R) bits |= 0x00ff0000u;
  if (mask & REALITY_CLEAR_BUFFERS_COLOR_A) bits |= 0xff000000u;
  return bits;
}

// Sets `count` values of a row (rows are aligned for their type, as the
// pixel engine writes them everywhere).
template <typename T>
void fillRow(uint8_t* row, int count, T value) {
  std::fill_n(reinterpret_cast<T*>(row), count, value);
}

void clearColorRow(uint8_t* row, int count, uint32_t bits, uint32_t color) {
  if (bits == 0xffffffffu) return fillRow(row, count, color);
  for (int i = 0; i < count; ++i) {
    uint32_t word;
    std::memcpy(&word, row + 4 * i, sizeof word);
    word = (word & ~bits) | (color & bits);
    std::memcpy(row + 4 * i, &word, sizeof word);
  }
}

void clearDepthRow(uint8_t* row, int count, uint16_t depth) { fillRow(row, count, depth); }

}  // namespace

void clearRect(const DrawContext& draw, uint32_t mask, const PixelRect& rect) {
  uint32_t bits = channelBits(mask);
  int count = rect.x1 - rect.x0;
  for (int y = rect.y0; y < rect.y1; ++y) {
    if (bits != 0) clearColorRow(reinterpret_cast<uint8_t*>(draw.target.colorRow(y) + rect.x0), count, bits,
                                 draw.clearColor);
    if (mask & REALITY_CLEAR_BUFFERS_DEPTH) {
      clearDepthRow(reinterpret_cast<uint8_t*>(draw.target.depthRow(y) + rect.x0), count, draw.clearDepth);
    }
  }
}

}  // namespace gpu
