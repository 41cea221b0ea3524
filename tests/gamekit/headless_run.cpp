/*
 * Drives the framework's main from two hooks: poll supplies the pad before each frame's input is
 * read, and check reports the presented frame and asks for the stop. State left by an earlier run
 * in the same process is cleared first, since console and framework keep theirs in globals.
 */
#include "headless_run.h"

#include <cstring>

#include "console/entry.h"
#include "console/host.h"
#include "generic/dashboard/dashps3.h"
#include "generic/generic.h"
#include "generic/input.h"
#include "pad/pad_ports.h"
#include "sysutil/event_hooks.h"

namespace gametest {
namespace {

// The hooks are plain functions without captures, so they reach the script through this pointer;
// it is set only for the duration of a run.
const RunScript* running = nullptr;

// Feeds this frame's pad record just before the framework polls.
void poll() {
  const PadData data = running->pad ? running->pad(frame) : hostPadAtRest();
  hostSetPad(0, true, data);
}

// Runs after the frame was presented: report it, and stop after the last.
std::vector<uint64_t> check() {
  if (running->afterFrame) {
    // Taking the trace empties it, so each frame gets only its own calls.
    const std::vector<GpuTraceCall> calls = running->trace ? gpuTraceTake() : std::vector<GpuTraceCall>{};
    running->afterFrame(frame, calls);
  }
  if (frame >= running->frames) shutdownprogram = 1;
  return sysutil::takePending();
}

void resetConsole(const RunScript& script) {
  gpuResetForTests();
  sysutil::takePending();
  video::clearFrameObservers();
  hostSetVideoMode(script.width, script.height);
  hostSetVideoOutputEnabled(true);
  hostSetFixedTime(script.clock);
  for (uint32_t port = 0; port < MAX_PADS; ++port) hostSetPad(port, false, PadData{});
}

void resetFramework() {
  shutdownprogram = 0;
  xmbup = 0;
  currentBuffer = 0;
  frame = 0;
  dashon = 0;
  dashonpercent = 0.0f;
  std::memset(paddata, 0, sizeof paddata);
  std::memset(&padinfo, 0, sizeof padinfo);
}

}  // namespace

void runUnderFramework(const RunScript& script, void (*resetGame)()) {
  resetConsole(script);
  resetFramework();
  if (resetGame) resetGame();
  // Must follow resetConsole, which clears the observers.
  if (script.onPicture) video::addFrameObserver(script.onPicture);
  running = &script;
  pad::setPollHook(poll);
  sysutil::setCheckHook(check);
  if (script.trace) {
    gpuTraceEnable(true);
    // Drops calls recorded before the run, which would otherwise count towards frame 1.
    gpuTraceTake();
  }
  consolemain(0, nullptr);
  gpuTraceEnable(false);
  gpuTraceTake();
  pad::setPollHook(nullptr);
  sysutil::setCheckHook(nullptr);
  video::clearFrameObservers();
  running = nullptr;
}

}  // namespace gametest
