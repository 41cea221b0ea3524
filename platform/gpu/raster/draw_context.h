// Everything a draw or clear needs at pixel level, resolved once per state
// of a command list: checked target and texture, depth and blend settings,
// and the tile function specialised for that combination.
#pragma once

#include <cstdint>

#include "gpu/draw_state.h"
#include "gpu/raster/blend_rules.h"
#include "gpu/raster/depth_rules.h"
#include "gpu/raster/pixel_rect.h"
#include "gpu/raster/renderer.h"
#include "gpu/raster/target_view.h"
#include "gpu/raster/texture_view.h"

namespace gpu {

struct TriangleSetup;
struct TileEdges;
struct DrawContext;
struct ShadeOnceFunctions;

// Draws one triangle's pixels inside `rect`, a part of one tile.
using TileFunction = void (*)(const TriangleSetup& triangle, const DrawContext& draw, const TileEdges& edges,
                              const PixelRect& rect);

struct DrawContext {
  TargetView target;
  TextureView texture;
  ByteRange textureBytes;
  DepthSettings depth;
  BlendSettings blend;
  float scale[3] = {1, 1, 1};   // window position = position * scale + offset
  float offset[3] = {0, 0, 0};
  uint32_t clearColor = 0;
  uint16_t clearDepth = 0xffff;
  bool drawable = false;        // draws with this state write pixels
  bool skipsHidden = false;     // parts the depth buffer hides are skipped (hidden_parts.h)
  TileFunction drawTile = nullptr;
  TileFunction drawWideTile = nullptr;  // for parts wider than eight pixels, when there is one
  const ShadeOnceFunctions* shadeOnce = nullptr;  // when its runs may shade each pixel once (tile_owners.h)

  // Clears with this mask write pixels: every buffer the mask names fits.
  bool clearable(uint32_t mask) const;
};

// Resolves a state; the tile functions are left for the renderer to choose.
// A draw writes nothing unless the colour buffer fits in memory, the depth
// buffer fits when the depth test is on, the fragment program samples the
// texture and an enabled texture that fits in memory is bound. The vertex
// stage always passes positions and texture coordinates through (the only
// vertex program there is), whatever program is bound.
DrawContext resolveDrawContext(const DrawState& state, MemoryView memory);

// Texture unit 0 checked against memory: null texels when it cannot be sampled.
TextureView resolveTexture(const TextureState& state, MemoryView memory, ByteRange* bytes);

}  // namespace gpu
