// Debug and test switches of the software GPU. Nothing in the framework or
// the games includes this header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One recorded call of the console's GPU interface: its name as in
// console/gpu.h and its arguments as numbers (pointers as GPU offsets).
struct GpuTraceCall {
  std::string name;
  std::vector<double> args;
};

// Records every state change and vertex sent from now on, or stops.
void gpuTraceEnable(bool enable);
// The calls recorded since the last take.
std::vector<GpuTraceCall> gpuTraceTake();

// Threads the GPU rasterises with (1 or more); takes effect at the next flush.
void gpuSetThreads(int threads);

// Wall time the GPU has spent running flushed commands since the process
// started, in nanoseconds. The work runs at the flush, on the calling
// thread and the GPU's workers, so a frame's time less this share is the
// game thread's own (game step, projection, command recording).
uint64_t gpuBusyNanoseconds();

// Start of GPU memory, and its size: offsets are distances from here.
uint8_t* gpuMemoryBase();
size_t gpuMemorySize();

// Forgets every allocation, context, display buffer and flip, as at power-on.
// For tests only: the console itself never frees GPU memory.
void gpuResetForTests();
