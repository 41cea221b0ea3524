/*
 * Blends one pixel at a time in integer arithmetic, channel by channel. A state first goes through
 * resolveBlend, which replaces unknown values; blendPixel then takes each channel's two factors
 * from blendFactor, scales source and destination by them and joins the results with
 * applyEquation. The later steps do not check for unknown values again, so the settings must be
 * resolved beforehand.
 */
#include "gpu/raster/blend_rules.h"

#include <algorithm>

namespace gpu {

namespace {

uint32_t channelOf(uint32_t word, int channel) { return (word >> (8 * channel)) & 0xff; }

// Must list the same factors as blendFactor: one missing here is replaced by its side's default,
// one missing there acts as zero.
bool knownFactor(uint16_t factor) {
  switch (factor) {
    case GPU_ZERO: case GPU_ONE:
    case GPU_SRC_COLOR: case GPU_ONE_MINUS_SRC_COLOR:
    case GPU_SRC_ALPHA: case GPU_ONE_MINUS_SRC_ALPHA:
    case GPU_DST_ALPHA: case GPU_ONE_MINUS_DST_ALPHA:
    case GPU_DST_COLOR: case GPU_ONE_MINUS_DST_COLOR:
      return true;
    default:
      return false;
  }
}

bool knownEquation(uint16_t equation) {
  return equation == GPU_FUNC_ADD || equation == GPU_FUNC_SUBTRACT || equation == GPU_FUNC_REVERSE_SUBTRACT ||
         equation == GPU_MIN || equation == GPU_MAX;
}

// The values are unsigned, so each subtraction compares first; otherwise a negative result would
// wrap to a huge number.
uint32_t applyEquation(uint16_t equation, uint32_t s, uint32_t d, uint32_t sTerm, uint32_t dTerm) {
  switch (equation) {
    case GPU_FUNC_SUBTRACT: return sTerm > dTerm ? sTerm - dTerm : 0;
    case GPU_FUNC_REVERSE_SUBTRACT: return dTerm > sTerm ? dTerm - sTerm : 0;
    case GPU_MIN: return std::min(s, d);
    case GPU_MAX: return std::max(s, d);
    default: return std::min(sTerm + dTerm, 255u);
  }
}

}  // namespace

BlendSettings resolveBlend(const BlendState& state) {
  BlendSettings blend;
  blend.enable = state.enable;
  blend.equationColor = knownEquation(state.equationColor) ? state.equationColor : uint16_t(GPU_FUNC_ADD);
  blend.equationAlpha = knownEquation(state.equationAlpha) ? state.equationAlpha : uint16_t(GPU_FUNC_ADD);
  blend.sourceColor = knownFactor(state.sourceColor) ? state.sourceColor : uint16_t(GPU_ONE);
  blend.sourceAlpha = knownFactor(state.sourceAlpha) ? state.sourceAlpha : uint16_t(GPU_ONE);
  blend.destinationColor = knownFactor(state.destinationColor) ? state.destinationColor : uint16_t(GPU_ZERO);
  blend.destinationAlpha = knownFactor(state.destinationAlpha) ? state.destinationAlpha : uint16_t(GPU_ZERO);
  return blend;
}

uint32_t blendFactor(uint16_t factor, uint32_t src, uint32_t dst, int channel) {
  switch (factor) {
    case GPU_ONE: return 255;
    case GPU_SRC_COLOR: return channelOf(src, channel);
    case GPU_ONE_MINUS_SRC_COLOR: return 255 - channelOf(src, channel);
    case GPU_SRC_ALPHA: return channelOf(src, 3);
    case GPU_ONE_MINUS_SRC_ALPHA: return 255 - channelOf(src, 3);
    case GPU_DST_ALPHA: return channelOf(dst, 3);
    case GPU_ONE_MINUS_DST_ALPHA: return 255 - channelOf(dst, 3);
    case GPU_DST_COLOR: return channelOf(dst, channel);
    case GPU_ONE_MINUS_DST_COLOR: return 255 - channelOf(dst, channel);
    default: return 0;
  }
}

// Example with source-alpha-over settings: src 0x80ff0000 on dst 0xff0000ff gives red 128, blue
// 127 and alpha 64, hence 0x4080007f.
uint32_t blendPixel(const BlendSettings& blend, uint32_t src, uint32_t dst) {
  if (!blend.enable) return src;
  uint32_t out = 0;
  for (int channel = 0; channel < 4; ++channel) {
    bool alpha = channel == 3;
    uint32_t s = channelOf(src, channel), d = channelOf(dst, channel);
    // Factors read the untouched src and dst words, not out, so the order of the channels does not
    // matter.
    uint32_t fs = blendFactor(alpha ? blend.sourceAlpha : blend.sourceColor, src, dst, channel);
    uint32_t fd = blendFactor(alpha ? blend.destinationAlpha : blend.destinationColor, src, dst, channel);
    uint32_t value = applyEquation(alpha ? blend.equationAlpha : blend.equationColor, s, d, mulUnorm8(s, fs),
                                   mulUnorm8(d, fd));
    // The equations keep value within 255, so it cannot spill into the next channel's byte.
    out |= value << (8 * channel);
  }
  return out;
}

}  // namespace gpu
