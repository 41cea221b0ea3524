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

// Pipelined, the GPU draws a flushed frame on a thread of its own while
// the caller goes on recording the next (one frame in flight); the frame's
// flips count as presented at the flush and its pictures are shown when the
// caller next waits for the GPU. Off, work runs at the flush, on the calling
// thread and the GPU's workers. Off at power-on.
void gpuSetPipelined(bool pipelined);
// Waits for the frame in flight and shows its pictures (before reading a
// flushed frame's pixels, and at the end of a pipelined run).
void gpuFinish();

// Wall time the GPU has spent running flushed commands since the process
// started, in nanoseconds.
uint64_t gpuBusyNanoseconds();
// Wall time the caller has spent waiting for the GPU's own thread, in
// nanoseconds: a frame's time less this share is the game thread's own
// (game step, projection, command recording) when pipelined.
uint64_t gpuWaitNanoseconds();

// Start of GPU memory, and its size: offsets are distances from here.
uint8_t* gpuMemoryBase();
size_t gpuMemorySize();

// Forgets every allocation, context, display buffer and flip, as at power-on.
// For tests only: the console itself never frees GPU memory.
void gpuResetForTests();
