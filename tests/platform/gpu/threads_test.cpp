// The output is a pure function of the command list: the same on 1, 2 and 3
// threads, and the same as the one-pixel-at-a-time reference renderer.
#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "raster_fixture.h"
#include "reference_renderer.h"

namespace gpu {
namespace {

// A busy scene: many states, textures of every kind, triangles and quads
// of every size (some far off screen), clears in between.
struct BusyScene {
  // Members are initialised in this order, so memory must stay ahead of target, whose initialiser
  // allocates from it.
  TestMemory memory{16u << 20};
  TestTarget target = makeTarget(memory, 301, 203);
  std::vector<realityTexture> textures;
  ListBuilder builder;
  std::mt19937 random;

  // A seed fixes the whole scene, because each choice draws from the one generator in a set order.
  // The textures are filled in the body, once random is seeded, and a braced list evaluates its
  // elements left to right.
  explicit BusyScene(unsigned seed) : random(seed) {
    auto texel = [this](int, int) { return uint32_t(random()); };
    textures = {makeTexture(memory, 64, 64, texel, true), makeTexture(memory, 32, 16, texel, false),
                makeTexture(memory, 7, 5, texel, true), makeTexture(memory, 3, 9, texel, false)};
    for (int command = 0; command < 120; ++command) addCommand();
  }

  // Reaches a fifth of the range past either end: for the width of 301, from -60.2 to 361.2.
  float coordinate(float range) { return std::uniform_real_distribution<float>(-0.2f * range, 1.2f * range)(random); }

  DrawState randomState() {
    DrawState state = baseState(target, textures[random() % textures.size()]);
    switch (random() % 3) {
      case 0: break;  // blending off
      case 1:
        state.blend.enable = true;
        state.blend.sourceColor = state.blend.sourceAlpha = GPU_SRC_ALPHA;
        state.blend.destinationColor = GPU_ONE_MINUS_SRC_ALPHA;
        state.blend.destinationAlpha = GPU_ZERO;
        break;
      default:
        randomBlend(random, &state.blend);
    }
    state.depth.testEnable = random() % 4 != 0;
    // Picks one of eight compare functions, which relies on their constants being consecutive from
    // GPU_NEVER.
    state.depth.function = GPU_NEVER + random() % 8;
    state.depth.writeEnable = random() % 3 != 0;
    state.depth.clamp = random() % 2;
    state.clearColor = random();
    state.clearDepth = random();
    // One state in eight gets a viewport 50 to 249 wide, narrower than the 301 of the target.
    if (random() % 8 == 0) state.viewport.width = uint16_t(50 + random() % 200);
    return state;
  }

  // Depth runs from -0.3 to 1.3, past both ends of 0 to 1, so that the random clamp setting makes
  // a difference.
  Vertex vertex(float cx, float cy, float size) {
    std::uniform_real_distribution<float> spread(-size, size), unit(-0.3f, 1.3f), uv(-2.0f, 3.0f);
    return {cx + spread(random), cy + spread(random), unit(random), 1, uv(random), uv(random)};
  }

  void addCommand() {
    uint32_t state = builder.addState(randomState());
    if (random() % 15 == 0) {
      builder.clear(state, random() & 0xf3);
      return;
    }
    std::vector<Vertex> vertices;
    bool quads = random() % 3 == 0;
    int count = 1 + random() % 40;
    // One command in ten has huge primitives; the rest split evenly between tiny and medium ones.
    float size = random() % 10 == 0 ? 2000.0f : random() % 2 ? 4.0f : 60.0f;
    for (int i = 0; i < count; ++i) {
      // The corners of a primitive share one centre, so size, and not the spread over the target,
      // sets how large it gets.
      float cx = coordinate(float(target.width)), cy = coordinate(float(target.height));
      for (int k = 0; k < (quads ? 4 : 3); ++k) vertices.push_back(vertex(cx, cy, size));
    }
    builder.draw(state, quads ? REALITY_QUADS : REALITY_TRIANGLES, vertices);
  }
};

// Copies the whole memory, so depth and texture bytes are compared along with colour.
std::vector<uint8_t> snapshot(TestMemory& memory) { return {memory.at(0), memory.at(0) + memory.size()}; }

void restore(TestMemory& memory, const std::vector<uint8_t>& bytes) { std::copy(bytes.begin(), bytes.end(), memory.at(0)); }

TEST(Threads, BusySceneIsBitIdenticalOnAnyThreadCount) {
  for (unsigned seed : {1u, 2u, 3u}) {
    BusyScene scene(seed);
    std::vector<uint8_t> start = snapshot(scene.memory);
    referenceRender(scene.builder.list, scene.memory.view());
    std::vector<uint8_t> expected = snapshot(scene.memory);
    ASSERT_TRUE(scene.memory.canariesIntact());
    for (int threads : {1, 2, 3}) {
      // Rendering blends with and depth-tests against what is already there, so each run has to
      // start from the same bytes as the reference did.
      restore(scene.memory, start);
      render(scene.builder.list, scene.memory, threads);
      EXPECT_TRUE(snapshot(scene.memory) == expected) << "seed " << seed << ", " << threads << " threads";
    }
  }
}

// The first scene is there to leave state behind in the renderer; only the second is compared, so
// anything carried over would show.
TEST(Threads, RendererIsReusable) {
  BusyScene first(11), second(12);
  Renderer renderer(2);
  std::vector<uint8_t> start = snapshot(second.memory);
  referenceRender(second.builder.list, second.memory.view());
  std::vector<uint8_t> expected = snapshot(second.memory);
  restore(second.memory, start);
  renderer.run(first.builder.list, first.memory.view());
  renderer.run(second.builder.list, second.memory.view());
  EXPECT_TRUE(snapshot(second.memory) == expected);
}

// Two targets in one list, and a draw that samples the target it draws to:
// segments run in order, the feedback one on one thread.
TEST(Threads, TargetChangesAndFeedbackAreDeterministic) {
  TestMemory memory(4u << 20);
  TestTarget a = makeTarget(memory, 130, 70), b = makeTarget(memory, 90, 100);
  std::mt19937 random(5);
  realityTexture noise = makeTexture(memory, 16, 16, [&](int, int) { return uint32_t(random()); });
  // A texture that is the colour buffer of target a.
  realityTexture feedback = noise;
  // The 128 x 64 texture fits inside the 130 x 70 target, and taking the target's pitch as stride
  // makes texel and pixel rows line up.
  feedback.offset = a.colorOffset;
  feedback.width = 128;
  feedback.height = 64;
  feedback.stride = a.colorPitch;
  ListBuilder builder;
  DrawState toA = baseState(a, noise), toB = baseState(b, feedback), toAFromA = baseState(a, feedback);
  toA.clearColor = 0xff204060u;
  uint32_t sa = builder.addState(toA), sb = builder.addState(toB), saa = builder.addState(toAFromA);
  builder.clear(sa, 0xf3);
  builder.quad(sa, 3, 3, 120, 60, 0, 0, 3, 2);
  // Samples target a while drawing to b, so the clear and quad on a must be finished first.
  builder.quad(sb, 0, 0, 90, 100, 0.1f, 0.2f, 1.1f, 0.9f);
  builder.quad(saa, 10, 5, 125, 66, 0.3f, 0.1f, 1.5f, 1.2f);
  builder.quad(sa, 0, 0, 130, 70, 0, 0, 1, 1);
  std::vector<uint8_t> start = snapshot(memory);
  std::vector<uint8_t> first;
  for (int threads : {1, 2, 3}) {
    restore(memory, start);
    render(builder.list, memory, threads);
    // The single-thread run comes first and sets the expected bytes, so its own comparison always
    // holds; the runs on 2 and 3 threads are the real check.
    if (first.empty()) first = snapshot(memory);
    EXPECT_TRUE(snapshot(memory) == first) << threads << " threads";
  }
  EXPECT_TRUE(memory.canariesIntact());
}

}  // namespace
}  // namespace gpu
