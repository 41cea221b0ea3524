// The render state a draw or a clear runs with, resolved when it was
// recorded: where it writes, how positions become pixels, how depth and
// blending work, and what is sampled.
#pragma once

#include <cstdint>

#include "console/gpu.h"

namespace gpu {

struct TargetState {
  uint32_t colorOffset = 0;
  uint32_t colorPitch = 0;  // bytes per row
  uint32_t depthOffset = 0;
  uint32_t depthPitch = 0;  // bytes per row
  uint32_t format = 0;      // colour | depth | layout bits of realitySelectRenderTarget
  uint16_t width = 0;
  uint16_t height = 0;
  uint16_t x = 0;           // origin of the target
  uint16_t y = 0;
};

struct ViewportState {
  uint16_t width = 4096;    // pixels drawn: x < width and y < height
  uint16_t height = 4096;
  float scale[4] = {1, 1, 1, 0};   // window position = position * scale + offset
  float offset[4] = {0, 0, 0, 0};
};

struct DepthState {
  bool testEnable = false;
  uint32_t function = GPU_LESS;
  bool writeEnable = true;
  bool clamp = false;       // clamp window depth to [0, 1] instead of discarding outside
};

struct BlendState {
  bool enable = false;
  uint16_t equationColor = GPU_FUNC_ADD;
  uint16_t equationAlpha = GPU_FUNC_ADD;
  uint16_t sourceColor = GPU_ONE;
  uint16_t sourceAlpha = GPU_ONE;
  uint16_t destinationColor = GPU_ZERO;
  uint16_t destinationAlpha = GPU_ZERO;
};

struct TextureState {
  bool bound = false;       // realitySetTexture was called for unit 0
  realityTexture record{};
};

// What the bound programs do, decoded from their instruction words.
struct ProgramState {
  bool vertexPassThrough = false;  // position and texture coordinates copied
  bool fragmentTexture = false;    // colour = texel of unit 0 at set 0
};

struct DrawState {
  TargetState target;
  ViewportState viewport;
  DepthState depth;
  BlendState blend;
  TextureState texture;
  ProgramState program;
  uint32_t clearColor = 0;   // A8R8G8B8
  uint32_t clearDepth = 0xffff;
};

}  // namespace gpu
