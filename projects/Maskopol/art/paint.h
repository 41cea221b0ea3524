// Small painting helpers shared by Maskopol's picture generators: filled
// rectangles, a deterministic texel noise and colour shading.
#pragma once

#include <cmath>
#include <cstdint>

#include "tools/artkit/color.h"
#include "tools/artkit/image.h"

namespace maskopol_art {

// A repeatable pseudo-random value in [0, 1) for a texel and a seed.
inline double noise(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / 16777216.0;
}

// The colour lightened (amount > 0) or darkened (amount < 0), alpha kept.
inline uint32_t shade(uint32_t c, double amount) {
  const uint32_t target = amount >= 0 ? art::argb(art::alphaOf(c), 255, 255, 255) : art::argb(art::alphaOf(c), 0, 0, 0);
  return art::mixColor(c, target, std::fabs(amount));
}

inline void fillRect(art::Image& image, int x0, int y0, int x1, int y1, uint32_t color) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image.contains(x, y)) image.at(x, y) = color;
}

// Fills the rectangle with the colour, each texel shaded by noise of the given strength.
inline void fillNoisy(art::Image& image, int x0, int y0, int x1, int y1, uint32_t color, double strength,
                      uint32_t seed) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (image.contains(x, y)) image.at(x, y) = shade(color, (noise(x, y, seed) - 0.5) * 2 * strength);
}

}  // namespace maskopol_art
