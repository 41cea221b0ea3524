// The textures as the game decodes them: their sizes, and the font laid
// out as Zephloop's text cuts it (the space cell transparent, since every
// code is drawn, and each glyph inside the rows the game keeps).
#include <cstdint>

#include <gtest/gtest.h>

#include "game/textures.h"
#include "game_run.h"

namespace zephlooptest {
namespace {

class ArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RunScript script;
    runZephloop(script);
  }
};

// Texels of the font's cell for a character with alpha above `alpha`,
// counted in rows [top, bottom) of the 16 x 32 cell.
int opaqueTexels(char c, int top, int bottom, uint32_t alpha = 0) {
  const int g = c - 32;
  const int x0 = (g % 32) * 16, y0 = (g / 32) * 32;
  int count = 0;
  for (int y = y0 + top; y < y0 + bottom; y++) {
    for (int x = x0; x < x0 + 16; x++) count += (fonttexture_image.data[y * fonttexture_image.width + x] >> 24) > alpha;
  }
  return count;
}

TEST_F(ArtTest, TheTexturesHaveTheirSizes) {
  EXPECT_EQ(tracktexture_image.width, 512u);
  EXPECT_EQ(tracktexture_image.height, 512u);
  EXPECT_EQ(ufotexture_image.width, 256u);
  EXPECT_EQ(ufotexture_image.height, 128u);
  EXPECT_EQ(fonttexture_image.width, 512u);
  EXPECT_EQ(fonttexture_image.height, 128u);
}

TEST_F(ArtTest, TheSpaceCellIsTransparentAndGlyphsSitInTheKeptRows) {
  EXPECT_EQ(opaqueTexels(' ', 0, 32), 0);
  for (char c : {'0', '9', 'a', 'e', 'p', 't', ':', '/', '-', '.'}) {
    EXPECT_GT(opaqueTexels(c, 5, 27), 10) << c;
    EXPECT_EQ(opaqueTexels(c, 0, 5, 8), 0) << c << ": the game cuts the top 5 rows off";
    EXPECT_EQ(opaqueTexels(c, 27, 32, 8), 0) << c << ": and the bottom 5";
  }
}

TEST_F(ArtTest, TheTrackTextureIsOpaque) {
  int transparent = 0;
  for (uint32_t i = 0; i < tracktexture_image.width * tracktexture_image.height; i++) {
    transparent += (tracktexture_image.data[i] >> 24) != 0xff;
  }
  EXPECT_EQ(transparent, 0) << "every texel of the track is drawn";
}

}  // namespace
}  // namespace zephlooptest
