// The overlay image as embedded: its documented layout, and art that fits
// the way the overlay draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "console/gpu_debug.h"
#include "dashboardtexture.h"
#include "generic/texture.h"

namespace {

// Each test decodes the embedded PNG afresh after a GPU reset, so no test depends on what an
// earlier one left in GPU memory.
class DashboardArt : public testing::Test {
 protected:
  void SetUp() override {
    gpuResetForTests();
    image_ = loadPng(dashboardtexture_bin);
  }
  // Rows are 512 texels apart whatever width was decoded, and nothing checks the bounds, so the
  // index is right only for the size the first test asserts.
  uint32_t texel(int x, int y) const { return image_.data[y * 512 + x]; }
  uint32_t alpha(int x, int y) const { return texel(x, y) >> 24; }
  static uint32_t brightness(uint32_t c) { return std::max({(c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff}); }

  Image image_{};
};

TEST_F(DashboardArt, IsA512SquareImage) {
  EXPECT_EQ(image_.width, 512u);
  EXPECT_EQ(image_.height, 512u);
}

TEST_F(DashboardArt, GlyphsStayInsideTheirThirtyTexelRegions) {
  for (int f = 0; f < 2; ++f) {
    for (int g = 0; g < 96; ++g) {
      // Sixteen cells make a row and six rows make a font of 192 texels. For f = 1, g = 33 ('A')
      // this gives left 32 and top 192 + 64 = 256.
      const int left = (g % 16) * 32, top = f * 192 + (g / 16) * 32;
      int inked = 0;
      for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
          const bool ring = x == 0 || y == 0 || x == 31 || y == 31;
          if (ring) {
            EXPECT_EQ(alpha(left + x, top + y), 0u) << "font " << f << " glyph " << g;
          } else if (alpha(left + x, top + y) > 0) {
            ++inked;
          }
        }
      }
      const char c = char(32 + g);
      // Glyph 95 is code 127, which has no printable form, so its cell must be as empty as the
      // space's.
      if (c == ' ' || g == 95) {
        EXPECT_EQ(inked, 0) << "font " << f << " code " << 32 + g;
      } else {
        EXPECT_GT(inked, 4) << "font " << f << " character " << c;
      }
    }
  }
}

TEST_F(DashboardArt, DarkOutlineSetLiesUnderTheLightFillSet) {
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < 512; ++x) {
      if (alpha(x, y + 192) == 0) continue;
      // A fill texel more opaque than the outline beneath it would show a light edge without its
      // dark backing.
      ASSERT_GE(alpha(x, y), alpha(x, y + 192)) << "the outline covers the fill at " << x << ", " << y;
      if (alpha(x, y + 192) == 255) {
        EXPECT_GE(brightness(texel(x, y + 192)), 200u);
      }
    }
  }
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 512; ++x)
      if (alpha(x, y) > 0) {
        ASSERT_LE(brightness(texel(x, y)), 64u) << x << ", " << y;
      }
}

TEST_F(DashboardArt, LogoLeavesRoomForTheVersionLine) {
  // The version line overlaps the logo's top rows on the right.
  for (int y = 384; y < 384 + 20; ++y)
    for (int x = 270; x < 512; ++x) ASSERT_EQ(alpha(x, y), 0u) << x << ", " << y;
  int opaque = 0;
  for (int y = 384; y < 512; ++y)
    for (int x = 0; x < 512; ++x) opaque += alpha(x, y) == 255;
  // At least a fifth of the logo's 512 x 128 region, 13107 texels, must be solid, so an empty
  // region cannot pass.
  EXPECT_GT(opaque, 512 * 128 / 5);
}

}  // namespace
