/*
 * Picks calls by name out of a recorded trace, and rebuilds the primitives in it by following the
 * begin, texture coordinate and vertex calls in order.
 */
#include "trace_filter.h"

namespace fixture {

std::vector<GpuTraceCall> callsNamed(const std::vector<GpuTraceCall>& calls, const std::string& name) {
  std::vector<GpuTraceCall> found;
  for (const GpuTraceCall& call : calls)
    if (call.name == name) found.push_back(call);
  return found;
}

std::vector<SentPrimitives> sentPrimitives(const std::vector<GpuTraceCall>& calls) {
  std::vector<SentPrimitives> found;
  // Kept across calls, as the GPU does: a vertex takes the coordinate set last.
  double u = 0, v = 0;
  for (const GpuTraceCall& call : calls) {
    if (call.name == "realityVertexBegin") {
      found.push_back({call.args.at(0), {}});
    } else if (call.name == "realityTexCoord2f") {
      u = call.args.at(0), v = call.args.at(1);
    } else if (call.name == "realityVertex4f" && !found.empty()) {
      found.back().vertices.push_back({u, v, call.args.at(0), call.args.at(1), call.args.at(2), call.args.at(3)});
    }
  }
  return found;
}

}  // namespace fixture
