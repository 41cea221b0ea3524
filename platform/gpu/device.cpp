/*
 * Takes the segments a context has recorded, runs them on the renderer and shows the display
 * buffers at their flips. A flush first finishes the frame before, then either runs everything on
 * the caller's thread or swaps the segments over to the GPU's thread. There, busy_ says who owns
 * the frame in flight, while framePending_ and the list of flips belong to the caller alone.
 * Pictures are shown on the caller's thread in both modes. The plain functions at the end are the
 * console's calls, passed on to the one device and the heap.
 */
#include "gpu/device.h"

#include <chrono>

#include "console/gpu.h"
#include "console/gpu_debug.h"
#include "gpu/heap.h"
#include "gpu/raster/spin_wait.h"
#include "gpu/trace.h"
#include "video/display.h"

namespace gpu {

Device& Device::instance() {
  static Device device;
  return device;
}

gcmContextData* Device::createContext() {
  // Held by pointer, so contexts already handed out stay where they are when the vector grows.
  // They live until reset() or the end of the device.
  contexts_.push_back(std::make_unique<gcmContextData>());
  return contexts_.back().get();
}

bool Device::setDisplayBuffer(uint32_t id, const DisplayBuffer& buffer) {
  if (id >= kDisplayBuffers || buffer.width == 0 || buffer.height == 0) return false;
  if (buffer.pitch < 4 * buffer.width) return false;
  // Summed in 64 bits, since offset plus pitch * height can exceed 32 bits and would wrap to a
  // small value that passes the check.
  uint64_t end = uint64_t(buffer.offset) + uint64_t(buffer.pitch) * buffer.height;
  if (end > Heap::kSize) return false;
  displayBuffers_[id] = buffer;
  displayBuffers_[id].registered = true;
  return true;
}

bool Device::isDisplayBuffer(uint32_t id) const { return id < kDisplayBuffers && displayBuffers_[id].registered; }

namespace {

// True when no commands follow a flip: then every flip's picture is still
// in its buffer when the whole list has run.
bool flipsOnlyAtEnd(const std::vector<Segment>& segments) {
  bool flipped = false;
  for (const Segment& segment : segments) {
    // A draw after a flip could paint over the picture before finish() shows it. Draw, flip, draw
    // therefore gives false; draw, flip and an empty last segment gives true.
    if (flipped && !segment.list.commands.empty()) return false;
    flipped = flipped || segment.flipBuffer >= 0;
  }
  return true;
}

// Begins a fresh list; the current state carries over to it. The first
// list keeps its storage, so a frame's vertices need no new memory.
void reopen(gcmContextData* context) {
  // Also covers the first pipelined frame, when the swap leaves the context with no segments at
  // all: open() needs one to exist.
  context->segments.resize(1);
  context->segments[0].list.clear();
  context->segments[0].flipBuffer = -1;
  context->stateRecorded = false;
}

uint64_t nanosecondsSince(std::chrono::steady_clock::time_point start) {
  return static_cast<uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
}

}  // namespace

Device::~Device() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // The frame must be done before stopping_ is set, because the loop tests stopping_ first and
    // would leave a waiting frame undrawn.
    done_.wait(lock, [this] { return !busy_; });
    stopping_ = true;
  }
  wake_.notify_all();
  if (gpuThread_.joinable()) gpuThread_.join();
}

// Builds a renderer only at first use or after the thread count changed. May replace the one in
// use, so the GPU's thread must be idle.
void Device::ensureRenderer() {
  if (!renderer_ || renderer_->threads() != threads_) renderer_ = std::make_unique<Renderer>(threads_);
}

void Device::runSegment(const Segment& segment) {
  MemoryView memory{Heap::instance().base(), Heap::instance().size()};
  const auto start = std::chrono::steady_clock::now();
  renderer_->run(segment.list, memory);
  // Atomic, because this runs on the GPU's thread when pipelined while the caller may read the
  // sum.
  busyNanoseconds_ += nanosecondsSince(start);
}

void Device::flush(gcmContextData* context) {
  // Has to come first: the steps below may replace the renderer and swap inFlight_, both of which
  // the GPU's thread uses while a frame runs.
  finish();
  ensureRenderer();
  if (pipelined_ && flipsOnlyAtEnd(context->segments)) {
    startFrame(context);
  } else {
    runNow(context);
  }
  reopen(context);
}

void Device::runNow(gcmContextData* context) {
  for (Segment& segment : context->segments) {
    runSegment(segment);
    // Shown before the next segment runs, so later work may draw into the same buffer again.
    if (segment.flipBuffer >= 0) show(segment.flipBuffer, video::countFlip());
  }
}

// Hands the context's segments to the GPU's thread; the context takes the
// storage of the frame before.
void Device::startFrame(gcmContextData* context) {
  for (const Segment& segment : context->segments) {
    // Numbered now, in recorded order, and noted here because the swap below takes the segments
    // away from the caller.
    if (segment.flipBuffer >= 0) flips_.push_back({segment.flipBuffer, video::countFlip()});
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    std::swap(inFlight_, context->segments);
    busy_ = true;
  }
  framePending_ = true;
  // Started at the first pipelined frame only. busy_ is already set, so the new thread finds its
  // work even if the notification comes too early.
  if (!gpuThread_.joinable()) gpuThread_ = std::thread([this] { gpuLoop(); });
  wake_.notify_one();
}

void Device::gpuLoop() {
  for (;;) {
    // The next frame comes after the game's step: often sooner than a
    // sleeping thread wakes.
    spinUntil([this] { return stopping_.load() || busy_.load(); });
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Tests again under the mutex, which settles the matter whatever the spin saw; taking the
      // lock also makes the swapped segments visible to this thread.
      wake_.wait(lock, [this] { return stopping_ || busy_; });
      if (stopping_) return;
    }
    // No lock is held while drawing: the caller leaves inFlight_ alone until busy_ is false again.
    for (const Segment& segment : inFlight_) runSegment(segment);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      busy_ = false;
    }
    done_.notify_all();
  }
}

void Device::finish() {
  // Stays set after the GPU's thread is done, until the flips are shown here, so a frame that
  // finished early still gets its pictures out.
  if (!framePending_) return;
  framePending_ = false;
  const auto start = std::chrono::steady_clock::now();
  {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return !busy_; });
  }
  waitNanoseconds_ += nanosecondsSince(start);
  std::vector<PendingFlip> flips;
  std::swap(flips, flips_);
  for (const PendingFlip& flip : flips) show(flip.buffer, flip.number);
}

uint32_t Device::flipStatus() {
  finish();
  return flipStatus_.load();
}

void Device::show(int id, uint64_t number) {
  const DisplayBuffer& buffer = displayBuffers_[id];
  auto* pixels = reinterpret_cast<const uint32_t*>(Heap::instance().base() + buffer.offset);
  // The pitch goes from bytes to pixels: 5120 / 4 = 1280. The id is not checked here, as
  // gcmSetFlip records only registered buffers.
  video::show({pixels, int(buffer.width), int(buffer.height), int(buffer.pitch / 4)}, number);
  flipStatus_ = 0;
}

// Takes effect at the next flush, through ensureRenderer(); values below 1 become 1.
void Device::setThreads(int threads) { threads_ = threads < 1 ? 1 : threads; }

void Device::setPipelined(bool pipelined) {
  finish();
  pipelined_ = pipelined;
}

void Device::reset() {
  // The GPU's thread must be idle and the flips shown before their buffers are forgotten. Context
  // pointers handed out earlier are invalid afterwards; thread count and time sums stay.
  finish();
  pipelined_ = false;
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
  // The flip closes its segment, and later work goes into a new one. That list has no states yet,
  // hence the cleared flag below.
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

void gpuSetPipelined(bool pipelined) { gpu::Device::instance().setPipelined(pipelined); }

void gpuFinish() { gpu::Device::instance().finish(); }

uint64_t gpuWaitNanoseconds() { return gpu::Device::instance().waitNanoseconds(); }

uint64_t gpuBusyNanoseconds() { return gpu::Device::instance().busyNanoseconds(); }

uint8_t* gpuMemoryBase() { return gpu::Heap::instance().base(); }

size_t gpuMemorySize() { return gpu::Heap::instance().size(); }

void gpuResetForTests() {
  // The device goes first, since its reset waits for a frame that may still be drawing into the
  // heap.
  gpu::Device::instance().reset();
  gpu::Heap::instance().reset();
  gpuTraceTake();
}
