// The region cutter and the font table.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/text.h"
#include "game/textures.h"

namespace {

// One call of gentexturecoords and the corners it should give. A negative size cuts backwards from
// the offset, which mirrors the region.
struct RegionCase {
  const char* name;
  float xsize, ysize, xoffset, yoffset, fullx, fully, indent;
  // Expected corners in texels: left, right, top, bottom of the quad as cut
  // (left > right or top > bottom for a mirrored region).
  float left, right, top, bottom;
};

// Tests are named by their case.
void PrintTo(const RegionCase& c, std::ostream* out) { *out << c.name; }

// The indent pulls both edges inwards, also when mirrored: MirroredX starts at 256 with size -256
// and indent 10, so left is 256 - 10 = 246 and right is 0 + 10 = 10. A zero size gives a single
// point.
const RegionCase kRegionCases[] = {
    {"GreenDisc", 256, 256, 0, 768, 1024, 1024, 10, 10, 246, 778, 1014},
    {"WhiteDisc", 256, 256, 256, 768, 1024, 1024, 10, 266, 502, 778, 1014},
    {"BlackPoint", 0, 0, 648, 866, 1024, 1024, 0, 648, 648, 866, 866},
    {"GreyPoint", 0, 0, 898, 880, 1024, 1024, 0, 898, 898, 880, 880},
    {"NoIndent", 64, 32, 128, 16, 512, 128, 0, 128, 192, 16, 48},
    {"MirroredX", -256, 256, 256, 768, 1024, 1024, 10, 246, 10, 778, 1014},
    {"MirroredY", 256, -256, 0, 1024, 1024, 1024, 10, 10, 246, 1014, 778},
    {"MirroredNoIndent", -64, -64, 64, 64, 256, 256, 0, 64, 0, 64, 0},
    {"NegativeIndentIgnored", 100, 100, 10, 20, 1000, 1000, -5, 10, 110, 20, 120},
};

class RegionTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionTest, CutsTheQuadLeftBottomRightBottomRightTopLeftTop) {
  const RegionCase& c = GetParam();
  float coords[8];
  gentexturecoords(coords, c.xsize, c.ysize, c.xoffset, c.yoffset, c.fullx, c.fully, c.indent);
  // Four x, y pairs; x is divided by the sheet's full width and y by its full height, which differ
  // in NoIndent.
  const float expected[8] = {c.left / c.fullx,  c.bottom / c.fully, c.right / c.fullx, c.bottom / c.fully,
                             c.right / c.fullx, c.top / c.fully,    c.left / c.fullx,  c.top / c.fully};
  for (int i = 0; i < 8; i++) EXPECT_FLOAT_EQ(coords[i], expected[i]) << "element " << i;
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Regions, RegionTest, ::testing::ValuesIn(kRegionCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct GlyphCase {
  const char* name;
  int set;
  char code;
  float left, right, top, bottom;  // texels
};

void PrintTo(const GlyphCase& c, std::ostream* out) { *out << c.name; }

// Cells run eight to a row from the space, and set 1 lies 512 texels to the right. 'A' is index
// 33, so row 4, column 1: its cell starts at (64, 256) and the shrunk quad at (65, 257).
const GlyphCase kGlyphCases[] = {
    {"SpaceOutline", 0, ' ', 1, 63, 1, 63},
    {"AOutline", 0, 'A', 65, 127, 257, 319},
    {"AFill", 1, 'A', 577, 639, 257, 319},
    {"ZeroFill", 1, '0', 513, 575, 129, 191},
    {"LastCellOutline", 0, 127, 449, 511, 705, 767},
    {"LastCellFill", 1, 127, 961, 1023, 705, 767},
};

class GlyphTest : public ::testing::TestWithParam<GlyphCase> {
 protected:
  void SetUp() override {
    // setuptext starts from the cell size held in the two globals.
    textxsize = 64.0f;
    textysize = 64.0f;
    // This call leaves 62 in both globals, so without the reset above the next case would start
    // from the shrunk size.
    setuptext();
  }
};

TEST_P(GlyphTest, CellsOf64ShrunkByOneTexel) {
  const GlyphCase& c = GetParam();
  // The table starts at code 32, so code 127 reads index 95.
  const float* quad = fonttexturecoords[c.set][c.code - 32];
  const float expected[8] = {c.left, c.bottom, c.right, c.bottom, c.right, c.top, c.left, c.top};
  for (int i = 0; i < 8; i++) EXPECT_FLOAT_EQ(quad[i], expected[i] / 1024.0f) << "element " << i;
  // One texel off each side: 64 - 2 = 62.
  EXPECT_EQ(textxsize, 62.0f);
  EXPECT_EQ(textysize, 62.0f);
}

INSTANTIATE_TEST_SUITE_P(Glyphs, GlyphTest, ::testing::ValuesIn(kGlyphCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
