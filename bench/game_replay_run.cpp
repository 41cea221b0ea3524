#include "game_replay_run.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#include "console/entry.h"
#include "console/gpu_debug.h"
#include "console/host.h"
#include "console/sysutil.h"
#include "generic/generic.h"
#include "host/frame_checksum.h"
#include "host/png_file.h"
#include "host/replayer.h"
#include "pad/pad_ports.h"
#include "sysutil/event_hooks.h"
#include "video/display.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

struct Timer {
  host::Replayer* replayer = nullptr;
  const ReplayRun* run = nullptr;
  uint64_t frames = 0;
  Clock::time_point last;
  uint64_t lastGpu = 0, lastWait = 0;
  video::Frame shown{};  // the last presented frame, still in its buffer until the next one is drawn
  ReplayResult result;
};

Timer* timer = nullptr;

void poll() {
  const pad::PortRecords ports = timer->replayer->padsAfter(static_cast<uint64_t>(frame));
  for (uint32_t port = 0; port < ports.size(); ++port) hostSetPad(port, ports[port].connected, ports[port].data);
}

// At the end of every frame: its time since the last, the GPU's time and
// the game thread's wait for it.
std::vector<uint64_t> check() {
  const Clock::time_point now = Clock::now();
  const uint64_t gpu = gpuBusyNanoseconds(), wait = gpuWaitNanoseconds();
  if (frame > 1 && static_cast<uint64_t>(frame) > timer->run->untimedFrames) {
    const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(now - timer->last).count();
    timer->result.timings.push_back({static_cast<uint64_t>(elapsed), gpu - timer->lastGpu, wait - timer->lastWait});
  }
  std::vector<uint64_t> events = sysutil::takePending();
  // The recording's own events, but not its closing quit: the run ends here.
  for (uint64_t event : timer->replayer->takeEventsAfter(static_cast<uint64_t>(frame))) {
    if (event != SYSUTIL_EXIT_GAME) events.push_back(event);
  }
  if (static_cast<uint64_t>(frame) > timer->frames) {
    shutdownprogram = 1;
    gpuFinish();  // the last frame drawn and shown
    if (timer->shown.pixels != nullptr) {
      timer->result.lastChecksum = host::frameChecksum(timer->shown);
      std::string error;
      const std::string& path = timer->run->lastFramePng;
      if (!path.empty() && !host::writePng(timer->shown, path, host::WriteMode::Replace, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
      }
    }
  }
  if (timer->run->afterFrame) timer->run->afterFrame();
  // The hook's own time is not the frame's.
  timer->last = Clock::now();
  timer->lastGpu = gpu;
  timer->lastWait = wait;
  return events;
}

}  // namespace

ReplayResult runReplay(const host::Recording& recording, const ReplayRun& run) {
  host::Replayer replayer(recording);
  Timer state;
  state.replayer = &replayer;
  state.run = &run;
  const uint64_t recorded = recording.endFrame > 1 ? recording.endFrame - 1 : 1;
  state.frames = run.frames == 0 || run.frames > recorded ? recorded : run.frames;
  timer = &state;

  gpuResetForTests();
  gpuSetThreads(run.gpuThreads);
  gpuSetPipelined(true);
  hostSetVideoMode(run.width, run.height);
  hostSetVideoOutputEnabled(true);
  hostSetFixedTime(recording.seed);
  for (uint32_t port = 0; port < MAX_PADS; ++port) hostSetPad(port, false, PadData{});
  pad::setPollHook(poll);
  sysutil::setCheckHook(check);
  video::addFrameObserver([](const video::Frame& shown, uint64_t number) {
    timer->shown = shown;
    if (timer->run->onPicture) timer->run->onPicture(shown, number);
  });
  consolemain(0, nullptr);
  gpuFinish();
  video::clearFrameObservers();
  pad::setPollHook(nullptr);
  sysutil::setCheckHook(nullptr);
  timer = nullptr;
  return std::move(state.result);
}

}  // namespace bench
