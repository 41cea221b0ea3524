// The textured quads a frame sent to the GPU, read back from the recorded
// command stream (gpuTraceEnable): every game's drawing tests read them.
#pragma once

#include <vector>

#include "console/gpu_debug.h"

namespace gametest {

struct TracedQuad {
  float x[4], y[4], z[4];  // window positions as sent, corner order of the texture quad
  float u[4], v[4];
};

struct TracedDraws {
  std::vector<TracedQuad> quads;  // begin/end pairs with exactly four vertices, in order
  int pairs = 0;                  // every begin/end pair, whatever it held
};

inline TracedDraws drawsIn(const std::vector<GpuTraceCall>& calls) {
  TracedDraws draws;
  TracedQuad quad{};
  int corner = -1;
  for (const GpuTraceCall& call : calls) {
    if (call.name == "realityVertexBegin") {
      corner = 0;
    } else if (call.name == "realityTexCoord2f" && corner >= 0 && corner < 4) {
      quad.u[corner] = static_cast<float>(call.args[0]);
      quad.v[corner] = static_cast<float>(call.args[1]);
    } else if (call.name == "realityVertex4f" && corner >= 0) {
      if (corner < 4) {
        quad.x[corner] = static_cast<float>(call.args[0]);
        quad.y[corner] = static_cast<float>(call.args[1]);
        quad.z[corner] = static_cast<float>(call.args[2]);
      }
      corner++;
    } else if (call.name == "realityVertexEnd") {
      draws.pairs++;
      if (corner == 4) draws.quads.push_back(quad);
      corner = -1;
    }
  }
  return draws;
}

// Just the quads.
inline std::vector<TracedQuad> quadsIn(const std::vector<GpuTraceCall>& calls) { return drawsIn(calls).quads; }

}  // namespace gametest
