// The world texture as the game decodes it: the colour squares its flat
// regions sample, the two discs in their cells, and the two glyph sets that
// read as outlined letters when layered.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game/textures.h"
#include "game_run.h"

namespace coilruntest {
namespace {

uint32_t alphaOf(uint32_t t) { return t >> 24; }
uint32_t redOf(uint32_t t) { return (t >> 16) & 0xff; }
uint32_t greenOf(uint32_t t) { return (t >> 8) & 0xff; }
uint32_t blueOf(uint32_t t) { return t & 0xff; }
uint32_t brightness(uint32_t t) { return (redOf(t) + greenOf(t) + blueOf(t)) / 3; }

class WorldTextureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { runCoilrun(RunScript{}); }

  static uint32_t texel(int x, int y) {
    return worldtexture_image.data[static_cast<size_t>(y) * worldtexture_image.width + x];
  }
};

TEST_F(WorldTextureTest, SquaresAreSolidBlackAndDarkGrey) {
  for (int y = 768; y < 1024; y++) {
    for (int x = 512; x < 768; x++) ASSERT_EQ(texel(x, y), 0xff000000u) << x << ", " << y;
    for (int x = 768; x < 1024; x++) ASSERT_EQ(texel(x, y), 0xff4e4e4eu) << x << ", " << y;
  }
}

struct DiscCase {
  const char* name;
  int cellX;
};

void PrintTo(const DiscCase& c, std::ostream* out) { *out << c.name; }

class DiscTest : public WorldTextureTest, public ::testing::WithParamInterface<DiscCase> {};

TEST_P(DiscTest, OpaqueInTheMiddleTransparentOutsideTheCutRegion) {
  const int cx = GetParam().cellX + 128, cy = 768 + 128;
  EXPECT_EQ(alphaOf(texel(cx, cy)), 255u);
  EXPECT_EQ(alphaOf(texel(cx + 90, cy)), 255u);
  // The game cuts the cell with a 10-texel indent: nothing may lie outside.
  for (int y = 768; y < 1024; y++) {
    for (int x = GetParam().cellX; x < GetParam().cellX + 256; x++) {
      const bool inRegion = x >= GetParam().cellX + 10 && x < GetParam().cellX + 246 && y >= 778 && y < 1014;
      if (!inRegion) {
        ASSERT_EQ(alphaOf(texel(x, y)), 0u) << x << ", " << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cells, DiscTest,
                         ::testing::Values(DiscCase{"Segment", 0}, DiscCase{"Food", 256}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTextureTest, SegmentIsGreenAndFoodIsWhite) {
  const uint32_t segment = texel(128 + 40, 768 + 128 + 40);
  EXPECT_GT(greenOf(segment), redOf(segment) + 60);
  EXPECT_GT(greenOf(segment), blueOf(segment) + 60);
  const uint32_t food = texel(256 + 128 + 40, 768 + 128 + 40);
  EXPECT_GT(redOf(food), 220u);
  EXPECT_GT(greenOf(food), 220u);
  EXPECT_GT(blueOf(food), 220u);
}

// Alpha of the fill texel laid over the outline texel, as the blend does.
uint32_t layeredAlpha(uint32_t outline, uint32_t fill) {
  return alphaOf(fill) + alphaOf(outline) * (255 - alphaOf(fill)) / 255;
}

// Each printable glyph, from both sets: set 0 is dark, set 1 light, and the
// dark outline lies under the fill, so the layered letter always has its
// edge. Under the characters of the score line it is fully opaque; in a few
// small dots elsewhere (the stroke of tiny closed shapes) it may thin a
// little, which the layered alpha bounds.
TEST_F(WorldTextureTest, OutlineSetCoversTheFillSetGlyphByGlyph) {
  const std::string scoreCharacters = "Score 0123456789";
  for (int g = 0; g < 96; g++) {
    const char code = static_cast<char>(g + 32);
    const bool printed = scoreCharacters.find(code) != std::string::npos;
    const int cellX = (g % 8) * 64, cellY = (g / 8) * 64;
    int fillTexels = 0;
    for (int y = cellY; y < cellY + 64; y++) {
      for (int x = cellX; x < cellX + 64; x++) {
        const uint32_t outline = texel(x, y), fill = texel(x + 512, y);
        if (alphaOf(outline) == 255) {
          ASSERT_LT(brightness(outline), 60u) << "glyph " << g;
        }
        if (alphaOf(fill) == 255) {
          ASSERT_GT(brightness(fill), 200u) << "glyph " << g;
        }
        if (alphaOf(fill) == 0) continue;
        fillTexels++;
        const std::string where = "glyph " + std::to_string(g) + " at " + std::to_string(x - cellX) + ", " +
                                  std::to_string(y - cellY);
        if (printed) {
          ASSERT_EQ(alphaOf(outline), 255u) << where;
        }
        ASSERT_GE(layeredAlpha(outline, fill), 240u) << where;
      }
    }
    if (code == ' ' || g == 95) {
      EXPECT_EQ(fillTexels, 0) << "glyph " << g;
    } else {
      EXPECT_GT(fillTexels, 20) << "glyph " << g << " (" << code << ")";
    }
  }
}

TEST_F(WorldTextureTest, GlyphsStayInsideTheRegionTheGameCuts) {
  // The game drops one texel on every side of a cell; both sets keep it empty.
  for (int set = 0; set < 2; set++) {
    for (int g = 0; g < 96; g++) {
      const int cellX = set * 512 + (g % 8) * 64, cellY = (g / 8) * 64;
      for (int i = 0; i < 64; i++) {
        ASSERT_EQ(alphaOf(texel(cellX + i, cellY)), 0u) << "set " << set << " glyph " << g;
        ASSERT_EQ(alphaOf(texel(cellX + i, cellY + 63)), 0u) << "set " << set << " glyph " << g;
        ASSERT_EQ(alphaOf(texel(cellX, cellY + i)), 0u) << "set " << set << " glyph " << g;
        ASSERT_EQ(alphaOf(texel(cellX + 63, cellY + i)), 0u) << "set " << set << " glyph " << g;
      }
    }
  }
}

}  // namespace
}  // namespace coilruntest
