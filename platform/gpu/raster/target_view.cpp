/*
 * Clips the draw region first, since its size decides how many bytes each buffer must have in
 * memory, then gives a pointer and pitch only to a buffer whose range fits.
 */
#include "gpu/raster/target_view.h"

#include <algorithm>

#include "gpu/raster/raster_limits.h"

namespace gpu {

ByteRange bufferBytes(uint64_t offset, uint64_t pitch, uint64_t rowBytes, uint64_t rows, size_t memorySize) {
  if (rows == 0 || rowBytes == 0 || pitch < rowBytes) return {};
  // The last row counts its pixels, not its full pitch: 3 rows of 40 bytes at pitch 256 from
  // offset 0 end at 552.
  uint64_t end = offset + (rows - 1) * pitch + rowBytes;
  if (end > memorySize) return {};
  return {offset, end};
}

TargetView resolveTarget(const DrawState& state, MemoryView memory) {
  const TargetState& target = state.target;
  TargetView view;
  view.width = std::min({int(state.viewport.width), int(target.width), kMaxRegion});
  view.height = std::min({int(state.viewport.height), int(target.height), kMaxRegion});
  // A fresh view drops the sizes just stored, leaving the region empty.
  if (view.width <= 0 || view.height <= 0 || memory.base == nullptr) return TargetView{};
  view.colorBytes = bufferBytes(target.colorOffset, target.colorPitch, uint64_t(view.width) * 4, view.height,
                                memory.size);
  view.depthBytes = bufferBytes(target.depthOffset, target.depthPitch, uint64_t(view.width) * 2, view.height,
                                memory.size);
  // Either buffer can stay null while the other and the region are set.
  if (!view.colorBytes.empty()) {
    view.color = memory.base + target.colorOffset;
    view.colorPitch = target.colorPitch;
  }
  if (!view.depthBytes.empty()) {
    view.depth = memory.base + target.depthOffset;
    view.depthPitch = target.depthPitch;
  }
  return view;
}

}  // namespace gpu
