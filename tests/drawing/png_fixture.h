// Small PNG files made in memory for the decoder's tests.
#pragma once

#include <cstdint>
#include <vector>

namespace fixture {

struct PngLayout {
  uint32_t width = 1;
  uint32_t height = 1;
  int colorType = 6;  // PNG_COLOR_TYPE_*
  int bitDepth = 8;
  bool interlaced = false;
  // Samples row by row, as the colour type and bit depth lay them out
  // (16-bit samples big-endian); palette images: indices.
  std::vector<uint8_t> samples;
  std::vector<uint8_t> palette;  // RGB triples, for colour type 3
};

std::vector<uint8_t> encodePng(const PngLayout& layout);

// An 8-bit RGBA image from A8R8G8B8 words, rows from the top.
std::vector<uint8_t> encodeRgba(uint32_t width, uint32_t height, const std::vector<uint32_t>& words);

}  // namespace fixture
