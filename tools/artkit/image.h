// A picture being made by the art tools, held as the GPU holds textures:
// one 32-bit word per pixel, (A << 24) | (R << 16) | (G << 8) | B, rows from
// the top, no gap between rows. Colours are not premultiplied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

inline Image makeImage(int width, int height, uint32_t fill = 0) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * height, fill);
  return image;
}

}  // namespace art
