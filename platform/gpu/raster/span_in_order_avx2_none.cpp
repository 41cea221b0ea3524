// The in-order tile functions of the SIMD path for draws without depth
// (span_select_avx2.h).
// Built with -mavx2.
#include "gpu/raster/draw_context.h"
#include "gpu/raster/span_kinds.h"
#include "gpu/raster/span_select_avx2.h"
#include "gpu/raster/span_shader_avx2.h"
#include "gpu/raster/tile_owners.h"

namespace gpu::avx2 {

template <>
TileFunction inOrderSpans<DepthKind::kNone>(const DrawContext& draw) {
  return pickSpansOfDepth<Spans, DepthKind::kNone>(draw);
}

}  // namespace gpu::avx2
