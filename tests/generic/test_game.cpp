/*
 * Runs the framework's main with callbacks and a per-frame script supplied by a test. run stores
 * both in namespace-level variables, registers pollScript and checkScript while consolemain
 * executes, and projectsetup and projectloop forward to the same stored hooks. The script lookups
 * and the record of looped frames use the global frame as their key. run does not clear
 * framesLooped, so reset belongs before it.
 */
#include "test_game.h"

#include <cstring>

#include "console/entry.h"
#include "console/gpu_debug.h"
#include "console/host.h"
#include "generic/dashboard/dashps3.h"
#include "generic/generic.h"
#include "generic/input.h"
#include "pad/pad_ports.h"
#include "sysutil/event_hooks.h"

namespace testgame {
namespace {

Hooks hooks;
Script script;
std::vector<int64_t> framesLooped;

void pollScript() {
  hooks.poll();
  // The poll runs right after clearscreen counted this frame.
  if (auto it = script.pads.find(frame); it != script.pads.end()) {
    for (const auto& [port, data] : it->second) hostSetPad(port, true, data);
  }
  // Disconnects come after the pad records, so a port listed in both for one frame ends up
  // disconnected.
  if (auto it = script.disconnects.find(frame); it != script.disconnects.end()) {
    for (uint32_t port : it->second) hostSetPad(port, false, PadData{});
  }
}

std::vector<uint64_t> checkScript() {
  hooks.check();
  std::vector<uint64_t> events = sysutil::takePending();
  if (auto it = script.events.find(frame); it != script.events.end()) {
    events.insert(events.end(), it->second.begin(), it->second.end());
  }
  return events;
}

void resetButtons() {
  for (int32_t* state : {BTN_LEFT, BTN_DOWN, BTN_RIGHT, BTN_UP, BTN_START, BTN_R3, BTN_L3, BTN_SELECT,
                         BTN_SQUARE, BTN_CROSS, BTN_CIRCLE, BTN_TRIANGLE, BTN_R1, BTN_L1, BTN_R2, BTN_L2}) {
    // The pointer no longer carries the array's size, so the four ints are spelled out.
    std::memset(state, 0, 4 * sizeof(int32_t));
  }
  std::memset(paddata, 0, sizeof paddata);
  std::memset(&padinfo, 0, sizeof padinfo);
}

}  // namespace

void reset(uint16_t width, uint16_t height) {
  gpuResetForTests();
  // The returned events are dropped so that leftovers do not reach the next run's first check.
  sysutil::takePending();
  hostSetVideoMode(width, height);
  hostSetVideoOutputEnabled(true);
  hostSetFixedTime(1234);
  for (uint32_t port = 0; port < MAX_PADS; ++port) hostSetPad(port, false, PadData{});
  shutdownprogram = 0;
  xmbup = 0;
  currentBuffer = 0;
  frame = 0;
  dashon = 0;
  dashonpercent = 0.0f;
  resetButtons();
  framesLooped.clear();
}

int run(Hooks newHooks, Script newScript) {
  hooks = std::move(newHooks);
  script = std::move(newScript);
  pad::setPollHook(pollScript);
  sysutil::setCheckHook(checkScript);
  int status = consolemain(0, nullptr);
  pad::setPollHook(nullptr);
  sysutil::setCheckHook(nullptr);
  return status;
}

const std::vector<int64_t>& loopFrames() { return framesLooped; }

PadData pressed(uint16_t buttons) {
  PadData data = hostPadAtRest();
  data.buttons = buttons;
  return data;
}

}  // namespace testgame

void projectsetup() { testgame::hooks.setup(); }

void projectloop() {
  // Recorded before the hook runs, so a hook reading loopFrames finds its own frame last.
  testgame::framesLooped.push_back(frame);
  testgame::hooks.loop();
}
