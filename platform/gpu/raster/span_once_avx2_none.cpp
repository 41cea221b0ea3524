// The steps of shading each pixel once of the SIMD path for draws without
// depth (span_select_avx2.h).
// Built with -mavx2.
#include "gpu/raster/draw_context.h"
#include "gpu/raster/span_kinds.h"
#include "gpu/raster/span_select_avx2.h"
#include "gpu/raster/span_shader_avx2.h"
#include "gpu/raster/tile_owners.h"

namespace gpu::avx2 {

template <>
const ShadeOnceFunctions* shadeOnceSpans<DepthKind::kNone>(const DrawContext& draw) {
  return pickSpansOfDepth<OnceSpans, DepthKind::kNone>(draw);
}

}  // namespace gpu::avx2
