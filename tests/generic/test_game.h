// A small game for driving the framework headless: its hooks call what the
// running test installs, and a script of pads and system events per frame
// stands in for the player and the system.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "console/pad.h"

namespace testgame {

struct Script {
  // Events delivered by the event check at the end of the given frame.
  std::map<int64_t, std::vector<uint64_t>> events;
  // Pad records per port that the poll of the given frame sees; ports not
  // listed keep what they had.
  std::map<int64_t, std::map<uint32_t, PadData>> pads;
  // Ports that disconnect at the given frame.
  std::map<int64_t, std::vector<uint32_t>> disconnects;
};

struct Hooks {
  std::function<void()> setup = [] {};
  std::function<void()> loop = [] {};
  // Runs at the start of every pad poll, before this frame's pads are read:
  // it sees the state the previous frame ended with.
  std::function<void()> poll = [] {};
  // Runs at the start of every event check, after the frame was presented.
  std::function<void()> check = [] {};
};

// Puts the framework and the console back to their power-on state.
void reset(uint16_t width = 1280, uint16_t height = 720);

// Installs the hooks and the script, then runs the framework's main; it
// returns when a hook sets shutdownprogram.
int run(Hooks hooks, Script script = {});

// Frames in which projectloop ran.
const std::vector<int64_t>& loopFrames();

// A record with the given buttons down and both sticks at rest.
PadData pressed(uint16_t buttons);

}  // namespace testgame
