// What a SIMD span specialisation is made for, and the choice of the one a
// draw needs. Shared by the eight- and sixteen-pixel paths; no SIMD code
// here, so any file may include it.
#pragma once

#include "gpu/raster/draw_context.h"

namespace gpu {

// What a specialisation does with depth. kTestLessEqual is the framework's
// comparison, with its own shorter test.
enum class DepthKind { kNone, kRange, kTest, kTestLessEqual };

// How it blends: not at all, the framework's source-alpha-over, or any
// factors and equations.
enum class BlendKind { kOff, kSourceAlphaOver, kGeneral };

// Spans<depth, blend, linear filter, power-of-two texture>::draw (a tile
// function, or another function or table of the specialisation) for a
// draw's settings.
template <template <DepthKind, BlendKind, bool, bool> class Spans,
          class Result = decltype(+Spans<DepthKind::kNone, BlendKind::kOff, false, false>::draw)>
Result pickSpans(const DrawContext& draw) {
  auto size = [&]<DepthKind kDepth, BlendKind kBlend, bool kLinear>() -> Result {
    return draw.texture.powerOfTwo ? Spans<kDepth, kBlend, kLinear, true>::draw
                                   : Spans<kDepth, kBlend, kLinear, false>::draw;
  };
  auto filter = [&]<DepthKind kDepth, BlendKind kBlend>() -> Result {
    return draw.texture.linear ? size.template operator()<kDepth, kBlend, true>()
                               : size.template operator()<kDepth, kBlend, false>();
  };
  auto blend = [&]<DepthKind kDepth>() -> Result {
    if (!draw.blend.enable) return filter.template operator()<kDepth, BlendKind::kOff>();
    if (draw.blend.isSourceAlphaOver()) return filter.template operator()<kDepth, BlendKind::kSourceAlphaOver>();
    return filter.template operator()<kDepth, BlendKind::kGeneral>();
  };
  const DepthSettings& depth = draw.depth;
  switch (depthMode(depth)) {
    case DepthMode::kNone: return blend.template operator()<DepthKind::kNone>();
    case DepthMode::kRange: return blend.template operator()<DepthKind::kRange>();
    default:
      if (depth.passLess && depth.passEqual && !depth.passGreater) {
        return blend.template operator()<DepthKind::kTestLessEqual>();
      }
      return blend.template operator()<DepthKind::kTest>();
  }
}

}  // namespace gpu
