// How many threads the GPU draws with when the command line does not say:
// one per processor the game may run on, up to a cap. The game's own thread
// sleeps while it waits for the GPU, so it takes no processor from it.
#pragma once

namespace host {

// Beyond this the crowd's frame hardly gets faster: a task is a row of
// tiles (12 rows at 1280x720) and the game's step does not divide.
constexpr int kDefaultGpuThreadsCap = 8;

// The default for `processors` usable processors (0 when unknown).
int gpuThreadsFor(int processors);

// The default on this machine, for this process.
int defaultGpuThreads();

}  // namespace host
