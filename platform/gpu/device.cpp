#include "gpu/device.h"

#include <chrono>

#include "console/gpu.h"
#include "console/gpu_debug.h"
#include "gpu/heap.h"
#include "gpu/trace.h"
#include "video/display.h"

namespace gpu {

Device& Device::instance() {
  static Device device;
  return device;
}

gcmContextData* Device::createContext() {
  contexts_.push_back(std::make_unique<gcmContextData>());
  return contexts_.back().get();
}

bool Device::setDisplayBuffer(uint32_t id, const DisplayBuffer& buffer) {
  if (id >= kDisplayBuffers || buffer.width == 0 || buffer.height == 0) return false;
  if (buffer.pitch < 4 * buffer.width) return false;
  uint64_t end = uint64_t(buffer.offset) + uint64_t(buffer.pitch) * buffer.height;
  if (end > Heap::kSize) return false;
  displayBuffers_[id] = buffer;
  displayBuffers_[id].registered = true;
  return true;
}

bool Device::isDisplayBuffer(uint32_t id) const { return id < kDisplayBuffers && displayBuffers_[id].registered; }

void Device::flush(gcmContextData* context) {
  if (!renderer_ || renderer_->threads() != threads_) renderer_ = std::make_unique<Renderer>(threads_);
  MemoryView memory{Heap::instance().base(), Heap::instance().size()};
  for (Segment& segment : context->segments) {
    const auto start = std::chrono::steady_clock::now();
    renderer_->run(segment.list, memory);
    busyNanoseconds_ += static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
    if (segment.flipBuffer >= 0) present(segment.flipBuffer);
  }
  // Begin a fresh list; the current state carries over to it. The first
  // list keeps its storage, so a frame's vertices need no new memory.
  context->segments.resize(1);
  context->segments[0].list.clear();
  context->segments[0].flipBuffer = -1;
  context->stateRecorded = false;
}

void Device::present(int id) {
  const DisplayBuffer& buffer = displayBuffers_[id];
  auto* pixels = reinterpret_cast<const uint32_t*>(Heap::instance().base() + buffer.offset);
  video::present({pixels, int(buffer.width), int(buffer.height), int(buffer.pitch / 4)});
  flipStatus_ = 0;
}

void Device::setThreads(int threads) { threads_ = threads < 1 ? 1 : threads; }

void Device::reset() {
  contexts_.clear();
  displayBuffers_ = {};
  flipStatus_ = 0;
}

}  // namespace gpu

void* rsxMemAlign(uint32_t alignment, uint32_t size) {
  void* memory = gpu::Heap::instance().allocate(alignment, size);
  gpu::trace("rsxMemAlign", {double(alignment), double(size)});
  return memory;
}

int32_t realityAddressToOffset(const void* address, uint32_t* offset) {
  if (offset == nullptr) return -1;
  return gpu::Heap::instance().offsetOf(address, offset) ? 0 : -1;
}

int32_t gcmSetFlipMode(uint32_t mode) {
  gpu::trace("gcmSetFlipMode", {double(mode)});
  return 0;  // every flip waits for the next display refresh
}

int32_t gcmSetDisplayBuffer(uint32_t id, uint32_t offset, uint32_t pitch, uint32_t width, uint32_t height) {
  gpu::trace("gcmSetDisplayBuffer", {double(id), double(offset), double(pitch), double(width), double(height)});
  return gpu::Device::instance().setDisplayBuffer(id, {true, offset, pitch, width, height}) ? 0 : -1;
}

int32_t gcmSetFlip(gcmContextData* context, uint32_t id) {
  gpu::trace("gcmSetFlip", {double(id)});
  if (context == nullptr || !gpu::Device::instance().isDisplayBuffer(id)) return -1;
  context->segments.back().flipBuffer = static_cast<int>(id);
  context->segments.emplace_back();
  context->stateRecorded = false;
  return 0;
}

void gcmSetWaitFlip(gcmContextData* context) {
  // Work after a flip already runs after it: the device runs segments in order.
  gpu::trace("gcmSetWaitFlip", {});
}

void realityFlushBuffer(gcmContextData* context) {
  gpu::trace("realityFlushBuffer", {});
  if (context != nullptr) gpu::Device::instance().flush(context);
}

uint32_t gcmGetFlipStatus(void) { return gpu::Device::instance().flipStatus(); }

void gcmResetFlipStatus(void) {
  gpu::trace("gcmResetFlipStatus", {});
  gpu::Device::instance().resetFlipStatus();
}

void gpuSetThreads(int threads) { gpu::Device::instance().setThreads(threads); }

uint64_t gpuBusyNanoseconds() { return gpu::Device::instance().busyNanoseconds(); }

uint8_t* gpuMemoryBase() { return gpu::Heap::instance().base(); }

size_t gpuMemorySize() { return gpu::Heap::instance().size(); }

void gpuResetForTests() {
  gpu::Device::instance().reset();
  gpu::Heap::instance().reset();
  gpuTraceTake();
}
