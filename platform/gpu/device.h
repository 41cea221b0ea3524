// The software GPU device: contexts, display buffers, flips, and running
// flushed work on the renderer. By default work runs at the flush, on the
// caller's thread and the renderer's workers, and a flip presents its
// buffer once the commands before it have run. Pipelined, the device runs
// a flushed frame on a thread of its own while the caller records the
// next: the frame's flips count as presented at the flush, and their
// pictures are shown on the caller's thread when it next waits for the GPU
// (a flip status query, the next flush, or finish()), one frame in flight.
#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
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
  ~Device();

  gcmContextData* createContext();
  bool setDisplayBuffer(uint32_t id, const DisplayBuffer& buffer);
  bool isDisplayBuffer(uint32_t id) const;

  // Runs every segment recorded in the context, presenting at each flip;
  // pipelined, hands them to the GPU's thread instead.
  void flush(gcmContextData* context);
  // Waits for the frame in flight, if any, and shows its pictures.
  void finish();

  void setThreads(int threads);
  void setPipelined(bool pipelined);
  // Wall time spent running command lists, summed over the whole run.
  uint64_t busyNanoseconds() const { return busyNanoseconds_.load(); }
  // Wall time the caller spent waiting for the GPU's thread.
  uint64_t waitNanoseconds() const { return waitNanoseconds_; }
  // 0 once the last flip has happened; pipelined, waits for it first.
  uint32_t flipStatus();
  void resetFlipStatus() { flipStatus_ = 1; }

  void reset();

 private:
  // A flip taken at a flush, shown once drawn.
  struct PendingFlip {
    int buffer;
    uint64_t number;
  };

  Device() = default;
  void ensureRenderer();
  void runSegment(const Segment& segment);
  void runNow(gcmContextData* context);
  void startFrame(gcmContextData* context);
  void gpuLoop();
  void show(int id, uint64_t number);

  std::vector<std::unique_ptr<gcmContextData>> contexts_;
  std::array<DisplayBuffer, kDisplayBuffers> displayBuffers_{};
  std::unique_ptr<Renderer> renderer_;
  int threads_ = 2;
  bool pipelined_ = false;
  std::atomic<uint32_t> flipStatus_{0};
  std::atomic<uint64_t> busyNanoseconds_{0};
  uint64_t waitNanoseconds_ = 0;

  // The frame in flight: its segments (the GPU thread's while `busy_`),
  // and its flips, shown by finish().
  std::vector<Segment> inFlight_;
  std::vector<PendingFlip> flips_;
  std::thread gpuThread_;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::atomic<bool> busy_{false}, stopping_{false};  // written under mutex_
  bool framePending_ = false;  // the caller's: a frame was started and not yet finished
};

}  // namespace gpu
