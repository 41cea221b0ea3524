// The eight-pixel tile functions, one family of one depth kind per file so
// that they compile side by side: the in-order ones (Spans of
// span_shader_avx2.h) in span_in_order_avx2_*.cpp, the steps of shading
// each pixel once (OnceSpans) in span_once_avx2_*.cpp. tile_span_avx2.cpp
// picks the depth kind (pickDepthKind), these the rest (pickSpansOfDepth).
// Included only by files built with -mavx2.
#pragma once

#include "gpu/raster/draw_context.h"
#include "gpu/raster/span_kinds.h"
#include "gpu/raster/tile_owners.h"

namespace gpu::avx2 {

// The in-order tile function for a draw whose depth settings need kDepth.
template <DepthKind kDepth>
TileFunction inOrderSpans(const DrawContext& draw);

// The steps of shading each pixel once for a draw whose depth settings
// need kDepth, or null where its blending does not allow them.
template <DepthKind kDepth>
const ShadeOnceFunctions* shadeOnceSpans(const DrawContext& draw);

template <>
TileFunction inOrderSpans<DepthKind::kNone>(const DrawContext& draw);
template <>
TileFunction inOrderSpans<DepthKind::kRange>(const DrawContext& draw);
template <>
TileFunction inOrderSpans<DepthKind::kTest>(const DrawContext& draw);
template <>
TileFunction inOrderSpans<DepthKind::kTestLessEqual>(const DrawContext& draw);

template <>
const ShadeOnceFunctions* shadeOnceSpans<DepthKind::kNone>(const DrawContext& draw);
template <>
const ShadeOnceFunctions* shadeOnceSpans<DepthKind::kRange>(const DrawContext& draw);
template <>
const ShadeOnceFunctions* shadeOnceSpans<DepthKind::kTest>(const DrawContext& draw);
template <>
const ShadeOnceFunctions* shadeOnceSpans<DepthKind::kTestLessEqual>(const DrawContext& draw);

}  // namespace gpu::avx2
