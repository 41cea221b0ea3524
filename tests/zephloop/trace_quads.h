// The textured quads a frame sent to the GPU, read back from the recorded
// command stream.
#pragma once

#include <string>
#include <vector>

#include "console/gpu_debug.h"

namespace zephlooptest {

struct TracedQuad {
  float x[4], y[4];  // positions as sent, corner order of the texture quad
  float u[4], v[4];
};

// Every begin/end pair of the calls with exactly four vertices, in order.
inline std::vector<TracedQuad> quadsIn(const std::vector<GpuTraceCall>& calls) {
  std::vector<TracedQuad> quads;
  TracedQuad quad{};
  int corner = -1;
  for (const GpuTraceCall& call : calls) {
    if (call.name == "realityVertexBegin") {
      corner = 0;
    } else if (call.name == "realityTexCoord2f" && corner >= 0 && corner < 4) {
      quad.u[corner] = static_cast<float>(call.args[0]);
      quad.v[corner] = static_cast<float>(call.args[1]);
    } else if (call.name == "realityVertex4f" && corner >= 0 && corner < 4) {
      quad.x[corner] = static_cast<float>(call.args[0]);
      quad.y[corner] = static_cast<float>(call.args[1]);
      corner++;
    } else if (call.name == "realityVertexEnd") {
      if (corner == 4) quads.push_back(quad);
      corner = -1;
    }
  }
  return quads;
}

}  // namespace zephlooptest
