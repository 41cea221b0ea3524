// What a frame of Quillmere sends to the GPU: the fixed projection, one
// quad per sprite in the documented order back to front, and the sprite,
// bubble and text drawers' geometry through the camera.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script.h"
#include "game/sprite.h"
#include "game/text.h"
#include "game/textbubble.h"
#include "game/textures.h"
#include "game_run.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "generic/glhProjectf.h"
#include "projectsetup.h"
#include "trace_quads.h"

namespace quillmeretest {
namespace {

using gametest::drawsIn;
using gametest::TracedDraws;
using gametest::TracedQuad;

// Glyphs a string draws: every byte from 33 to 127.
size_t glyphsIn(const char* text) {
  size_t n = 0;
  for (const char* c = text; *c; c++) {
    const unsigned b = static_cast<unsigned char>(*c);
    if (b >= 33 && b <= 127) n++;
  }
  return n;
}

void expectCoords(const TracedQuad& q, const float* coords, const std::string& what) {
  for (int i = 0; i < 4; i++) {
    ASSERT_EQ(q.u[i], coords[2 * i]) << what << " corner " << i;
    ASSERT_EQ(q.v[i], coords[2 * i + 1]) << what << " corner " << i;
  }
}

// The texture quads of a whole frame, in drawing order.
std::vector<const float*> expectedFrameCoords() {
  std::vector<const float*> coords;
  auto bubble = [&](int c) {
    const int tiles[9][2] = {{0, 0}, {1, 0}, {3, 0}, {0, 1}, {1, 1}, {3, 1}, {0, 2}, {1, 2}, {3, 2}};
    for (const auto& t : tiles) coords.push_back(textbubbletexturecoords[c][t[0]][t[1]]);
  };
  auto text = [&](const char* s) {
    for (const char* c = s; *c; c++) {
      const unsigned b = static_cast<unsigned char>(*c);
      if (b >= 33 && b <= 127) coords.push_back(fonttexturecoords[b - 32]);
    }
  };
  bubble(0);
  text("SCORE: 0");
  for (const scriptline& line : scriptlines) {
    bubble(line.style);
    text(line.text);
  }
  coords.push_back(logotexturecoords);
  coords.push_back(episodetexturecoords);
  for (int i = 0; i < framedplaces; i++) coords.push_back(framedtexturecoords[framedimagestohang[i]]);
  coords.push_back(zorbingtexturecoords);
  coords.push_back(bananatexturecoords);
  for (int i = 0; i < bunnycount; i++) coords.push_back(bunnytexturecoords);
  return coords;
}

TEST(QuillmereFrame, DrawsEverySpriteAsItsOwnQuadBackToFront) {
  // A second after the start, when the camera has backed off to its
  // follow distance: in the first frames it stands so close that the
  // nearest sprites cross the projection's near plane and are cut there.
  RunScript script;
  script.frames = 60;
  script.trace = true;
  std::vector<GpuTraceCall> calls;
  script.afterFrame = [&](int64_t frame, const std::vector<GpuTraceCall>& c) {
    if (frame == 60) calls = c;
  };
  runQuillmere(script);
  const TracedDraws draws = drawsIn(calls);
  const std::vector<const float*> expected = expectedFrameCoords();
  size_t glyphs = glyphsIn("SCORE: 0");
  for (const scriptline& line : scriptlines) glyphs += glyphsIn(line.text);
  EXPECT_EQ(expected.size(), 9 + 59 * 9 + glyphs + 2 + 110 + 1 + 1 + 50);
  // Nothing is culled or dropped: every sprite is one begin/end pair of four vertices.
  ASSERT_EQ(static_cast<size_t>(draws.pairs), expected.size());
  ASSERT_EQ(draws.quads.size(), expected.size());
  for (size_t i = 0; i < expected.size(); i++) expectCoords(draws.quads[i], expected[i], "quad " + std::to_string(i));
  EXPECT_GT(draws.quads.size(), 2000u);
}

TEST(QuillmereFrame, UsesTheFixedProjectionWithBlendingOn) {
  RunScript script;
  script.trace = true;
  std::vector<GpuTraceCall> calls;
  std::vector<float> projection;
  script.afterFrame = [&](int64_t, const std::vector<GpuTraceCall>& c) {
    calls = c;
    projection.assign(camprojectionmatrix, camprojectionmatrix + 16);
  };
  runQuillmere(script);
  EXPECT_EQ(projection, (std::vector<float>{1.29904f, 0, 0, 0, 0, 1.73205f, 0, 0, 0, 0, -1.002f, -1.0f, 0, 0,
                                            -2.002f, 0}));
  bool blending = false, textured = false;
  for (const GpuTraceCall& call : calls) {
    if (call.name == "realityVertexBegin") break;
    if (call.name == "realityBlendEnable") blending = call.args[0] != 0;
    if (call.name == "realitySetTexture") textured = true;
  }
  EXPECT_TRUE(blending);
  EXPECT_TRUE(textured);
}

// The camera a frame drew with: both matrices.
struct Camera {
  float modelview[16];
  float projection[16];
};

Camera currentCamera() {
  Camera camera;
  std::memcpy(camera.modelview, cammodelviewmatrix, sizeof camera.modelview);
  std::memcpy(camera.projection, camprojectionmatrix, sizeof camera.projection);
  return camera;
}

// Window position of the scene point (x, y) in a layer d further from the
// camera (negative: nearer), as translatecam(0, 0, d) places it.
void project(const Camera& camera, float x, float y, float d, float* window) {
  float shift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, d, 1};
  float moved[16];
  for (int i = 0; i < 4; i++)
    for (int j = 0; j < 4; j++) {
      float sum = 0;
      for (int k = 0; k < 4; k++) sum += shift[4 * i + k] * camera.modelview[4 * k + j];
      moved[4 * i + j] = sum;
    }
  int32_t viewport[4] = {0, 0, 1280, 720};
  float projection[16];
  std::memcpy(projection, camera.projection, sizeof projection);
  ASSERT_EQ(glhProjectf(x, y, 0, moved, projection, viewport, window), 1);
}

// The quad's corners must be the scene corners given (texture-quad order),
// in the layer at depth d.
void expectCorners(const Camera& camera, const TracedQuad& q, const float (&corners)[4][2], float d,
                   const std::string& what) {
  for (int i = 0; i < 4; i++) {
    float w[3];
    project(camera, corners[i][0], corners[i][1], d, w);
    EXPECT_NEAR(q.x[i], w[0], 1e-2) << what << " corner " << i;
    EXPECT_NEAR(q.y[i], w[1], 1e-2) << what << " corner " << i;
    EXPECT_NEAR(q.z[i], w[2], 1e-5) << what << " corner " << i;
  }
}

// A quad not centred: corner (x, y), size (w, h).
void expectBox(const Camera& camera, const TracedQuad& q, float x, float y, float w, float h, float d,
               const std::string& what) {
  const float corners[4][2] = {{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};
  expectCorners(camera, q, corners, d, what);
}

// A quad centred on (x, y), turned by angle radians.
void expectTurned(const Camera& camera, const TracedQuad& q, float x, float y, float w, float h, float angle,
                  float d, const std::string& what) {
  const float hx = w * 0.5f, hy = h * 0.5f;
  const float off[4][2] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
  const double c = std::cos(static_cast<double>(angle)), s = std::sin(static_cast<double>(angle));
  float corners[4][2];
  for (int i = 0; i < 4; i++) {
    corners[i][0] = angle == 0.0f ? x + off[i][0] : static_cast<float>(x + off[i][0] * c - off[i][1] * s);
    corners[i][1] = angle == 0.0f ? y + off[i][1] : static_cast<float>(y + off[i][0] * s + off[i][1] * c);
  }
  expectCorners(camera, q, corners, d, what);
}

TEST(QuillmereFrame, EachLayerLiesAtItsDepth) {
  RunScript script;
  script.frames = 90;
  script.trace = true;
  std::vector<GpuTraceCall> calls;
  Camera camera{};
  float cam[2] = {}, ball[2] = {}, zebra[2] = {}, bunny = 0;
  script.afterFrame = [&](int64_t frame, const std::vector<GpuTraceCall>& c) {
    if (frame != 90) return;
    calls = c;
    camera = currentCamera();  // each layer restores the camera's own matrices
    cam[0] = camposx, cam[1] = camposy;
    ball[0] = playerposx, ball[1] = playerposy;
    zebra[0] = zebraposx, zebra[1] = zebraposy;
    bunny = bunnyposx[0];
  };
  runQuillmere(script);
  const std::vector<TracedQuad> quads = drawsIn(calls).quads;
  ASSERT_EQ(quads.size(), expectedFrameCoords().size());
  // The score box at 1.75 and its text just in front.
  expectBox(camera, quads[0], cam[0] - 1.5f - 0.1f, -(cam[1] + 0.25f) - 0.1f, 0.1f, 0.1f, 1.75f, "score box corner");
  expectBox(camera, quads[9], cam[0] - 1.5f, -(cam[1] + 0.25f), 0.1f, 0.1f, 1.725f, "score text");
  // Line 0's body at 1.7, its text just in front.
  const size_t line0 = 9 + glyphsIn("SCORE: 0");
  expectBox(camera, quads[line0 + 4], 6.75f, -0.9f, 22 * 0.06f, 0.05f, 1.7f, "line 0 body");
  expectBox(camera, quads[line0 + 9], 6.75f, -(0.9f + 0.025f), 0.1f, 0.1f, 1.675f, "line 0 first glyph");
  // The title at 1.5, the episode title at 0.5, then the pictures at 0.5.
  size_t next = line0;
  for (const scriptline& line : scriptlines) next += 9 + glyphsIn(line.text);
  expectTurned(camera, quads[next], 5.0f, -0.65f, 1.75f, 1.25f, 0, 1.5f, "logo");
  expectTurned(camera, quads[next + 1], 4.75f, -0.4f, 1.0f, 0.2f, 0, 0.5f, "episode");
  expectTurned(camera, quads[next + 2], 6.0f, -0.3f, 0.3f, 0.5f, 0, 0.5f, "first picture");
  expectTurned(camera, quads[next + 111], 115.0f, -0.3f, 0.3f, 0.5f, 0, 0.5f, "last picture");
  // The zebra at 0.05 and the ball in the play plane, rolling with their x;
  // the bunnies in front at -0.05.
  expectTurned(camera, quads[next + 112], zebra[0], -zebra[1], 0.34f, 0.34f, zebra[0] * 5.0f, 0.05f, "zebra");
  expectTurned(camera, quads[next + 113], ball[0], -ball[1], 0.28f, 0.28f, ball[0] * 5.0f, 0, "ball");
  expectTurned(camera, quads[next + 114], bunny, -0.125f, 0.17f, 0.34f, 0, -0.05f, "bunny 0");
}

// Draws with a camera straight in front of the scene plane (turned half a
// turn about x, as the game's, so heights point up), and checks what the
// drawers sent against the scene corners projected through that camera.
class DrawerTest : public ::testing::Test {
 protected:
  void draw(const std::function<void()>& drawing) {
    RunScript script;
    script.trace = true;
    script.afterFrame = [&](int64_t, const std::vector<GpuTraceCall>&) {
      set3dcamera(1.0f, -0.5f, -2.0f, 3.14159265f, 0, 0, 45, screena, 0.1f, 6.5f);
      camera_ = currentCamera();
      gpuTraceTake();
      drawing();
      draws_ = drawsIn(gpuTraceTake());
    };
    runQuillmere(script);
  }

  void expectCorners(const TracedQuad& q, const float (&corners)[4][2], float depth, const std::string& what) {
    quillmeretest::expectCorners(camera_, q, corners, -depth, what);
  }
  void expectBox(const TracedQuad& q, float x, float y, float w, float h, float depth, const std::string& what) {
    quillmeretest::expectBox(camera_, q, x, y, w, h, -depth, what);
  }

  Camera camera_{};
  TracedDraws draws_;
};

TEST_F(DrawerTest, SpriteCornerIsShownTopLeftAndAngleIsIgnoredWhenNotCentred) {
  draw([] { drawsprite(0.5f, -0.3f, 0.4f, 0.2f, bananatexturecoords, 0, 0.7f); });
  ASSERT_EQ(draws_.quads.size(), 1u);
  const TracedQuad& q = draws_.quads[0];
  expectBox(q, 0.5f, -0.3f, 0.4f, 0.2f, 0, "sprite");
  expectCoords(q, bananatexturecoords, "sprite");
  // Corner 3 is (posx, posy): leftmost and highest on screen (window y grows upwards).
  EXPECT_LT(q.x[3], q.x[2]);
  EXPECT_GT(q.y[3], q.y[0]);
}

TEST_F(DrawerTest, CentredSpriteTurnsClockwiseOnScreen) {
  draw([] {
    drawsprite(0.5f, -0.3f, 0.4f, 0.2f, bananatexturecoords, 1, 0.0f);
    drawsprite(0.5f, -0.3f, 0.4f, 0.2f, bananatexturecoords, 1, 0.3f);
  });
  ASSERT_EQ(draws_.quads.size(), 2u);
  expectBox(draws_.quads[0], 0.3f, -0.4f, 0.4f, 0.2f, 0, "unturned");
  const double c = std::cos(0.3), s = std::sin(0.3);
  const float off[4][2] = {{-0.2f, 0.1f}, {0.2f, 0.1f}, {0.2f, -0.1f}, {-0.2f, -0.1f}};
  float corners[4][2];
  for (int i = 0; i < 4; i++) {
    corners[i][0] = static_cast<float>(0.5f + off[i][0] * c - off[i][1] * s);
    corners[i][1] = static_cast<float>(-0.3f + off[i][0] * s + off[i][1] * c);
  }
  expectCorners(draws_.quads[1], corners, 0, "turned");
  // Clockwise on screen: in window coordinates (y up) a corner's angle about the centre falls.
  auto angleOf = [](const TracedQuad& q, int i) {
    const float cx = (q.x[0] + q.x[2]) / 2, cy = (q.y[0] + q.y[2]) / 2;
    return std::atan2(q.y[i] - cy, q.x[i] - cx);
  };
  EXPECT_LT(angleOf(draws_.quads[1], 2), angleOf(draws_.quads[0], 2));
}

// A turned sprite's corners take sine and cosine in double and round each
// corner once. At these angles sine and cosine in float would move a corner
// by a float step, and the corner sent by another fraction of a pixel.
TEST_F(DrawerTest, TurnedSpriteCornersTakeSineAndCosineInDouble) {
  const float angles[] = {3.41422153f, 1.18978548f, 1.27581322f, 0.865683079f, 3.76104331f, 1.48933566f};
  const float x = 1.0f, y = -0.5f, hx = 0.14f, hy = 0.14f;
  draw([&] {
    for (const float angle : angles) drawsprite(x, y, 2 * hx, 2 * hy, bananatexturecoords, 1, angle);
  });
  ASSERT_EQ(draws_.quads.size(), std::size(angles));
  const float off[4][2] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
  for (size_t k = 0; k < std::size(angles); k++) {
    const double c = std::cos(static_cast<double>(angles[k])), s = std::sin(static_cast<double>(angles[k]));
    const double cf = std::cos(angles[k]), sf = std::sin(angles[k]);
    bool apart = false;
    for (int i = 0; i < 4; i++) {
      float documented[3], single[3];
      project(camera_, static_cast<float>(x + off[i][0] * c - off[i][1] * s),
              static_cast<float>(y + off[i][0] * s + off[i][1] * c), 0, documented);
      project(camera_, static_cast<float>(x + off[i][0] * cf - off[i][1] * sf),
              static_cast<float>(y + off[i][0] * sf + off[i][1] * cf), 0, single);
      apart = apart || documented[0] != single[0] || documented[1] != single[1];
      EXPECT_EQ(draws_.quads[k].x[i], documented[0]) << "angle " << angles[k] << " corner " << i;
      EXPECT_EQ(draws_.quads[k].y[i], documented[1]) << "angle " << angles[k] << " corner " << i;
    }
    EXPECT_TRUE(apart) << "angle " << angles[k] << ": the row tells the two apart";
  }
}

TEST_F(DrawerTest, BubbleIsNinePiecesAroundItsBody) {
  draw([] { textbubble(2, 1.0f, 0.5f, 2.0f, 0.05f); });
  ASSERT_EQ(draws_.quads.size(), 9u);
  const float x = 1.0f, y = 0.5f, w = 2.0f, h = 0.05f, b = 0.1f;
  struct Piece {
    float x, y, w, h;
    int col, row;
  };
  const Piece pieces[9] = {{x - b, -y - b, b, b, 0, 0}, {x, -y - b, w, b, 1, 0}, {x + w, -y - b, b, b, 3, 0},
                           {x - b, -y, b, h, 0, 1},     {x, -y, w, h, 1, 1},     {x + w, -y, b, h, 3, 1},
                           {x - b, h - y, b, b, 0, 2},  {x, h - y, w, b, 1, 2},  {x + w, h - y, b, b, 3, 2}};
  for (int i = 0; i < 9; i++) {
    const std::string what = "piece " + std::to_string(i);
    expectBox(draws_.quads[i], pieces[i].x, pieces[i].y, pieces[i].w, pieces[i].h, 0, what);
    expectCoords(draws_.quads[i], textbubbletexturecoords[2][pieces[i].col][pieces[i].row], what);
  }
}

TEST_F(DrawerTest, ClosingLineBubbleIsEightAdvancesWideWithTheTextJustInFront) {
  draw([] { textbubblewithtext(0, 108.9f, 0.9f, "THE END"); });
  ASSERT_EQ(draws_.quads.size(), 9u + 6u);
  // The body: (7 + 1) x 0.06 = 0.48 wide, 0.05 high.
  expectBox(draws_.quads[4], 108.9f, -0.9f, 0.48f, 0.05f, 0, "body");
  const int pens[6] = {0, 1, 2, 4, 5, 6};  // the space draws nothing
  const char glyphs[6] = {'T', 'H', 'E', 'E', 'N', 'D'};
  float pen = 108.9f;
  for (int i = 0, k = 0; k < 7; k++) {
    if (i < 6 && pens[i] == k) {
      const std::string what = std::string("glyph ") + glyphs[i];
      expectBox(draws_.quads[9 + i], pen, -(0.9f + 0.025f), 0.1f, 0.1f, 0.025f, what);
      expectCoords(draws_.quads[9 + i], fonttexturecoords[glyphs[i] - 32], what);
      i++;
    }
    pen = pen + 0.6f * 0.1f;
  }
}

TEST_F(DrawerTest, TextBytesOutsideTheFontOnlyMoveThePen) {
  draw([] { drawtext(0.0f, 0.0f, "a\x80 b\x7f\xff", 0.1f); });
  ASSERT_EQ(draws_.quads.size(), 3u);
  const float step = 0.6f * 0.1f;
  expectBox(draws_.quads[0], 0.0f, 0.0f, 0.1f, 0.1f, 0, "a");
  expectBox(draws_.quads[1], 3 * step, 0.0f, 0.1f, 0.1f, 0, "b");
  expectBox(draws_.quads[2], 4 * step, 0.0f, 0.1f, 0.1f, 0, "code 127");
  expectCoords(draws_.quads[0], fonttexturecoords['a' - 32], "a");
  expectCoords(draws_.quads[2], fonttexturecoords[95], "code 127");
}

TEST_F(DrawerTest, ScoreTextFillsTheScoreBoxBodyHeightExactly) {
  draw([] {
    textbubble(0, 2.0f, 0.8f, 1.5f, 0.1f);
    drawtext(2.0f, 0.8f, "SCORE: 0", 0.1f);
  });
  ASSERT_EQ(draws_.quads.size(), 9u + 7u);
  const TracedQuad& body = draws_.quads[4];
  for (size_t i = 9; i < draws_.quads.size(); i++) {
    EXPECT_FLOAT_EQ(draws_.quads[i].y[0], body.y[0]) << "glyph " << i - 9;
    EXPECT_FLOAT_EQ(draws_.quads[i].y[3], body.y[3]) << "glyph " << i - 9;
  }
}

}  // namespace
}  // namespace quillmeretest
