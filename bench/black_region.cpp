/*
 * A flood fill seeded from the bottom row, with an explicit stack so that a large region cannot
 * exhaust the call stack.
 */
#include "black_region.h"

#include <vector>

namespace bench {
namespace {

bool nearBlack(uint32_t pixel) {
  // The top byte plays no part.
  return ((pixel >> 16) & 0xff) <= kNearBlack && ((pixel >> 8) & 0xff) <= kNearBlack && (pixel & 0xff) <= kNearBlack;
}

}  // namespace

uint64_t blackFromBottom(const video::Frame& picture) {
  const int w = picture.width, h = picture.height;
  std::vector<uint8_t> seen(static_cast<size_t>(w) * h, 0);
  std::vector<int> stack;
  auto visit = [&](int x, int y) {
    const size_t i = static_cast<size_t>(y) * w + x;
    // Marking before pushing keeps a pixel from being counted twice. Picture rows are pitchWords
    // apart, rows of seen only w.
    if (seen[i] || !nearBlack(picture.pixels[static_cast<size_t>(y) * picture.pitchWords + x])) return;
    seen[i] = 1;
    stack.push_back(static_cast<int>(i));
  };
  for (int x = 0; x < w; ++x) visit(x, h - 1);
  uint64_t count = 0;
  while (!stack.empty()) {
    const int i = stack.back();
    stack.pop_back();
    ++count;
    // With w = 1280, index 2565 gives x = 5, y = 2.
    const int x = i % w, y = i / w;
    if (x > 0) visit(x - 1, y);
    if (x + 1 < w) visit(x + 1, y);
    if (y > 0) visit(x, y - 1);
    if (y + 1 < h) visit(x, y + 1);
  }
  return count;
}

}  // namespace bench
