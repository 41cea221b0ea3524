#include "source/demo_scene.h"

#include <cmath>
#include <cstdint>

#include "console/gpu.h"
#include "generic/genericsettings.h"
#include "generic/rsxutil.h"

namespace {

constexpr uint32_t kTextureSize = 64;
uint32_t textureOffset = 0;

// A checker of two colours, opaque, with a soft edge of transparency.
uint32_t checkerTexel(uint32_t x, uint32_t y) {
  bool light = ((x / 8) + (y / 8)) % 2 == 0;
  uint32_t edge = std::min(std::min(x, kTextureSize - 1 - x), std::min(y, kTextureSize - 1 - y));
  uint32_t alpha = edge >= 4 ? 255 : 64 * edge;
  uint32_t rgb = light ? 0xf0c040 : 0x2060c0;
  return alpha << 24 | rgb;
}

void bindTexture(uint32_t filter) {
  realityTexture texture = {};
  texture.offset = textureOffset;
  texture.format = GPU_TEXTURE_A8R8G8B8 | GPU_TEXTURE_LINEAR_2D_LOCAL;
  texture.wrap = GPU_TEXTURE_WRAP_REPEAT;
  texture.enable = GPU_TEXTURE_ENABLE;
  texture.swizzle = GPU_TEXTURE_SWIZZLE_IDENTITY;
  texture.filter = filter;
  texture.width = kTextureSize;
  texture.height = kTextureSize;
  texture.stride = kTextureSize * 4;
  realitySetTexture(context, 0, &texture);
}

// A square of half-size h around (cx, cy) turned by angle, at depth z;
// texture coordinates span `repeat` copies of the checker.
void drawSquare(float cx, float cy, float h, float angle, float zNear, float zFar, float repeat) {
  const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  float c = std::cos(angle), s = std::sin(angle);
  realityVertexBegin(context, REALITY_QUADS);
  for (int i = 0; i < 4; ++i) {
    float dx = corners[i][0] * h, dy = corners[i][1] * h;
    realityTexCoord2f(context, (corners[i][0] + 1) * 0.5f * repeat, (corners[i][1] + 1) * 0.5f * repeat);
    // Depth runs from zNear on the left to zFar on the right, so squares cut through each other.
    float z = corners[i][0] < 0 ? zNear : zFar;
    realityVertex4f(context, cx + dx * c - dy * s, cy + dx * s + dy * c, z, 1.0f);
  }
  realityVertexEnd(context);
}

}  // namespace

void demosetup() {
  auto* texels = static_cast<uint32_t*>(rsxMemAlign(16, kTextureSize * kTextureSize * 4));
  for (uint32_t y = 0; y < kTextureSize; ++y) {
    for (uint32_t x = 0; x < kTextureSize; ++x) texels[y * kTextureSize + x] = checkerTexel(x, y);
  }
  realityAddressToOffset(texels, &textureOffset);
}

void demodraw(long long frameNumber) {
  // Pixels as units, y down; depth tested less-or-equal.
  realityViewportScale(context, 1.0f, 1.0f, 1.0f, 0.0f);
  realityViewportTranslate(context, 0.0f, 0.0f, 0.0f, 0.0f);
  realityDepthTestFunc(context, GPU_LEQUAL);
  realityDepthWriteEnable(context, 1);
  realityDepthTestEnable(context, 1);

  float t = static_cast<float>(frameNumber) / 60.0f;
  float cx = screenw * 0.5f, cy = screenh * 0.5f, h = screenh * 0.3f;
  bindTexture(GPU_TEXTURE_FILTER_LINEAR);
  drawSquare(cx - h * 0.4f, cy, h, t * 0.5f, 0.2f, 0.8f, 2.0f);
  drawSquare(cx + h * 0.4f, cy, h, -t * 0.7f, 0.8f, 0.2f, 3.0f);

  // A translucent band in front of both, drawn with nearest sampling.
  bindTexture(GPU_TEXTURE_FILTER_NEAREST);
  realityDepthTestEnable(context, 0);
  float bandY = cy + std::sin(t) * h;
  realityVertexBegin(context, REALITY_QUADS);
  const float band[4][2] = {{0, bandY - 20}, {screenw, bandY - 20}, {screenw, bandY + 20}, {0, bandY + 20}};
  for (const auto& corner : band) {
    realityTexCoord2f(context, corner[0] / 256.0f, 0.5f);
    realityVertex4f(context, corner[0], corner[1], 0.0f, 1.0f);
  }
  realityVertexEnd(context);
}
