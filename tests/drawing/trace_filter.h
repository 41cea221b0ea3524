// Reading the recorded command stream: the calls of given names, and the
// primitives sent between begin and end with their vertices.
#pragma once

#include <string>
#include <vector>

#include "console/gpu_debug.h"

namespace fixture {

struct SentVertex {
  double u, v;        // texture coordinate
  double x, y, z, w;  // position
};

struct SentPrimitives {
  double type = 0;  // as given to realityVertexBegin
  std::vector<SentVertex> vertices;
};

std::vector<GpuTraceCall> callsNamed(const std::vector<GpuTraceCall>& calls, const std::string& name);

// Every begin/end pair in order, with the vertices sent inside it.
std::vector<SentPrimitives> sentPrimitives(const std::vector<GpuTraceCall>& calls);

}  // namespace fixture
