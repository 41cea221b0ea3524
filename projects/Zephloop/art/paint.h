// Small helpers the texture generators share: colours, smooth steps and a
// fixed noise, so the pictures are the same bytes on every build.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/artkit/color.h"

namespace paint {

inline double smoothStep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3.0 - 2.0 * t);
}

// 1 inside a band of half width `half` round `centre`, falling to 0 over `soft`.
inline double band(double x, double centre, double half, double soft) {
  return 1.0 - smoothStep(half, half + soft, std::fabs(x - centre));
}

// A value in [0, 1) fixed for each texel.
inline double noise(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffff) / 65536.0;
}

inline uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return art::argb(255, r, g, b); }

// Brightness scaled by f (about 1), kept opaque.
inline uint32_t shade(uint32_t c, double f) {
  auto channel = [f](uint32_t v) { return static_cast<uint32_t>(std::clamp(std::lround(v * f), 0L, 255L)); };
  return art::argb(255, channel(art::redOf(c)), channel(art::greenOf(c)), channel(art::blueOf(c)));
}

}  // namespace paint
