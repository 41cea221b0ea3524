// Draws the same workloads with Mesa's llvmpipe (OpenGL ES 2 on a
// surfaceless EGL display, into a 1280 x 720 framebuffer object with a
// 16-bit depth buffer), for comparison. Vertex buffers are uploaded once;
// a frame is a clear, one draw call and glFinish.
#pragma once

#include <string>
#include <vector>

#include "gpu_workloads.h"

namespace bench {

class LlvmpipeRunner {
 public:
  // Sets LP_NUM_THREADS and GALLIUM_DRIVER before EGL starts.
  LlvmpipeRunner(const std::vector<Workload>& workloads, int threads);
  ~LlvmpipeRunner();
  LlvmpipeRunner(const LlvmpipeRunner&) = delete;
  LlvmpipeRunner& operator=(const LlvmpipeRunner&) = delete;

  // Empty when EGL or the context could not be set up; then the reason.
  const std::string& error() const { return error_; }
  const std::string& renderer() const { return renderer_; }

  void drawFrame(size_t workload);

 private:
  bool start(const std::vector<Workload>& workloads);

  void* display_ = nullptr;
  void* context_ = nullptr;
  unsigned program_ = 0, framebuffer_ = 0, color_ = 0, depth_ = 0, texture_ = 0;
  int positionAttribute_ = 0, texCoordAttribute_ = 0;
  struct Mesh {
    unsigned buffer;
    int vertexCount;
  };
  std::vector<Mesh> meshes_;
  std::string error_, renderer_;
};

}  // namespace bench
