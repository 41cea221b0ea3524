// The HUD: the four lines of the first frame exactly, the backward lap, the
// glyphs' size and step, and the aligned forms of Zephloop's text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "console/gpu_debug.h"
#include "game/drawhud.h"
#include "game/play.h"
#include "game/text.h"
#include "game_fixture.h"
#include "game_run.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "trace_quads.h"

namespace zephlooptest {
namespace {

using gametest::quadsIn;
using gametest::TracedQuad;

// Formats the lines from the race's state at the moment of the call, so a test steps play() first
// and reads the text after.
std::vector<std::string> hudText() {
  std::vector<std::string> lines;
  char temptext[256];
  for (int line = 0; line < hudlines; line++) {
    formathudline(line, temptext, sizeof temptext);
    lines.emplace_back(temptext);
  }
  return lines;
}

using HudTest = RaceTest;

TEST_F(HudTest, TheFirstFrameShowsTheStartOfTheRace) {
  // One step puts 0.016666668 on the clock, printed to six decimals as 0.016667; 3600 is the best
  // time a reset race starts with.
  play();
  const std::vector<std::string> expected = {
      "track position: 0/45",
      "laps completed: 0",
      "time:      0.016667 seconds",
      "best time: 3600.000000 seconds",
  };
  EXPECT_EQ(hudText(), expected);
}

TEST_F(HudTest, ABackwardCrossingShowsMinusOneLap) {
  // One step takes z from 0.48 to about 0.51, past the cell edge at 0.5, into (0, 1) at position
  // 45. The clock then takes over the best time, still 3600.
  placeUfo(0.0f, 0.48f, 0.0f, 0.03f);
  play();
  const std::vector<std::string> lines = hudText();
  EXPECT_EQ(lines[0], "track position: 45/45");
  EXPECT_EQ(lines[1], "laps completed: -1");
  EXPECT_EQ(lines[2], "time:      3600.000000 seconds");
}

// What drawing calls send, traced at the end of a frame of the real game
// (the GPU's context and the font texture ready).
std::vector<TracedQuad> quadsOf(const std::function<void()>& draw) {
  std::vector<TracedQuad> quads;
  RunScript script;
  script.afterFrame = [&](int64_t, const std::vector<GpuTraceCall>&) {
    gpuTraceEnable(true);
    // Empties the trace first, so that only what draw() sends is counted.
    gpuTraceTake();
    draw();
    // Each frame's check overwrites the quads, so a longer run would return those of its last
    // frame.
    quads = quadsIn(gpuTraceTake());
    gpuTraceEnable(false);
  };
  runZephloop(script);
  return quads;
}

TEST(HudText, GlyphsAre16By22AndStep10Point4) {
  const std::vector<TracedQuad> quads = quadsOf([] {
    set2dcamera(0, 500, 0, 500 * screena);
    drawtext(25, 25, "ab", 1.0f);
  });
  ASSERT_EQ(quads.size(), 2u);
  // The second glyph starts one step on, at 25 + 10.4.
  const float xs[2] = {25.0f, 35.4f};
  for (int g = 0; g < 2; g++) {
    EXPECT_FLOAT_EQ(quads[g].x[0], xs[g]) << g;
    EXPECT_FLOAT_EQ(quads[g].x[1] - quads[g].x[0], 16.0f) << g;
    EXPECT_FLOAT_EQ(quads[g].y[0], 47.0f) << g;
    EXPECT_FLOAT_EQ(quads[g].y[2], 25.0f) << g;
  }
  // Glyph a (code 97) is cell 65: row 2, column 1 of the 16 x 32 cells, 5 rows cut off.
  EXPECT_FLOAT_EQ(quads[0].u[0], 16.0f / 512);
  // Cell row 2 starts at texel row 64, and its rows 5 to 27 give the 22 of the glyph's height.
  // Corner 0 has the larger v as well as the larger y.
  EXPECT_FLOAT_EQ(quads[0].v[0], (64.0f + 27.0f) / 128);
  EXPECT_FLOAT_EQ(quads[0].v[2], (64.0f + 5.0f) / 128);
}

TEST(HudText, TheAlignedFormsMoveTheStart) {
  struct Case {
    const char* name;
    void (*draw)(float, float, const char*, float);
    float firstX;
  };
  // Three glyphs step 31.2 in all, so the right-aligned text starts at 100 - 31.2 = 68.8. The
  // centred one starts 18.2 to the left: half of 31.2 plus a quarter step, 2.6.
  const Case cases[] = {
      {"left", drawtext, 100.0f},
      {"right-aligned", drawtextrightaligned, 68.8f},
      {"centred", drawtextcenteraligned, 81.8f},
  };
  for (const Case& c : cases) {
    const std::vector<TracedQuad> quads = quadsOf([&] {
      set2dcamera(0, 500, 0, 500 * screena);
      c.draw(100, 25, "abc", 1.0f);
    });
    ASSERT_EQ(quads.size(), 3u) << c.name;
    EXPECT_NEAR(quads[0].x[0], c.firstX, 1e-4f) << c.name;
  }
}

TEST(HudText, SpacesAreDrawnAndStrayBytesOnlyMoveThePen) {
  const std::vector<TracedQuad> quads = quadsOf([] {
    set2dcamera(0, 500, 0, 500 * screena);
    // Of these five bytes \x01 and \xc3 give no quad but take a step each, so z starts after four
    // steps, at 41.6.
    drawtext(0, 0, "a \x01\xc3z", 1.0f);
    // The two empty strings must add no quad to the three counted below.
    drawtext(0, 0, "", 1.0f);
    drawtextcenteraligned(0, 0, "", 1.0f);
  });
  ASSERT_EQ(quads.size(), 3u) << "a, the space and z";
  EXPECT_NEAR(quads[1].x[0], 10.4f, 1e-4f);
  EXPECT_NEAR(quads[2].x[0], 4 * 10.4f, 1e-4f);
}

}  // namespace
}  // namespace zephlooptest
