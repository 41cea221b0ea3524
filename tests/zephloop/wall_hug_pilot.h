// A scripted player for Zephloop that flies the route along the walls of
// one side: its line runs just beyond where the solid blocks stop the
// UFO's centre, along every wall of that side (round the outer corner of a
// turn, tight round the corner post of the inner side), so the UFO presses
// into each wall and slides along it. Flying both sides touches every wall
// of the track.
#pragma once

#include <cstddef>
#include <vector>

#include "console/pad.h"
#include "drawn_track.h"

namespace zephlooptest {

enum class HugSide { right, left };  // of the direction of the race

class WallHugPilot {
 public:
  // The line along the route from the start cell once round, and through
  // the start cell again; call after the race has been reset.
  explicit WallHugPilot(HugSide side);

  // Pad 0's record for the next step, from where the UFO is now.
  PadData steer();

  // Whether the UFO has come to the end of the line.
  bool done() const { return done_; }

 private:
  std::vector<FlatPoint> line_;
  size_t segment_ = 0;  // the segment the UFO is along; only ever moves on
  bool done_ = false;
};

}  // namespace zephlooptest
