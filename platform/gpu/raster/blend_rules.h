// Blending rules, in 8-bit integer arithmetic, shared by the SIMD spans and
// the per-pixel path. Per channel (colour channels with the colour factors
// and equation, alpha with the alpha ones), s the fragment's value, d the
// buffer's, Fs and Fd the factors as 0..255:
//   S = s * Fs / 255 and D = d * Fd / 255, each rounded to nearest:
//       mulUnorm8(x, f) = ((x * f + 128) * 257) >> 16
//   ADD: min(S + D, 255); SUBTRACT: max(S - D, 0); REVERSE_SUBTRACT:
//   max(D - S, 0); MIN: min(s, d); MAX: max(s, d) (factors unused, as in GL).
// The buffer's top byte (the X of X8R8G8B8) is its alpha: DST_ALPHA reads
// it and the blended alpha is written to it. An unknown factor acts as the
// GL default of its side (source ONE, destination ZERO); an unknown
// equation as ADD. Blending off: the fragment's colour is written as is.
#pragma once

#include <cstdint>

#include "gpu/draw_state.h"

namespace gpu {

struct BlendSettings {
  bool enable = false;
  uint16_t equationColor = GPU_FUNC_ADD, equationAlpha = GPU_FUNC_ADD;
  uint16_t sourceColor = GPU_ONE, sourceAlpha = GPU_ONE;
  uint16_t destinationColor = GPU_ZERO, destinationAlpha = GPU_ZERO;

  // The framework's blending: colour src-alpha / one-minus-src-alpha, alpha
  // src-alpha / zero, both added. Has its own fast path.
  bool isSourceAlphaOver() const {
    return enable && equationColor == GPU_FUNC_ADD && equationAlpha == GPU_FUNC_ADD &&
           sourceColor == GPU_SRC_ALPHA && sourceAlpha == GPU_SRC_ALPHA &&
           destinationColor == GPU_ONE_MINUS_SRC_ALPHA && destinationAlpha == GPU_ZERO;
  }
};

// The blend settings a state asks for, with unknown values replaced.
BlendSettings resolveBlend(const BlendState& state);

inline uint32_t mulUnorm8(uint32_t x, uint32_t f) { return ((x * f + 128) * 257) >> 16; }

// Factor value (0..255) for one channel; channel 3 is alpha.
uint32_t blendFactor(uint16_t factor, uint32_t src, uint32_t dst, int channel);

// Blends A8R8G8B8 words.
uint32_t blendPixel(const BlendSettings& blend, uint32_t src, uint32_t dst);

}  // namespace gpu
