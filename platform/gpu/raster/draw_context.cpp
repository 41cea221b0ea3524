/*
 * Turns the raw state of a draw into checked settings that the pixel loops can read without asking
 * memory again. A texture that fails its check comes back with null texels, and resolveDrawContext
 * then derives drawable from such nulls, so the resolvers must run before the flags. skipsHidden
 * in turn depends on drawable. Clears go by clearable instead, as they need neither texture nor
 * program.
 */
#include "gpu/raster/draw_context.h"

#include <limits>

#include "console/gpu.h"
#include "gpu/raster/hidden_parts.h"

namespace gpu {

namespace {

bool isPowerOfTwo(uint32_t value) { return value > 0 && (value & (value - 1)) == 0; }

DepthSettings resolveDepth(const DepthState& state) {
  DepthSettings depth;
  depth.test = state.testEnable;
  depth.write = state.testEnable && state.writeEnable;
  if (state.clamp) {
    // A low bound other than 0 is also how depthMode tells a clamped draw from an unclamped one
    // when the test is off.
    depth.low = -std::numeric_limits<float>::infinity();
    depth.high = std::numeric_limits<float>::infinity();
  }
  // An unknown comparison never passes, as NEVER.
  uint32_t f = state.function;
  // LEQUAL sets passLess and passEqual but not passGreater, so skipsHiddenParts accepts it; GEQUAL
  // sets passGreater and is refused.
  depth.passLess = f == GPU_LESS || f == GPU_LEQUAL || f == GPU_NOTEQUAL || f == GPU_ALWAYS;
  depth.passEqual = f == GPU_EQUAL || f == GPU_LEQUAL || f == GPU_GEQUAL || f == GPU_ALWAYS;
  depth.passGreater = f == GPU_GREATER || f == GPU_GEQUAL || f == GPU_NOTEQUAL || f == GPU_ALWAYS;
  return depth;
}

}  // namespace

TextureView resolveTexture(const TextureState& state, MemoryView memory, ByteRange* bytes) {
  const realityTexture& record = state.record;
  *bytes = {};
  if (!state.bound || (record.enable & GPU_TEXTURE_ENABLE) == 0 || memory.base == nullptr) return {};
  if (record.width == 0 || record.height == 0) return {};
  // Texel offsets must stay within 32-bit signed arithmetic.
  ByteRange range = bufferBytes(record.offset, record.stride, uint64_t(record.width) * 4, record.height, memory.size);
  if (range.empty() || range.end - range.begin > uint64_t(std::numeric_limits<int32_t>::max())) return {};
  *bytes = range;
  TextureView view;
  view.texels = memory.base + record.offset;
  view.width = record.width;
  view.height = record.height;
  view.stride = record.stride;
  // The magnification filter field decides: 2 is linear, anything else nearest.
  view.linear = ((record.filter >> 24) & 0x7) == 2;
  // The stride counts too: a 256 x 256 texture with rows of 1024 bytes qualifies, one with rows of
  // 1280 bytes does not.
  view.powerOfTwo = isPowerOfTwo(view.width) && isPowerOfTwo(view.height) && isPowerOfTwo(view.stride);
  return view;
}

bool DrawContext::clearable(uint32_t mask) const {
  bool wantsColor = (mask & 0xf0) != 0, wantsDepth = (mask & REALITY_CLEAR_BUFFERS_DEPTH) != 0;
  // A mask naming stencil alone (0x02) wants neither buffer and ends here. Mask 0x11 wants both,
  // so a missing depth buffer stops the colour clear as well.
  if (target.width <= 0 || target.height <= 0 || (!wantsColor && !wantsDepth)) return false;
  return (!wantsColor || target.color != nullptr) && (!wantsDepth || target.depth != nullptr);
}

DrawContext resolveDrawContext(const DrawState& state, MemoryView memory) {
  DrawContext draw;
  draw.target = resolveTarget(state, memory);
  draw.texture = resolveTexture(state.texture, memory, &draw.textureBytes);
  draw.depth = resolveDepth(state.depth);
  draw.blend = resolveBlend(state.blend);
  for (int i = 0; i < 3; ++i) {
    draw.scale[i] = state.viewport.scale[i];
    draw.offset[i] = state.viewport.offset[i];
  }
  draw.clearColor = state.clearColor;
  draw.clearDepth = static_cast<uint16_t>(state.clearDepth);
  draw.drawable = draw.target.color != nullptr && (!draw.depth.test || draw.target.depth != nullptr) &&
                  state.program.fragmentTexture && draw.texture.texels != nullptr;
  // Being drawable with the test on implies a depth buffer, which the hidden-part test reads
  // without a null check.
  draw.skipsHidden = draw.drawable && skipsHiddenParts(draw.depth);
  return draw;
}

}  // namespace gpu
