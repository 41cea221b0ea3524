/*
 * Turns a coordinate pair into one colour in integers: each coordinate is clamped and floored
 * once, split into texel index and weight, and wrapped only at the fetch, so neighbours past an
 * edge wrap too.
 */
#include "gpu/raster/texture_view.h"

#include <cmath>
#include <cstring>

#include "gpu/raster/float_order.h"
#include "gpu/raster/raster_limits.h"

namespace gpu {

namespace {

// The remainder takes the sign of i, so -1 with size 64 gives -1, then 63.
int32_t wrapIndex(int32_t i, int32_t size) {
  int32_t r = i % size;
  return r < 0 ? r + size : r;
}

int32_t toFixed(float coordinate) {
  // Clamping first keeps the cast within int32.
  float clamped = minRule(maxRule(coordinate, -kTexelCoordLimit), kTexelCoordLimit);
  return static_cast<int32_t>(std::floor(clamped));
}

uint32_t lerpWord(uint32_t a, uint32_t b, uint32_t f) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) out |= lerp8((a >> shift) & 0xff, (b >> shift) & 0xff, f) << shift;
  return out;
}

}  // namespace

uint32_t fetchTexel(const TextureView& texture, int32_t x, int32_t y) {
  x = wrapIndex(x, texture.width);
  y = wrapIndex(y, texture.height);
  uint32_t word;
  std::memcpy(&word, texture.texels + size_t(y) * texture.stride + size_t(x) * 4, sizeof word);
  return word;
}

uint32_t sampleTexture(const TextureView& texture, float s, float t) {
  int32_t si = toFixed(s), ti = toFixed(t);
  if (!texture.linear) return fetchTexel(texture, (si + 128) >> 8, (ti + 128) >> 8);
  // For si = -1 the shift gives -1 and the mask 255, so the weight stays in 0 to 255.
  int32_t x0 = si >> 8, y0 = ti >> 8;
  uint32_t fx = si & 255, fy = ti & 255;
  uint32_t top = lerpWord(fetchTexel(texture, x0, y0), fetchTexel(texture, x0 + 1, y0), fx);
  uint32_t bottom = lerpWord(fetchTexel(texture, x0, y0 + 1), fetchTexel(texture, x0 + 1, y0 + 1), fx);
  return lerpWord(top, bottom, fy);
}

}  // namespace gpu
