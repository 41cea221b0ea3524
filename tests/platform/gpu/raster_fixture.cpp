/*
 * Sets up guarded memory, places targets and textures in it, and turns them into command lists
 * that the renderer can run. Allocation comes first: makeTarget and makeTexture return offsets
 * into a TestMemory, baseState copies those into a DrawState, and ListBuilder stores states and
 * vertices that commands refer to by index. The offsets mean something only with the memory they
 * came from, so that same object must go to render. Canaries are checked after drawing.
 */
#include "raster_fixture.h"

#include <cstring>
#include <stdexcept>

namespace gpu {

// All bytes start as canaries, so allocate only has to clear what it hands out and the gaps are
// already in place.
TestMemory::TestMemory(size_t size) : bytes_(size, kCanary) {}

uint32_t TestMemory::allocate(size_t bytes) {
  // Leaves at least kFence bytes after the last allocation, then rounds up to a multiple of 64.
  // The first allocation starts at 319 & ~63 = 256; if it takes 100 bytes, the next starts at 675
  // & ~63 = 640.
  size_t begin = (used_ + kFence + 63) & ~size_t(63);
  // Room for the fence behind the block is required as well, so the ranges checked later stay
  // inside the buffer.
  if (begin + bytes + kFence > bytes_.size()) throw std::runtime_error("test memory exhausted");
  fences_.push_back({used_, begin});
  std::memset(bytes_.data() + begin, 0, bytes);
  used_ = begin + bytes;
  // The next allocation's front fence covers this range again, which does no harm as both expect
  // the same bytes.
  fences_.push_back({used_, used_ + kFence});
  return static_cast<uint32_t>(begin);
}

// Overwrites what the range held, so call it before anything is drawn there.
void TestMemory::fence(uint32_t offset, size_t bytes) {
  std::memset(bytes_.data() + offset, kCanary, bytes);
  fences_.push_back({offset, offset + bytes});
}

bool TestMemory::canariesIntact() const {
  for (const auto& [begin, end] : fences_) {
    for (size_t i = begin; i < end; ++i) {
      if (bytes_[i] != kCanary) return false;
    }
  }
  // The tail behind the last fence was never handed out and must be untouched too.
  for (size_t i = used_ + kFence; i < bytes_.size(); ++i) {
    if (bytes_[i] != kCanary) return false;
  }
  return true;
}

uint32_t TestTarget::color(TestMemory& memory, int x, int y) const {
  uint32_t word;
  // Copying bytes avoids reading the byte buffer through a pointer of another type.
  std::memcpy(&word, memory.at(colorOffset + y * colorPitch + 4 * x), sizeof word);
  return word;
}

uint16_t TestTarget::depth(TestMemory& memory, int x, int y) const {
  uint16_t value;
  std::memcpy(&value, memory.at(depthOffset + y * depthPitch + 2 * x), sizeof value);
  return value;
}

void TestTarget::fillColor(TestMemory& memory, uint32_t value) const {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) std::memcpy(memory.at(colorOffset + y * colorPitch + 4 * x), &value, 4);
  }
}

void TestTarget::fillDepth(TestMemory& memory, uint16_t value) const {
  for (int y = 0; y < height; ++y) {
    // Stops after width values: the other half of the row may hold canaries.
    for (int x = 0; x < width; ++x) std::memcpy(memory.at(depthOffset + y * depthPitch + 2 * x), &value, 2);
  }
}

TestTarget makeTarget(TestMemory& memory, int width, int height) {
  TestTarget target;
  target.width = width;
  target.height = height;
  target.colorPitch = target.depthPitch = 4 * width;
  target.colorOffset = memory.allocate(size_t(target.colorPitch) * height);
  // The depth rows use only 2 x width of their 4 x width bytes: the fence is
  // checked after the last row's used half.
  target.depthOffset = memory.allocate(size_t(target.depthPitch) * (height - 1) + 2 * width);
  // The last row is left out because its unused half was never allocated. At 150 x 90 the pitch is
  // 600, the buffer has 600 x 89 + 300 = 53700 bytes, and row 0 is fenced from byte 300 to 599.
  for (int y = 0; y + 1 < height; ++y) memory.fence(target.depthOffset + y * target.depthPitch + 2 * width, 2 * width);
  return target;
}

realityTexture makeTexture(TestMemory& memory, int width, int height,
                           const std::function<uint32_t(int x, int y)>& texel, bool linear) {
  uint32_t offset = memory.allocate(size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t word = texel(x, y);
      std::memcpy(memory.at(offset + (y * width + x) * 4), &word, 4);
    }
  }
  realityTexture record{};
  record.offset = offset;
  record.format = GPU_TEXTURE_A8R8G8B8 | GPU_TEXTURE_LINEAR_2D_LOCAL;
  record.wrap = GPU_TEXTURE_WRAP_REPEAT;
  record.enable = GPU_TEXTURE_ENABLE;
  record.swizzle = GPU_TEXTURE_SWIZZLE_IDENTITY;
  record.filter = linear ? GPU_TEXTURE_FILTER_LINEAR : GPU_TEXTURE_FILTER_NEAREST;
  record.width = static_cast<uint16_t>(width);
  record.height = static_cast<uint16_t>(height);
  record.stride = static_cast<uint32_t>(width * 4);
  return record;
}

// Blending and the depth test keep DrawState's defaults; tests that need them change the returned
// state before adding it.
DrawState baseState(const TestTarget& target, const realityTexture& texture) {
  DrawState state;
  state.target.colorOffset = target.colorOffset;
  state.target.colorPitch = target.colorPitch;
  state.target.depthOffset = target.depthOffset;
  state.target.depthPitch = target.depthPitch;
  state.target.format = REALITY_TARGET_FORMAT_COLOR_X8R8G8B8 | REALITY_TARGET_FORMAT_ZETA_Z16 |
                        REALITY_TARGET_FORMAT_TYPE_LINEAR;
  state.target.width = static_cast<uint16_t>(target.width);
  state.target.height = static_cast<uint16_t>(target.height);
  state.viewport.width = static_cast<uint16_t>(target.width);
  state.viewport.height = static_cast<uint16_t>(target.height);
  state.depth.clamp = true;
  state.texture.bound = true;
  state.texture.record = texture;
  state.program.vertexPassThrough = true;
  state.program.fragmentTexture = true;
  return state;
}

uint32_t ListBuilder::addState(const DrawState& state) {
  // Stores a copy, so a caller can alter its state and add it again as a second entry.
  list.states.push_back(state);
  return static_cast<uint32_t>(list.states.size() - 1);
}

void ListBuilder::clear(uint32_t state, uint32_t mask) {
  // The mask takes the place a draw uses for its primitive, and there are no vertices to refer to.
  list.commands.push_back({Command::Kind::Clear, state, mask, 0, 0});
}

void ListBuilder::draw(uint32_t state, uint32_t primitive, const std::vector<Vertex>& vertices) {
  // Must be read before the insert. After 40 triangles, a quad gets first 120 and count 4.
  uint32_t first = static_cast<uint32_t>(list.vertices.size());
  list.vertices.insert(list.vertices.end(), vertices.begin(), vertices.end());
  list.commands.push_back({Command::Kind::Draw, state, primitive, first, static_cast<uint32_t>(vertices.size())});
}

void ListBuilder::draw(uint32_t state, uint32_t primitive, std::initializer_list<Vertex> vertices) {
  draw(state, primitive, std::vector<Vertex>(vertices));
}

void ListBuilder::quad(uint32_t state, float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                       float z) {
  // The corners go around the outline, not row by row.
  draw(state, REALITY_QUADS,
       {{x0, y0, z, 1, u0, v0}, {x1, y0, z, 1, u1, v0}, {x1, y1, z, 1, u1, v1}, {x0, y1, z, 1, u0, v1}});
}

void render(const CommandList& list, TestMemory& memory, int threads) {
  // A new renderer for each call, so none of its own state carries over from an earlier list.
  Renderer renderer(threads);
  renderer.run(list, memory.view());
}

}  // namespace gpu
