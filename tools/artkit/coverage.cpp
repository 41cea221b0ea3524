/*
 * Merges two coverage bitmaps with different origins into one that encloses both.
 */
#include "tools/artkit/coverage.h"

#include <algorithm>

namespace art {

Coverage unite(const Coverage& a, const Coverage& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  Coverage out;
  out.left = std::min(a.left, b.left);
  out.top = std::max(a.top, b.top);
  out.width = std::max(a.left + a.width, b.left + b.width) - out.left;
  // Height less top is the rows below the origin: tops 5 and 3 with heights 7 and 6 give 3 + 5 =
  // 8.
  out.height = std::max(a.height - a.top, b.height - b.top) + out.top;
  out.alpha.assign(static_cast<size_t>(out.width) * out.height, 0);
  for (int row = 0; row < out.height; ++row) {
    for (int col = 0; col < out.width; ++col) {
      const int x = col + out.left, y = row - out.top;
      out.alpha[static_cast<size_t>(row) * out.width + col] = std::max(a.sample(x, y), b.sample(x, y));
    }
  }
  return out;
}

}  // namespace art
