// The command context: what the reality* calls record, split at each flip,
// waiting for the flush that hands it to the device.
#pragma once

#include <vector>

#include "gpu/command_list.h"

namespace gpu {

// Work recorded up to a flip (or up to the flush), then the flip itself.
struct Segment {
  CommandList list;
  int flipBuffer = -1;  // display buffer shown after the list ran; -1: none
};

}  // namespace gpu

struct gcmContextData {
  gpu::DrawState state;        // the state as the calls so far left it
  bool stateRecorded = false;  // state is the last entry of the open list's states
  std::vector<gpu::Segment> segments{1};
  uint32_t primitive = 0;      // open realityVertexBegin, 0 when none
  uint32_t firstVertex = 0;
  float u = 0, v = 0;          // texture coordinate for the next vertex

  gpu::CommandList& open() { return segments.back().list; }
};
