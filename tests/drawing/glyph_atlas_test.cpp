// The font atlas generator's layout rules.
#include <gtest/gtest.h>

#include <string>

#include "tools/artkit/color.h"
#include "tools/artkit/glyph_atlas.h"

namespace {

// Both fonts must be installed at these paths; the tests that open them fail if they are absent.
constexpr const char* kMonoBold = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

class GlyphAtlas : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    face_ = art::FontFace::open(kSansBold, error);
    // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
    // face_ without checking it.
    ASSERT_TRUE(face_) << error;
  }
  std::unique_ptr<art::FontFace> face_;
};

// 32 x 3 cells of 16 x 32 texels cover 512 x 96 and hold 96 glyphs. The borders leave each glyph a
// region of 12 x 20 texels.
art::AtlasLayout smallGrid() {
  art::AtlasLayout layout;
  layout.cellWidth = 16;
  layout.cellHeight = 32;
  layout.columns = 32;
  layout.rows = 3;
  layout.borderX = 2;
  layout.borderY = 6;
  return layout;
}

TEST_F(GlyphAtlas, SameInputsGiveTheSamePixels) {
  art::Image a = art::makeImage(512, 96), b = art::makeImage(512, 96);
  art::renderAtlas(a, *face_, smallGrid(), art::GlyphLook{});
  art::renderAtlas(b, *face_, smallGrid(), art::GlyphLook{});
  EXPECT_TRUE(a.pixels == b.pixels);
}

TEST_F(GlyphAtlas, GlyphsStayInsideTheRegionTheGameCuts) {
  const art::AtlasLayout layout = smallGrid();
  // The image starts out opaque, so transparent borders prove that the renderer clears whole cells
  // and does not just draw glyphs over what was there.
  art::Image image = art::makeImage(512, 96, 0xffff00ff);
  art::renderAtlas(image, *face_, layout, art::GlyphLook{});
  for (int y = 0; y < 96; ++y) {
    for (int x = 0; x < 512; ++x) {
      const int cx = x % 16, cy = y % 32;
      const bool inRegion = cx >= 2 && cx < 14 && cy >= 6 && cy < 26;
      if (!inRegion) {
        ASSERT_EQ(art::alphaOf(image.at(x, y)), 0u) << x << ", " << y;
      }
    }
  }
  // 'W' (code 87) has ink; the space has none.
  int ink = 0, spaceInk = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 16; ++x) {
      // Code 87 is glyph 55, in column 23 of row 1, so its cell starts at (368, 32). The space is
      // glyph 0, at the image's corner.
      ink += art::alphaOf(image.at((87 - 32) % 32 * 16 + x, (87 - 32) / 32 * 32 + y)) > 0;
      spaceInk += art::alphaOf(image.at(x, y)) > 0;
    }
  }
  EXPECT_GT(ink, 20);
  EXPECT_EQ(spaceInk, 0);
}

TEST_F(GlyphAtlas, ComposesIntoTheGridOnlyAtItsOrigin) {
  art::AtlasLayout layout = smallGrid();
  layout.columns = 4;
  layout.rows = 1;
  layout.originX = 100;
  layout.originY = 10;
  art::Image image = art::makeImage(200, 50, 0xff123456);
  art::renderAtlas(image, *face_, layout, art::GlyphLook{});
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 200; ++x) {
      // Four cells of 16 by one of 32, starting at (100, 10), end before x = 164 and y = 42; every
      // other texel must keep its colour.
      const bool inGrid = x >= 100 && x < 164 && y >= 10 && y < 42;
      if (!inGrid) {
        ASSERT_EQ(image.at(x, y), 0xff123456u) << x << ", " << y;
      }
    }
  }
}

TEST_F(GlyphAtlas, PairedSetsLineUpTexelForTexel) {
  std::string error;
  auto mono = art::FontFace::open(kMonoBold, error);
  ASSERT_TRUE(mono) << error;
  art::AtlasLayout layout;
  layout.cellWidth = layout.cellHeight = 64;
  layout.columns = 8;
  layout.rows = 12;
  layout.borderX = layout.borderY = 1;
  art::GlyphLook look;
  look.advance = 0.45;
  look.outlineWidth = 5;
  // Only the style changes between the two renderings. The outline width stays set for the fill as
  // well, because both must be fitted alike for their glyphs to coincide.
  look.style = art::GlyphStyle::Outline;
  art::Image outline = art::makeImage(512, 768);
  art::renderAtlas(outline, *mono, layout, look);
  look.style = art::GlyphStyle::Fill;
  art::Image fill = art::makeImage(512, 768);
  art::renderAtlas(fill, *mono, layout, look);
  int filled = 0;
  for (size_t i = 0; i < fill.pixels.size(); ++i) {
    if (art::alphaOf(fill.pixels[i]) == 0) continue;
    ++filled;
    ASSERT_GE(art::alphaOf(outline.pixels[i]), art::alphaOf(fill.pixels[i])) << "texel " << i;
  }
  // Without a minimum count, an empty fill image would pass the loop above unchecked.
  EXPECT_GT(filled, 1000);
}

TEST_F(GlyphAtlas, WidestGlyphStepsTheGamesAdvance) {
  // Region 12 texels wide; padding 1 and outline 2 leave 6 for the glyph.
  struct Case {
    double advance, step;
  };
  // The step is the advance times the region's width until the glyph's 6 texels limit it: 0.4
  // gives 4.8, while 0.65 would give 7.8 and is held at 6.
  const Case cases[] = {{0.3, 0.3 * 12}, {0.4, 0.4 * 12}, {0.65, 6.0}, {1.0, 6.0}};
  for (const Case& c : cases) {
    art::GlyphLook look;
    look.advance = c.advance;
    const art::AtlasFit fit = art::fitAtlas(*face_, smallGrid(), look);
    EXPECT_NEAR(fit.maxAdvance, c.step, 1e-9) << "advance " << c.advance;
    // Glyphs may be narrowed to fit but not stretched.
    EXPECT_LE(fit.xScale, 1.0);
  }
}

TEST(AtlasLayoutCheck, RejectsGridsThatDoNotFit) {
  struct Case {
    const char* name;
    int cellWidth, columns, originX, borderX, count;
    bool ok;
  };
  // 33 columns need 528 of the 512 texels, and an origin of 1 pushes the full grid out by one. A
  // border of 8 on both sides uses up a 16-wide cell, and 32 x 3 cells cannot hold 97 glyphs.
  const Case cases[] = {
      {"fits exactly", 16, 32, 0, 0, 96, true},    {"one column too many", 16, 33, 0, 0, 96, false},
      {"origin pushes it out", 16, 32, 1, 0, 96, false}, {"border fills the cell", 16, 32, 0, 8, 96, false},
      {"more glyphs than cells", 16, 32, 0, 0, 97, false}, {"zero cells", 0, 32, 0, 0, 0, false},
  };
  const art::Image image = art::makeImage(512, 96);
  for (const Case& c : cases) {
    art::AtlasLayout layout = smallGrid();
    layout.cellWidth = c.cellWidth;
    layout.columns = c.columns;
    layout.originX = c.originX;
    layout.borderX = c.borderX;
    // With no vertical border, only the values in the table can decide the result.
    layout.borderY = 0;
    layout.count = c.count;
    std::string error;
    EXPECT_EQ(art::checkAtlasLayout(image, layout, error), c.ok) << c.name << ": " << error;
  }
}

TEST(ArtColor, ParsesHexColours) {
  struct Case {
    const char* text;
    bool ok;
    uint32_t value;
  };
  // Six digits give an opaque colour. With eight, the alpha comes last in the text but goes to the
  // top byte: FF800080 becomes 0x80ff8000.
  const Case cases[] = {{"ff8000", true, 0xffff8000}, {"FF800080", true, 0x80ff8000}, {"00000000", true, 0},
                        {"12345", false, 0},          {"gg0000", false, 0},          {"", false, 0}};
  for (const Case& c : cases) {
    const auto parsed = art::parseColor(c.text);
    EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
    if (parsed) {
      EXPECT_EQ(*parsed, c.value) << c.text;
    }
  }
}

}  // namespace
