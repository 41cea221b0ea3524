// Texture unit 0 as the pixel engine samples it, checked against GPU memory.
//
// Sampling rules (SIMD spans and per-pixel path alike):
// - texels are A8R8G8B8 32-bit words, row y at offset + y * stride;
// - a texture coordinate u maps to s = u * width * 256 - 128, the position
//   in 1/256 texel units relative to the centre of texel 0 (texel centres at
//   (i + 0.5) / width); v likewise with the height; (0, 0) is the top-left
//   corner of the image;
// - s is clamped to +-2^30 and floored to an integer si;
// - nearest: texel (si + 128) >> 8; linear: texels x0 = si >> 8 and x0 + 1
//   with weight fx = si & 255 for the second (same in y), blended per
//   channel as lerp8(a, b, f) = (a * 256 + (b - a) * f + 128) >> 8, first the
//   two rows horizontally, then the results vertically;
// - texel indices repeat: taken modulo the width and height (also negative
//   ones). Every texture repeats, whatever its wrap word says.
#pragma once

#include <cstdint>

namespace gpu {

struct TextureView {
  const uint8_t* texels = nullptr;  // null: nothing to sample, draws write nothing
  int width = 0;
  int height = 0;
  uint32_t stride = 0;              // bytes per row
  bool linear = false;              // bilinear, else nearest
  bool powerOfTwo = false;          // width, height and stride are powers of two
};

inline uint32_t lerp8(uint32_t a, uint32_t b, uint32_t f) {
  return static_cast<uint32_t>((static_cast<int32_t>(a) * 256 + (static_cast<int32_t>(b) - static_cast<int32_t>(a)) *
                                                                     static_cast<int32_t>(f) + 128) >> 8);
}

// The texel word at a repeat-wrapped index.
uint32_t fetchTexel(const TextureView& texture, int32_t x, int32_t y);

// The filtered colour at (s, t), both in 1/256 texel units as above.
uint32_t sampleTexture(const TextureView& texture, float s, float t);

}  // namespace gpu
