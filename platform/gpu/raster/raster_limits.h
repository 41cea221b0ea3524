// The fixed numbers of the pixel engine's rules. Every path (SIMD spans,
// per-pixel fallback, tests) reads them from here.
#pragma once

namespace gpu {

// Window positions snap to 1/256 pixel before rasterisation.
constexpr int kSubpixelBits = 8;
constexpr int kSubpixelScale = 1 << kSubpixelBits;

// Positions beyond +-kGuardBand pixels are clipped away (in floating point)
// before snapping, so that edge functions fit 64-bit setup and 32-bit
// per-pixel arithmetic. Triangles inside the band are rasterised exactly;
// a clipped triangle keeps its edges up to the snapping of the new corners
// on the band (under 1/200 pixel), so only pixel centres that close to an
// edge may come out differently, and neighbours sharing an edge still meet
// without seams.
constexpr double kGuardBand = 16384.0;

// At most this many pixels are drawn in x and in y, whatever the target.
constexpr int kMaxRegion = 4096;

// Square tiles: a tile is drawn by one thread at a time, in command order.
constexpr int kTileSize = 64;
constexpr int kTileShift = 6;

// Texture coordinates, in 1/256 texel units, are clamped to +-2^30 so that
// they always convert to 32-bit integers.
constexpr float kTexelCoordLimit = 1073741824.0f;

}  // namespace gpu
