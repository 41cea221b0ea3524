// The system-menu overlay: its region tables, its text drawer, the version
// line and the per-frame switch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dashboard_trace.h"
#include "dashboardtexture.h"
#include "device_fixture.h"
#include "generic/dashboard/dashps3.h"
#include "generic/generic.h"
#include "generic/genericsettings.h"
#include "trace_filter.h"

namespace {

using fixture::SentPrimitives;
using fixture::sentPrimitives;

// The overlay keeps its state in globals that outlive a test, so they are reset both before and
// after each one. The device must be up before dashps3setup runs.
class Dashboard : public fixture::DeviceTest {
 protected:
  void SetUp() override {
    fixture::DeviceTest::SetUp();
    dashps3setup();
    dashon = 0;
    dashonpercent = 0.0f;
    xmbup = 0;
    // Throws away the calls recorded so far, so a test's first take holds only what that test
    // sent.
    take();
  }
  void TearDown() override {
    xmbup = 0;
    dashon = 0;
    dashonpercent = 0.0f;
    fixture::DeviceTest::TearDown();
  }
};

// Turns four (u, v) pairs into texels of the 512-wide image. Multiplying by a power of two is
// exact, which lets the callers compare with EXPECT_EQ.
std::vector<double> pixelsOf(const float* quad) {
  std::vector<double> out;
  for (int i = 0; i < 8; ++i) out.push_back(quad[i] * 512.0);
  return out;
}

TEST_F(Dashboard, SetupDecodesTheEmbeddedImage) {
  EXPECT_EQ(dashboardtexture_bin_size, sizeof dashboardtexture_bin);
  EXPECT_EQ(dashboardtexture_image.width, 512u);
  EXPECT_EQ(dashboardtexture_image.height, 512u);
  EXPECT_EQ(dash_textxsize, 30.0f);
  EXPECT_EQ(dash_textysize, 30.0f);
}

TEST_F(Dashboard, LogoRegionIsTheBottomQuarter) {
  const std::vector<float> logo(dash_logo_texturecoords, dash_logo_texturecoords + 8);
  // The corners run left-bottom, right-bottom, right-top, left-top, with v growing downwards; 0.75
  // is row 384, just below the two fonts.
  EXPECT_EQ(logo, (std::vector<float>{0, 1, 1, 1, 1, 0.75f, 0, 0.75f}));
}

TEST_F(Dashboard, GlyphRegionsAreCellsLessOneTexel) {
  // 'A' is glyph 33, in row 2 and column 1 of its font: left 32 + 1 = 33, top 192 + 64 + 1 = 257,
  // and 30 texels on each side.
  EXPECT_EQ(pixelsOf(dash_font_texturecoords[1]['A' - 32]),
            (std::vector<double>{33, 287, 63, 287, 63, 257, 33, 257}));
  for (int f = 0; f < 2; ++f) {
    for (int g = 0; g < 96; ++g) {
      const double left = (g % 16) * 32 + 1, top = f * 192 + (g / 16) * 32 + 1;
      EXPECT_EQ(pixelsOf(dash_font_texturecoords[f][g]),
                (std::vector<double>{left, top + 30, left + 30, top + 30, left + 30, top, left, top}))
          << "font " << f << " glyph " << g;
    }
  }
}

TEST_F(Dashboard, DrawTextOfNothingDrawsNothing) {
  dash_drawtext(500, 100, "", 2.0f);
  EXPECT_TRUE(take().empty());
}

TEST_F(Dashboard, DrawTextDrawsFontZeroThenFontOneEndingAtPosx) {
  struct Case {
    std::string text;
    float posx, posy, size;
  };
  // The last text takes in the highest printable character and a space, which gets quads like any
  // other character.
  const Case cases[] = {{"A", 500, 100, 1.0f}, {"v1.5", 1000, 50, 1.8f}, {"~ !", 0, 0, 0.5f}};
  for (const Case& c : cases) {
    dash_drawtext(c.posx, c.posy, c.text.c_str(), c.size);
    const std::vector<SentPrimitives> quads = sentPrimitives(take());
    const size_t length = c.text.size();
    ASSERT_EQ(quads.size(), 2 * length) << c.text;
    // The whole text comes in font 0 first and then again in font 1, so the light fill lands on
    // top of every dark outline.
    EXPECT_EQ(fixture::overlayText({quads.begin(), quads.begin() + length}, 0), c.text);
    EXPECT_EQ(fixture::overlayText({quads.begin() + length, quads.end()}, 1), c.text);
    // A quad is wider than the step, so neighbours overlap. At size 1.8 it is 54 wide and steps
    // 16.2, and "v1.5" ending at 1000 starts at 1000 - 4 * 16.2 = 935.2.
    const double w = 30.0 * c.size, step = w * 0.3;
    for (size_t i = 0; i < quads.size(); ++i) {
      const double left = c.posx - length * w * 0.3 + (i % length) * step;
      // Vertex 3 is the left-top corner and vertex 1 the right-bottom one, so their difference is
      // the quad's size.
      const auto& v = quads[i].vertices;
      EXPECT_NEAR(v[3].x, left, 1e-3) << c.text << " quad " << i;
      EXPECT_NEAR(v[1].x - v[3].x, w, 1e-3) << c.text << " quad " << i;
      EXPECT_EQ(v[3].y, c.posy) << c.text << " quad " << i;
      EXPECT_NEAR(v[1].y - v[3].y, w, 1e-3) << c.text << " quad " << i;
    }
    // The last character starts one step before posx.
    EXPECT_NEAR(quads[length - 1].vertices[3].x, c.posx - step, 1e-3) << c.text;
  }
}

TEST_F(Dashboard, CharactersWithoutAGlyphLeaveAGap) {
  // The literal is split because 'b' is a hex digit and would otherwise become part of the \x01
  // escape.
  dash_drawtext(100, 0, "a\x01" "b\xff", 1.0f);
  const std::vector<SentPrimitives> quads = sentPrimitives(take());
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(fixture::overlayText(quads, 0), "ab");
  // The skipped character still takes up its step of 30 * 0.3 = 9 units, so 'b' starts two steps
  // after 'a'.
  EXPECT_NEAR(quads[1].vertices[3].x - quads[0].vertices[3].x, 2 * 9.0, 1e-4);
}

class DashboardVersion : public Dashboard {
 protected:
  // The switch is set on every call because dashps3loop clears it again while the menu flag is 0.
  // The logo, sent last, has to be dropped: its left-top coordinate would otherwise read as a font
  // 1 character, 'p'.
  std::string drawnLine(float version) {
    dash_bars_gameversion = version;
    dashon = 1;
    dashps3loop();
    std::vector<SentPrimitives> quads = sentPrimitives(take());
    quads.pop_back();  // the logo
    return fixture::overlayText(quads, 1);
  }
};

TEST_F(DashboardVersion, TrailingZerosGoButOneDigitStays) {
  struct Case {
    float version;
    const char* line;
  };
  // The values cover whole numbers, several decimals, a negative, and 0.6, which a float holds
  // only approximately but which must still print short.
  const Case cases[] = {{3.0f, "version 3.0"},   {0.6f, "version 0.6"},   {1.25f, "version 1.25"},
                        {10.5f, "version 10.5"}, {0.0f, "version 0.0"},   {100.0f, "version 100.0"},
                        {-2.5f, "version -2.5"}, {0.125f, "version 0.125"}};
  for (const Case& c : cases) EXPECT_EQ(drawnLine(c.version), c.line) << c.version;
}

TEST_F(DashboardVersion, HugeVersionFitsTheLine) {
  // This value has 39 digits before the decimal point. Only the start of the line is checked, so
  // where the digits end is left open.
  EXPECT_EQ(drawnLine(3.0e38f).substr(0, 8), "version ");
}

TEST_F(Dashboard, OverlaySitsInTheLowerRightOfA900HighScreen) {
  dash_bars_gameversion = 3.0f;
  dashon = 1;
  dashps3loop();
  const auto calls = take();
  const auto textures = fixture::callsNamed(calls, "realitySetTexture");
  ASSERT_EQ(textures.size(), 1u);
  // The texture is passed as an offset from the start of GPU memory, not as a pointer.
  EXPECT_EQ(textures[0].args[1], double(reinterpret_cast<uint8_t*>(dashboardtexture_image.data) - gpuMemoryBase()));
  const auto scale = fixture::callsNamed(calls, "realityViewportScale");
  ASSERT_EQ(scale.size(), 1u);
  EXPECT_NEAR(scale[0].args[0], 0.8, 1e-6);  // 1600 x 900 units on 1280 x 720
  EXPECT_NEAR(scale[0].args[1], 0.8, 1e-6);

  const std::vector<SentPrimitives> quads = sentPrimitives(calls);
  // Eleven characters in two fonts, then one quad for the logo: 23 in all.
  ASSERT_EQ(quads.size(), 2 * 11u + 1);
  EXPECT_NEAR(quads[0].vertices[3].x, 1500 - 11 * 16.2, 1e-3);
  EXPECT_EQ(quads[0].vertices[3].y, 732);
  EXPECT_NEAR(quads[0].vertices[1].y, 786, 1e-4);
  const auto& logo = quads.back().vertices;
  // The logo is 512 x 128 units, one for each texel of its region, and sits 40 units from the
  // right edge and 10 from the bottom.
  EXPECT_EQ(logo[3].x, 1048);
  EXPECT_EQ(logo[1].x, 1560);
  EXPECT_EQ(logo[3].y, 762);
  EXPECT_EQ(logo[1].y, 890);
  EXPECT_EQ(logo[0].u, 0.0);
  EXPECT_EQ(logo[0].v, 1.0);
  EXPECT_EQ(logo[2].v, 0.75);
}

TEST_F(Dashboard, SwitchFollowsTheMenuFlagOneFrameLate) {
  struct Step {
    int32_t xmbup;
    bool drawn;  // in this call
    int32_t dashonAfter;
    float percentAfter;
  };
  // Each call draws by the switch the previous call left and only then takes over the flag. So
  // raising the flag draws nothing in that call, and lowering it still draws once more.
  const Step steps[] = {
      {0, false, 0, 0.0f}, {1, false, 1, 100.0f}, {1, true, 1, 100.0f},
      {0, true, 0, 0.0f},  {0, false, 0, 0.0f},
  };
  int index = 0;
  for (const Step& s : steps) {
    xmbup = s.xmbup;
    dashps3loop();
    EXPECT_EQ(!sentPrimitives(take()).empty(), s.drawn) << "step " << index;
    EXPECT_EQ(dashon, s.dashonAfter) << "step " << index;
    EXPECT_EQ(dashonpercent, s.percentAfter) << "step " << index;
    ++index;
  }
}

}  // namespace
