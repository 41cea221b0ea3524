// Set-up: the regions cut from the sprite sheet, the font table, the picture
// table and the bunnies placed at random.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/text.h"
#include "game/textures.h"
#include "game_run.h"
#include "generic/dashboard/dashps3.h"
#include "projectsetup.h"

namespace quillmeretest {
namespace {

// Takes a rectangle in texels of the 1024 x 1024 sheet, y growing downwards, and checks the four
// corners in the order left bottom, right bottom, right top, left top. Bottom is therefore the
// larger coordinate.
void expectRegion(const float* coords, float x, float y, float w, float h, const std::string& name) {
  const float left = x / 1024, right = (x + w) / 1024, top = y / 1024, bottom = (y + h) / 1024;
  const float expected[8] = {left, bottom, right, bottom, right, top, left, top};
  for (int i = 0; i < 8; i++) EXPECT_FLOAT_EQ(coords[i], expected[i]) << name << " element " << i;
}

// One run of the game serves the whole suite: the tests only read the globals it leaves behind, so
// a test added here must not change them.
class SetupTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { runQuillmere(RunScript{}); }
};

TEST_F(SetupTest, NamesTheGameAndLoadsTheSheet) {
  EXPECT_STREQ(dash_bars_gamename, "Quillmere");
  EXPECT_FLOAT_EQ(dash_bars_gameversion, 0.9f);
  EXPECT_EQ(spritesheettexture_image.width, 1024u);
  EXPECT_EQ(spritesheettexture_image.height, 1024u);
  EXPECT_EQ(textxsize, 30.0f);
  EXPECT_EQ(textysize, 30.0f);
}

TEST_F(SetupTest, CutsEveryRegionWhereTheSheetHasIt) {
  expectRegion(logotexturecoords, 0, 0, 448, 320, "logo");
  expectRegion(episodetexturecoords, 128, 640, 512, 128, "episode");
  // Three pictures to a row: picture 4 is column 1, row 1, with its corner at (640, 320).
  for (int i = 0; i < 6; i++) {
    expectRegion(framedtexturecoords[i], 448 + 192 * (i % 3), 320 * (i / 3), 192, 320, "picture " + std::to_string(i));
  }
  expectRegion(bunnytexturecoords, 0, 768, 128, 256, "bunny");
  expectRegion(bananatexturecoords, 128, 768, 256, 256, "banana ball");
  expectRegion(zorbingtexturecoords, 384, 768, 256, 256, "zebra");
  for (int c = 0; c < 3; c++)
    for (int col = 0; col < 4; col++)
      for (int row = 0; row < 3; row++)
        expectRegion(textbubbletexturecoords[c][col][row], 128 * c + 32 * col, 544 + 32 * row, 32, 32,
                     "bubble tile " + std::to_string(c) + std::to_string(col) + std::to_string(row));
}

TEST_F(SetupTest, BubbleTile231IsTheRightEdgeOfTheSecondVoice) {
  // Tile 2, 3, 1 starts at x 128 * 2 + 32 * 3 = 352 and y 544 + 32 = 576, so left is 352 / 1024 =
  // 0.34375. Multiples of 1/1024 are exact in a float, which allows plain equality.
  const std::vector<float> quad(textbubbletexturecoords[2][3][1], textbubbletexturecoords[2][3][1] + 8);
  EXPECT_EQ(quad, (std::vector<float>{0.34375f, 0.59375f, 0.375f, 0.59375f, 0.375f, 0.5625f, 0.34375f, 0.5625f}));
}

TEST_F(SetupTest, FontCellsAreCutOneTexelIn) {
  struct Cell {
    int glyph, column, row;
  };
  // The glyph index is the character code less 32, laid out 14 to a row: 'A' is 33 = 2 * 14 + 5,
  // so row 2, column 5.
  for (const Cell& c : {Cell{0, 0, 0}, Cell{'A' - 32, 5, 2}, Cell{95, 11, 6}, Cell{97, 13, 6}}) {
    // Trimming one texel from each side of a 32-texel cell leaves 30; for 'A' the region starts at
    // (161, 385).
    expectRegion(fonttexturecoords[c.glyph], 32.0f * c.column + 1, 320 + 32.0f * c.row + 1, 30, 30,
                 "glyph " + std::to_string(c.glyph));
  }
}

TEST(GenTextureCoords, WritesLeftBottomRightBottomRightTopLeftTopUntrimmed) {
  float coords[8];
  // The size comes before the position: 64 x 32 texels at (128, 16) of a 512 x 128 texture. Left
  // is 128 / 512 = 0.25 and bottom (16 + 32) / 128 = 0.375.
  gentexturecoords(coords, 64, 32, 128, 16, 512, 128);
  const std::vector<float> quad(coords, coords + 8);
  EXPECT_EQ(quad, (std::vector<float>{0.25f, 0.375f, 0.375f, 0.375f, 0.375f, 0.125f, 0.25f, 0.125f}));
}

TEST(PictureTable, HangsTheDocumentedPictures) {
  const int firstRow[10] = {0, 1, 2, 3, 4, 5, 2, 1, 5, 3};
  const int lastRow[10] = {2, 1, 0, 4, 0, 1, 2, 3, 4, 5};
  for (int i = 0; i < 10; i++) {
    EXPECT_EQ(framedimagestohang[i], firstRow[i]) << i;
    EXPECT_EQ(framedimagestohang[100 + i], lastRow[i]) << 100 + i;
  }
  EXPECT_EQ(framedimagestohang[37], 5);
  EXPECT_EQ(framedimagestohang[64], 4);
  int uses[6] = {};
  for (int value : framedimagestohang) {
    // These must be ASSERTs: a value outside 0 to 5 would index past uses.
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 5);
    uses[value]++;
  }
  // Every value was counted once, so the sum is the number of entries in the table.
  EXPECT_EQ(uses[0] + uses[1] + uses[2] + uses[3] + uses[4] + uses[5], 110);
}

TEST(Bunnies, StandInRangeAtLeastAFifthApart) {
  for (unsigned seed : {1u, 2u, 1234u, 99999u, 4000000000u}) {
    std::srand(seed);
    // Repeats the first draw by hand, then seeds again so that placebunnies starts from the same
    // sequence. The draw gives 6.0 up to just under 116.0 in steps of 0.001.
    const float first = (std::rand() % 110000) * 0.001f + 6.0f;
    std::srand(seed);
    placebunnies();
    EXPECT_EQ(bunnyposx[0], first) << "seed " << seed;
    for (int a = 0; a < bunnycount; a++) {
      ASSERT_GE(bunnyposx[a], 6.0f) << "seed " << seed;
      ASSERT_LT(bunnyposx[a], 116.0f) << "seed " << seed;
      // Comparing only with lower indices covers each pair once and keeps a bunny from being
      // compared with itself.
      for (int b = 0; b < a; b++) {
        ASSERT_FALSE(bunnyposx[b] > bunnyposx[a] - 0.2f && bunnyposx[b] < bunnyposx[a] + 0.2f)
            << "seed " << seed << ": bunnies " << b << " and " << a;
      }
    }
  }
}

TEST(Bunnies, ARejectedDrawIsDrawnAgain) {
  // Find a seed whose second draw lands within 0.2 of the first: the second
  // bunny must then take the third draw.
  for (unsigned seed = 1; seed < 200000; seed++) {
    std::srand(seed);
    const float x0 = (std::rand() % 110000) * 0.001f + 6.0f;
    const float x1 = (std::rand() % 110000) * 0.001f + 6.0f;
    // About one seed in 275 gets past this, since the window is 0.4 wide in a range of 110.
    if (!(x0 > x1 - 0.2f && x0 < x1 + 0.2f)) continue;
    const float x2 = (std::rand() % 110000) * 0.001f + 6.0f;
    // The third draw must be clear of the first bunny, or a fourth would be needed. The rejected
    // x1 holds no place, so it is not compared.
    if (x0 > x2 - 0.2f && x0 < x2 + 0.2f) continue;
    std::srand(seed);
    placebunnies();
    EXPECT_EQ(bunnyposx[0], x0);
    EXPECT_EQ(bunnyposx[1], x2) << "seed " << seed;
    return;
  }
  FAIL() << "no seed with a rejected second draw";
}

TEST(Setup, TheFirstStepStartsFromTheDocumentedState) {
  // projectsetup puts the ball at (3.57, 0.06), outside its bounds, so the
  // first step lifts it to (3.75, 0.11) and turns that into a velocity.
  RunScript script;
  script.frames = 1;
  float state[6] = {};
  // Captures the globals from within the run, right after the frame, so the checks do not depend
  // on what the end of the run does to them.
  script.afterFrame = [&](int64_t, const std::vector<GpuTraceCall>&) {
    const float seen[6] = {playerposx, playerposy, playermovx, playermovy, zebraposx, camposz};
    std::copy(seen, seen + 6, state);
  };
  runQuillmere(script);
  EXPECT_FLOAT_EQ(state[0], 3.75f);
  EXPECT_FLOAT_EQ(state[1], 0.11f);
  // The velocity is the distance the ball was lifted: 3.75 - 3.57 = 0.18 across and 0.11 - 0.06 =
  // 0.05 up. The difference of two rounded floats needs an absolute tolerance.
  EXPECT_NEAR(state[2], 0.18f, 1e-6);
  EXPECT_NEAR(state[3], 0.05f, 1e-6);
  EXPECT_FLOAT_EQ(state[4], 20.0f - 0.009f);
  // The camera covers a tenth of the 0.4 between 1.0 and 1.4 in this step, reaching 1.04.
  EXPECT_FLOAT_EQ(state[5], 1.0f + 0.4f * 0.1f);
}

}  // namespace
}  // namespace quillmeretest
