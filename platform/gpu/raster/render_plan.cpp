/*
 * Walks the commands in order and closes the open segment when one writes to a different target
 * from the last writing command. Meanwhile SegmentBuilder gathers the largest target size and the
 * bytes written and sampled, from which finish() derives the tile grid and the serial flag. The
 * draw contexts must be resolved beforehand, since primitive counts and targets come from them.
 * The output holds at least one segment, even for an empty list.
 */
#include "gpu/raster/render_plan.h"

#include <algorithm>

#include "gpu/raster/primitive_assembly.h"

namespace gpu {

namespace {

const DrawContext* contextOf(const Command& command, const std::vector<DrawContext>& draws) {
  return command.state < draws.size() ? &draws[command.state] : nullptr;
}

// The result also spans any gap between the two ranges, so an overlap test against it may force a
// serial segment needlessly but does not miss a real overlap.
ByteRange unite(const ByteRange& a, const ByteRange& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.begin, b.begin), std::max(a.end, b.end)};
}

// What the open segment writes and reads, gathered command by command.
struct SegmentBuilder {
  const TargetView* target = nullptr;  // set by the first command that writes
  int width = 0, height = 0;
  ByteRange color, depth;
  std::vector<ByteRange> textures;

  void add(const Command& command, const DrawContext& draw) {
    target = &draw.target;
    width = std::max(width, draw.target.width);
    height = std::max(height, draw.target.height);
    color = unite(color, draw.target.colorBytes);
    depth = unite(depth, draw.target.depthBytes);
    if (command.kind == Command::Kind::Draw) textures.push_back(draw.textureBytes);
  }

  void finish(size_t end, RenderSegment* segment) const {
    segment->endCommand = end;
    // Rounds up so that a partial tile counts: a width of 130 gives (130 + 63) / 64 = 3 columns.
    // Without a writing command the grid is 0 by 0.
    segment->grid = {(width + kTileSize - 1) / kTileSize, (height + kTileSize - 1) / kTileSize};
    segment->serial = color.overlaps(depth);
    for (const ByteRange& texture : textures) {
      if (texture.overlaps(color) || texture.overlaps(depth)) segment->serial = true;
    }
  }
};

}  // namespace

uint32_t commandPrimitives(const CommandList& list, const Command& command, const std::vector<DrawContext>& draws) {
  const DrawContext* draw = contextOf(command, draws);
  if (draw == nullptr) return 0;
  if (command.kind == Command::Kind::Clear) return draw->clearable(command.primitive) ? 1 : 0;
  return draw->drawable ? primitiveCount(command, list.vertices.size()) : 0;
}

void planSegments(const CommandList& list, const std::vector<DrawContext>& draws, std::vector<RenderSegment>* out) {
  out->assign(1, RenderSegment{});
  out->back().firstPrimitive.push_back(0);
  SegmentBuilder builder;
  for (size_t i = 0; i < list.commands.size(); ++i) {
    const Command& command = list.commands[i];
    uint32_t primitives = commandPrimitives(list, command, draws);
    if (primitives > 0) {
      // A nonzero count means that contextOf() found the state in range, so this index is valid.
      const DrawContext& draw = draws[command.state];
      if (builder.target != nullptr && !builder.target->sameMemory(draw.target)) {
        // A new target: the segment so far runs first.
        builder.finish(i, &out->back());
        builder = SegmentBuilder{};
        out->push_back({});
        out->back().firstCommand = i;
        out->back().firstPrimitive.push_back(0);
      }
      builder.add(command, draw);
    }
    RenderSegment& segment = out->back();
    // Commands that write nothing get an entry too, which keeps entry k in step with command
    // firstCommand + k: counts of 1, 0 and 200 give 0, 1, 1, 201.
    segment.firstPrimitive.push_back(segment.firstPrimitive.back() + primitives);
  }
  builder.finish(list.commands.size(), &out->back());
}

}  // namespace gpu
