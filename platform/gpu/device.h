// The software GPU device: contexts, display buffers, flips, and running
// flushed work on the renderer. Work runs synchronously at the flush, on the
// caller's thread and the renderer's workers; a flip presents its buffer
// once the commands before it have run.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "gpu/context.h"
#include "gpu/raster/renderer.h"

namespace gpu {

struct DisplayBuffer {
  bool registered = false;
  uint32_t offset = 0, pitch = 0, width = 0, height = 0;
};

class Device {
 public:
  static constexpr int kDisplayBuffers = 8;

  static Device& instance();

  gcmContextData* createContext();
  bool setDisplayBuffer(uint32_t id, const DisplayBuffer& buffer);
  bool isDisplayBuffer(uint32_t id) const;

  // Runs every segment recorded in the context, presenting at each flip.
  void flush(gcmContextData* context);

  void setThreads(int threads);
  // Wall time spent running command lists, summed over the whole run.
  uint64_t busyNanoseconds() const { return busyNanoseconds_.load(); }
  uint32_t flipStatus() const { return flipStatus_.load(); }
  void resetFlipStatus() { flipStatus_ = 1; }

  void reset();

 private:
  Device() = default;
  void present(int id);

  std::vector<std::unique_ptr<gcmContextData>> contexts_;
  std::array<DisplayBuffer, kDisplayBuffers> displayBuffers_{};
  std::unique_ptr<Renderer> renderer_;
  int threads_ = 2;
  std::atomic<uint32_t> flipStatus_{0};
  std::atomic<uint64_t> busyNanoseconds_{0};
};

}  // namespace gpu
