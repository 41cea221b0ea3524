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

// `pick.template operator()<kDepth>()` for the DepthKind a draw's depth
// settings need.
template <class Pick>
auto pickDepthKind(const DepthSettings& depth, const Pick& pick) {
  switch (depthMode(depth)) {
    case DepthMode::kNone: return pick.template operator()<DepthKind::kNone>();
    case DepthMode::kRange: return pick.template operator()<DepthKind::kRange>();
    default:
      if (depth.passLess && depth.passEqual && !depth.passGreater) {
        return pick.template operator()<DepthKind::kTestLessEqual>();
      }
      return pick.template operator()<DepthKind::kTest>();
  }
}

// Spans<kDepth, blend, linear filter, power-of-two texture>::draw (a tile
// function, or another function or table of the specialisation) for a
// draw's other settings, kDepth being the DepthKind its depth settings need.
template <template <DepthKind, BlendKind, bool, bool> class Spans, DepthKind kDepth,
          class Result = decltype(+Spans<kDepth, BlendKind::kOff, false, false>::draw)>
Result pickSpansOfDepth(const DrawContext& draw) {
  auto size = [&]<BlendKind kBlend, bool kLinear>() -> Result {
    return draw.texture.powerOfTwo ? Spans<kDepth, kBlend, kLinear, true>::draw
                                   : Spans<kDepth, kBlend, kLinear, false>::draw;
  };
  auto filter = [&]<BlendKind kBlend>() -> Result {
    return draw.texture.linear ? size.template operator()<kBlend, true>()
                               : size.template operator()<kBlend, false>();
  };
  if (!draw.blend.enable) return filter.template operator()<BlendKind::kOff>();
  if (draw.blend.isSourceAlphaOver()) return filter.template operator()<BlendKind::kSourceAlphaOver>();
  return filter.template operator()<BlendKind::kGeneral>();
}

// Spans<depth, blend, linear filter, power-of-two texture>::draw for a
// draw's settings.
template <template <DepthKind, BlendKind, bool, bool> class Spans,
          class Result = decltype(+Spans<DepthKind::kNone, BlendKind::kOff, false, false>::draw)>
Result pickSpans(const DrawContext& draw) {
  return pickDepthKind(draw.depth, [&]<DepthKind kDepth>() -> Result {
    return pickSpansOfDepth<Spans, kDepth, Result>(draw);
  });
}

}  // namespace gpu
