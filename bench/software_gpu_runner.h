// Draws the workloads with our software GPU through the console interface,
// as the framework does: render state, a clear, immediate-mode vertices,
// one flush per frame. Recording counts as part of the frame.
#pragma once

#include "gpu_workloads.h"

struct gcmContextData;

namespace bench {

class SoftwareGpuRunner {
 public:
  SoftwareGpuRunner();
  void setThreads(int threads);
  // Records one frame of the workload and waits until it is drawn.
  void drawFrame(const Workload& workload);

 private:
  gcmContextData* context_ = nullptr;
  uint32_t colorOffset_ = 0, depthOffset_ = 0, textureOffset_ = 0;
};

}  // namespace bench
