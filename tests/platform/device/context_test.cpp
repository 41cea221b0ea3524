// The recorded command stream: what the debug trace reports of each call.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "console/gpu.h"
#include "console/gpu_debug.h"

namespace {

TEST(Trace, RecordsStateChangesAndEveryVertexInOrder) {
  gpuResetForTests();
  void* host = std::aligned_alloc(1 << 20, 1 << 20);
  gcmContextData* context = realityInit(0x10000, 1 << 20, host);
  // Switched on only after realityInit, so the expected list starts with the first call made
  // below.
  gpuTraceEnable(true);
  realityBlendFunc(context, 0x03020302, 0x00000303);
  realityVertexBegin(context, REALITY_TRIANGLES);
  realityTexCoord2f(context, 0.25f, 0.5f);
  realityVertex4f(context, 1, 2, 0.5f, 1);
  realityVertexEnd(context);
  // Taking the calls also empties the record, which is why the later take can show that nothing
  // was added after tracing stopped.
  std::vector<GpuTraceCall> calls = gpuTraceTake();
  gpuTraceEnable(false);
  realityVertexBegin(context, REALITY_TRIANGLES);  // not recorded any more

  const std::vector<GpuTraceCall> expected = {
      {"realityBlendFunc", {double(0x03020302), double(0x303)}},
      {"realityVertexBegin", {5}},
      {"realityTexCoord2f", {0.25, 0.5}},
      {"realityVertex4f", {1, 2, 0.5, 1}},
      {"realityVertexEnd", {}},
  };
  // Asserted because the loop indexes both lists by the expected length.
  ASSERT_EQ(calls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(calls[i].name, expected[i].name);
    EXPECT_EQ(calls[i].args, expected[i].args) << calls[i].name;
  }
  EXPECT_TRUE(gpuTraceTake().empty());
  // Closes the untraced begin above before the memory given to realityInit is freed.
  realityVertexEnd(context);
  std::free(host);
}

}  // namespace
