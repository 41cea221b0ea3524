// Counters of the pixel engine's work, for finding where a frame's time
// goes: built in only with -DGPU_RASTER_STATS=ON (the counting costs time),
// printed per run of a command list by report() or when the process ends. Elsewhere every
// count is an empty inline call.
#pragma once

#include <cstdint>

namespace gpu::stats {

enum Counter {
  kRuns,               // command lists run (one per frame in the games)
  kTrianglesSetUp,     // triangles that cover a pixel of their region
  kParts,              // a triangle's part of one tile, classified as touching it
  kPartsHidden,        // parts the hidden-part test skipped whole
  kFragmentsCovered,   // covered pixels handed to shading, before the depth test
  kFragmentsShaded,    // fragments that passed the depth test and were textured and blended
  kFragmentsOpaque,    // of those, fragments whose filtered texel is opaque (alpha 255)
  kPixelsDrawn,        // pixels whose depth is nearer than the far plane when their tile ends
  kPixelsOnce,         // pixels shaded once by their last fragment (tile_owners.h)
  kPixelsLeft,         // of those, pixels left for drawing again in order
  kCounters
};

#ifdef GPU_RASTER_STATS
// Adds to this thread's count; flush() moves it into the totals.
void add(Counter counter, uint64_t amount);
void flush();
// Prints the totals per run on stderr (also done when the process ends normally).
void report();
#else
inline void add(Counter, uint64_t) {}
inline void flush() {}
inline void report() {}
#endif

}  // namespace gpu::stats
