// What a frame of Coilrun sends to the GPU and what comes out: the camera,
// the draws back to front, the score line from both glyph sets, and the
// picture at 1280 x 720.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/text.h"
#include "game/textures.h"
#include "game_run.h"
#include "generic/dashboard/dashps3.h"
#include "generic/genericsettings.h"
#include "projectsetup.h"
#include "trace_quads.h"

namespace coilruntest {
namespace {

using gametest::quadsIn;
using gametest::TracedQuad;

// A quad drawn not centred at (x, y) with the given size.
void expectCornerQuad(const TracedQuad& q, float x, float y, float w, float h, const float* coords) {
  const float xs[4] = {x, x + w, x + w, x};
  const float ys[4] = {y + h, y + h, y, y};
  for (int i = 0; i < 4; i++) {
    EXPECT_FLOAT_EQ(q.x[i], xs[i]) << "corner " << i;
    EXPECT_FLOAT_EQ(q.y[i], ys[i]) << "corner " << i;
    EXPECT_FLOAT_EQ(q.u[i], coords[2 * i]) << "corner " << i;
    EXPECT_FLOAT_EQ(q.v[i], coords[2 * i + 1]) << "corner " << i;
  }
}

void expectCentredQuad(const TracedQuad& q, float x, float y, float size, const float* coords) {
  expectCornerQuad(q, x - size / 2, y - size / 2, size, size, coords);
}

struct FrameRecord {
  std::vector<GpuTraceCall> calls;
  float posx[snakemaxlength], posz[snakemaxlength];
  int32_t length;
  float foodx, foodz;
  int32_t score;
};

// Runs frames until the last one and keeps what it sent and the state it left.
FrameRecord runAndRecord(int64_t frames, std::function<PadData(int64_t)> pad = nullptr) {
  FrameRecord record{};
  RunScript script;
  script.frames = frames;
  script.trace = true;
  script.pad = std::move(pad);
  script.afterFrame = [&](int64_t frame, const std::vector<GpuTraceCall>& calls) {
    if (frame != frames) return;
    record.calls = calls;
    std::memcpy(record.posx, posx, sizeof posx);
    std::memcpy(record.posz, posz, sizeof posz);
    record.length = length;
    record.foodx = foodx;
    record.foodz = foodz;
    record.score = score;
  };
  runCoilrun(script);
  return record;
}

TEST(CoilrunSetup, NamesTheGameAndLoadsItsTextureAndFont) {
  RunScript script;
  runCoilrun(script);
  EXPECT_STREQ(dash_bars_gamename, "Coilrun");
  EXPECT_FLOAT_EQ(dash_bars_gameversion, 0.1f);
  EXPECT_EQ(worldtexture_image.width, 1024u);
  EXPECT_EQ(worldtexture_image.height, 1024u);
  EXPECT_EQ(textxsize, 62.0f);
  EXPECT_EQ(textysize, 62.0f);
}

TEST(CoilrunDrawing, CameraCentresAn850UnitHighView) {
  const FrameRecord record = runAndRecord(1);
  std::vector<GpuTraceCall> scales, offsets;
  for (const GpuTraceCall& call : record.calls) {
    if (call.name == "realityViewportScale") scales.push_back(call);
    if (call.name == "realityViewportTranslate") offsets.push_back(call);
  }
  ASSERT_FALSE(scales.empty());
  ASSERT_FALSE(offsets.empty());
  const float unit = 720.0f / 850.0f;  // pixels per unit, both ways
  EXPECT_FLOAT_EQ(static_cast<float>(scales.back().args[0]), unit);
  EXPECT_FLOAT_EQ(static_cast<float>(scales.back().args[1]), unit);
  EXPECT_FLOAT_EQ(static_cast<float>(offsets.back().args[0]), 640.0f);  // origin at the centre
  EXPECT_FLOAT_EQ(static_cast<float>(offsets.back().args[1]), 360.0f);
}

TEST(CoilrunDrawing, DrawsBackgroundFieldFoodSnakeThenTheScore) {
  // Steer down for a while so that the snake has eaten nothing but laid a
  // bent trail; then the frame's draws are checked against the state.
  const FrameRecord r = runAndRecord(40, [](int64_t frame) {
    PadData data{};
    data.ANA_L_H = data.ANA_R_H = data.ANA_R_V = 128;
    data.ANA_L_V = frame < 20 ? 128 : 255;
    return data;
  });
  const std::vector<TracedQuad> quads = quadsIn(r.calls);
  const std::string scoreLine = "Score " + std::to_string(r.score);
  const size_t glyphs = 2 * scoreLine.size();
  ASSERT_EQ(quads.size(), 2 + 1 + static_cast<size_t>(r.length) + glyphs);
  const float a = 1280.0f / 720.0f;
  expectCornerQuad(quads[0], -425 * a, -425, 850 * a, 850, blacktexturecoords);
  expectCornerQuad(quads[1], -400, -400, 800, 800, greytexturecoords);
  expectCentredQuad(quads[2], r.foodx, r.foodz, 20, whitetexturecoords);
  for (int32_t s = 0; s < r.length; s++) {
    SCOPED_TRACE("segment " + std::to_string(s));
    expectCentredQuad(quads[3 + s], r.posx[s], r.posz[s], 20, greentexturecoords);
  }
  // The whole line from set 0, then the whole line again from set 1.
  const size_t first = 3 + r.length;
  for (int set = 0; set < 2; set++) {
    float pen = -400;
    for (size_t c = 0; c < scoreLine.size(); c++) {
      SCOPED_TRACE("set " + std::to_string(set) + " glyph " + std::to_string(c));
      expectCornerQuad(quads[first + set * scoreLine.size() + c], pen, -400, 62, 62,
                       fonttexturecoords[set][static_cast<unsigned char>(scoreLine[c]) - 32]);
      pen = pen + 0.45f * 62.0f;
    }
  }
}

TEST(CoilrunDrawing, GrownSnakeDrawsEveryCountedSegmentOldestLast) {
  // Straight ahead the snake eats the first food in frame 61.
  const FrameRecord r = runAndRecord(62);
  ASSERT_EQ(r.length, 6);
  ASSERT_EQ(r.score, 5);
  const std::vector<TracedQuad> quads = quadsIn(r.calls);
  ASSERT_GE(quads.size(), 3u + 6u);
  for (int32_t s = 0; s < 6; s++) {
    SCOPED_TRACE("segment " + std::to_string(s));
    expectCentredQuad(quads[3 + s], r.posx[s], r.posz[s], 20, greentexturecoords);
  }
}

}  // namespace
}  // namespace coilruntest
