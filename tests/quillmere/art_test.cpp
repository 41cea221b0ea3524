// The sprite sheet as the game decodes it: every region's edge texels are
// transparent so bilinear filtering never pulls in a neighbour, the bubble
// tiles join seamlessly, and the sprites and glyphs are where they are cut.
#include <cstdint>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/textures.h"
#include "game_run.h"

namespace quillmeretest {
namespace {

// Texels are 32-bit words with alpha in the top byte.
uint32_t alphaOf(uint32_t t) { return t >> 24; }
// The plain mean of the three colour channels; alpha plays no part, so callers check opacity
// separately.
uint32_t brightness(uint32_t t) { return (((t >> 16) & 0xff) + ((t >> 8) & 0xff) + (t & 0xff)) / 3; }

class SheetTest : public ::testing::Test {
 protected:
  // The game runs once per suite, before any texel is read. The suites derived from this fixture
  // inherit the step.
  static void SetUpTestSuite() { runQuillmere(RunScript{}); }

  // Rows are stored one after another from the top. Coordinates are not range-checked, so callers
  // must stay inside the sheet.
  static uint32_t texel(int x, int y) {
    return spritesheettexture_image.data[static_cast<size_t>(y) * spritesheettexture_image.width + x];
  }
};

struct RegionCase {
  const char* name;
  int x, y, width, height;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// RegionCase.
void PrintTo(const RegionCase& c, std::ostream* out) { *out << c.name; }

// Pixel rectangles on the sheet. The names become test names, so they must be unique and hold only
// letters and digits. The glyph cells and bubble tiles have tests of their own below.
const RegionCase kRegions[] = {
    {"Logo", 0, 0, 448, 320},          {"Picture0", 448, 0, 192, 320},   {"Picture1", 640, 0, 192, 320},
    {"Picture2", 832, 0, 192, 320},    {"Picture3", 448, 320, 192, 320}, {"Picture4", 640, 320, 192, 320},
    {"Picture5", 832, 320, 192, 320},  {"Episode", 128, 640, 512, 128},  {"Bunny", 0, 768, 128, 256},
    {"BananaBall", 128, 768, 256, 256}, {"Zebra", 384, 768, 256, 256},
};

class RegionEdgeTest : public SheetTest, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(RegionEdgeTest, OutermostTexelsAreTransparentAndTheMiddleIsNot) {
  const RegionCase& r = GetParam();
  for (int i = 0; i < r.width; i++) {
    ASSERT_EQ(alphaOf(texel(r.x + i, r.y)), 0u) << "top, " << i;
    ASSERT_EQ(alphaOf(texel(r.x + i, r.y + r.height - 1)), 0u) << "bottom, " << i;
  }
  for (int i = 0; i < r.height; i++) {
    ASSERT_EQ(alphaOf(texel(r.x, r.y + i)), 0u) << "left, " << i;
    ASSERT_EQ(alphaOf(texel(r.x + r.width - 1, r.y + i)), 0u) << "right, " << i;
  }
  // Guards against a blank region, which would pass the edge checks. More than a tenth must be
  // fully opaque: for the Bunny, over 128 * 256 / 10 = 3276 texels.
  int opaque = 0;
  for (int y = r.y; y < r.y + r.height; y++)
    for (int x = r.x; x < r.x + r.width; x++) opaque += alphaOf(texel(x, y)) == 255;
  EXPECT_GT(opaque, r.width * r.height / 10) << "the region shows something";
}

INSTANTIATE_TEST_SUITE_P(Regions, RegionEdgeTest, ::testing::ValuesIn(kRegions),
                         [](const auto& info) { return std::string(info.param.name); });

class BubbleTest : public SheetTest, public ::testing::WithParamInterface<int> {
 protected:
  // Each style takes a block 128 wide and 96 high, in tiles of 32, from row 544 down; style 2
  // starts at x 256.
  static int left() { return 128 * GetParam(); }
};

// With both columns equal, a filtered sample that spills over the right edge of column one meets
// the same texels as at its left edge.
TEST_P(BubbleTest, ColumnTwoRepeatsColumnOne) {
  for (int y = 544; y < 640; y++)
    for (int x = 0; x < 32; x++) ASSERT_EQ(texel(left() + 64 + x, y), texel(left() + 32 + x, y)) << x << ", " << y;
}

TEST_P(BubbleTest, FramesOuterHalfIsTransparentAndTheBodyIsOneOpaqueColour) {
  for (int y = 544; y < 640; y++) {
    for (int x = left(); x < left() + 128; x++) {
      const bool outerHalf = x < left() + 16 || x >= left() + 112 || y < 544 + 16 || y >= 640 - 16;
      if (outerHalf) {
        ASSERT_EQ(alphaOf(texel(x, y)), 0u) << x << ", " << y;
      }
    }
  }
  // The first texel of the middle tiles stands for the whole body; the loop below compares the
  // rest with it, alpha included.
  const uint32_t body = texel(left() + 32, 576);
  EXPECT_EQ(alphaOf(body), 255u);
  EXPECT_GT(brightness(body), 200u) << "a light body under dark text";
  for (int y = 576; y < 608; y++)
    for (int x = left() + 32; x < left() + 96; x++) ASSERT_EQ(texel(x, y), body) << x << ", " << y;
  // The edge rows and columns are body-coloured on their inner side.
  EXPECT_EQ(texel(left() + 40, 544 + 31), body);
  EXPECT_EQ(texel(left() + 40, 608), body);
  EXPECT_EQ(texel(left() + 31, 590), body);
  EXPECT_EQ(texel(left() + 96, 590), body);
}

// The values are block positions as well as styles. A 3 would cover x 384 to 511 and run into
// Picture3, which starts at 448.
INSTANTIATE_TEST_SUITE_P(Styles, BubbleTest, ::testing::Values(0, 1, 2));

TEST_F(SheetTest, GlyphsAreDarkAndStayInsideTheirCutRegion) {
  for (int g = 0; g < 98; g++) {
    // Cells run 14 to a row in character order from code 32. For example 'A', code 65, is glyph
    // 33: column 5, row 2, so its cell starts at (160, 384).
    const int cellX = (g % 14) * 32, cellY = 320 + (g / 14) * 32;
    int ink = 0;
    for (int y = cellY; y < cellY + 32; y++) {
      for (int x = cellX; x < cellX + 32; x++) {
        const uint32_t t = texel(x, y);
        const bool border = x == cellX || y == cellY || x == cellX + 31 || y == cellY + 31;
        if (border) {
          ASSERT_EQ(alphaOf(t), 0u) << "glyph " << g;
        }
        // Only fully opaque texels count as ink, so partly transparent ones along a glyph's
        // outline may have any brightness.
        if (alphaOf(t) == 255) {
          ink++;
          ASSERT_LT(brightness(t), 80u) << "glyph " << g;
        }
      }
    }
    // Cells 0 and 95 to 97 may be empty, but their borders and any ink in them are still checked
    // above.
    const bool drawn = g >= 1 && g <= 94;  // codes 33 to 126 have a shape
    if (drawn) {
      EXPECT_GT(ink, 0) << "glyph " << g << " (" << static_cast<char>(g + 32) << ")";
    }
  }
}

}  // namespace
}  // namespace quillmeretest
