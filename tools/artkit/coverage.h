// An 8-bit coverage bitmap (how much of each pixel a shape covers), placed
// relative to an origin: the pen on the baseline for glyphs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

struct Coverage {
  int width = 0;
  int height = 0;
  int left = 0;  // x of column 0 relative to the origin
  int top = 0;   // rows of row 0 above the origin (y grows upwards here)
  std::vector<uint8_t> alpha;

  // Coverage at the pixel column x, row y counted from the origin (x right,
  // y down); 0 outside the bitmap.
  uint8_t sample(int x, int y) const {
    const int col = x - left, row = y + top;
    if (col < 0 || row < 0 || col >= width || row >= height) return 0;
    return alpha[static_cast<size_t>(row) * width + col];
  }
  bool empty() const { return width == 0 || height == 0; }
};

// The union (per pixel maximum) of two coverages.
Coverage unite(const Coverage& a, const Coverage& b);

}  // namespace art
