// One flush's worth of recorded GPU work: clears and draws, each with an
// index into a table of resolved render states, and the vertices the draws
// sent. Flips are not in here: the device splits the stream at each flip.
#pragma once

#include <cstdint>
#include <vector>

#include "gpu/draw_state.h"

namespace gpu {

struct Vertex {
  float x, y, z, w;  // position as sent; the viewport turns it into pixels
  float u, v;        // texture coordinate set 0
};

struct Command {
  enum class Kind : uint8_t { Clear, Draw };
  Kind kind;
  uint32_t state;        // index into CommandList::states
  uint32_t primitive;    // Draw: REALITY_TRIANGLES or REALITY_QUADS; Clear: the mask
  uint32_t firstVertex;  // Draw: first vertex in CommandList::vertices
  uint32_t vertexCount;  // Draw: number of vertices sent between begin and end
};

struct CommandList {
  std::vector<DrawState> states;
  std::vector<Command> commands;
  std::vector<Vertex> vertices;

  void clear() {
    states.clear();
    commands.clear();
    vertices.clear();
  }
};

}  // namespace gpu
