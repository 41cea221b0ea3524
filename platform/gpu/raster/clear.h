// Clears: the channels and buffers a mask names, over the part of the draw
// region given. Mask bits: depth 0x01, stencil 0x02 (there is no stencil:
// ignored), red 0x10, green 0x20, blue 0x40, alpha 0x80. Colour comes from
// the clear colour's channels, depth from the low 16 bits of the clear depth.
#pragma once

#include <cstdint>

#include "gpu/raster/draw_context.h"
#include "gpu/raster/pixel_rect.h"

namespace gpu {

void clearRect(const DrawContext& draw, uint32_t mask, const PixelRect& rect);

}  // namespace gpu
