#include "game_replay_run.h"

#include <chrono>
#include <cstring>

#include "console/entry.h"
#include "console/gpu_debug.h"
#include "console/host.h"
#include "console/sysutil.h"
#include "generic/generic.h"
#include "host/replayer.h"
#include "pad/pad_ports.h"
#include "sysutil/event_hooks.h"
#include "video/display.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Timer {
  host::Replayer* replayer = nullptr;
  uint64_t frames = 0;
  Clock::time_point last;
  uint64_t lastGpu = 0;
  std::vector<FrameTiming> timings;
};

Timer* timer = nullptr;

void poll() {
  const pad::PortRecords ports = timer->replayer->padsAfter(static_cast<uint64_t>(frame));
  for (uint32_t port = 0; port < ports.size(); ++port) hostSetPad(port, ports[port].connected, ports[port].data);
}

// At the end of every frame: its time since the last, and the GPU's share.
std::vector<uint64_t> check() {
  const Clock::time_point now = Clock::now();
  const uint64_t gpu = gpuBusyNanoseconds();
  if (frame > 1) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - timer->last).count();
    timer->timings.push_back({static_cast<uint64_t>(elapsed), gpu - timer->lastGpu});
  }
  timer->last = now;
  timer->lastGpu = gpu;
  std::vector<uint64_t> events = sysutil::takePending();
  // The recording's own events, but not its closing quit: the run ends here.
  for (uint64_t event : timer->replayer->takeEventsAfter(static_cast<uint64_t>(frame))) {
    if (event != SYSUTIL_EXIT_GAME) events.push_back(event);
  }
  if (static_cast<uint64_t>(frame) > timer->frames) shutdownprogram = 1;
  return events;
}

}  // namespace

std::vector<FrameTiming> runReplay(const host::Recording& recording, const ReplayRun& run) {
  host::Replayer replayer(recording);
  Timer state;
  state.replayer = &replayer;
  const uint64_t recorded = recording.endFrame > 1 ? recording.endFrame - 1 : 1;
  state.frames = run.frames == 0 || run.frames > recorded ? recorded : run.frames;
  timer = &state;

  gpuResetForTests();
  gpuSetThreads(run.gpuThreads);
  hostSetVideoMode(run.width, run.height);
  hostSetVideoOutputEnabled(true);
  hostSetFixedTime(recording.seed);
  for (uint32_t port = 0; port < MAX_PADS; ++port) hostSetPad(port, false, PadData{});
  pad::setPollHook(poll);
  sysutil::setCheckHook(check);
  consolemain(0, nullptr);
  pad::setPollHook(nullptr);
  sysutil::setCheckHook(nullptr);
  timer = nullptr;
  return std::move(state.timings);
}

}  // namespace bench
