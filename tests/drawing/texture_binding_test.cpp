// Binding decoded images to texture unit 0: the record the GPU receives,
// and which image later draws sample.
#include <gtest/gtest.h>

#include <vector>

#include "device_fixture.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "generic/texture.h"
#include "png_fixture.h"
#include "trace_filter.h"

namespace {

class TextureBinding : public fixture::DeviceTest {
 protected:
  // All texels are equal, so a pixel read back shows which image was sampled, whatever the exact
  // sampling position.
  Image solid(uint32_t width, uint32_t height, uint32_t color) {
    const std::vector<uint8_t> png = fixture::encodeRgba(width, height, std::vector<uint32_t>(width * height, color));
    return loadPng(png.data(), png.size());
  }

  // A quad over the pixels (x, y) to (x + 8, y + 8), texture stretched over it.
  void drawSquare(float x, float y) {
    // One unit is one pixel with y running down, so the corners can be given in pixels.
    set2dcamera(0, screenh, 0, screenw);
    float whole[8] = {0, 1, 1, 1, 1, 0, 0, 0};
    draw2dquad(x, y, 8, 8, whole, 0, 0.0f);
  }
};

TEST_F(TextureBinding, UseTextureSendsTheDocumentedRecord) {
  const Image image = solid(64, 32, 0xffffffff);
  take();
  usetexture(image);
  const auto calls = fixture::callsNamed(take(), "realitySetTexture");
  ASSERT_EQ(calls.size(), 1u);
  // The GPU is given a texture's distance from the start of its memory, not the host pointer.
  const double offset = double(reinterpret_cast<const uint8_t*>(image.data) - gpuMemoryBase());
  EXPECT_EQ(calls[0].args, (std::vector<double>{0, offset, 0x500 | 0x1a029, 0x00010101, 0x80000000, 0xaae4,
                                                0x02023fd6, 64, 32, 64 * 4}));
}

TEST_F(TextureBinding, ImageOutsideGpuMemoryStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  static uint32_t hostTexel = 0xffffffff;
  // Built by hand around a host variable instead of by loadPng, so its address has no GPU offset.
  const Image notOnTheGpu{&hostTexel, 1, 1};
  EXPECT_DEATH(usetexture(notOnTheGpu),
               "usetexture: Assertion `realityAddressToOffset\\(image.data, &tx_offset\\) == 0' failed");
}

TEST_F(TextureBinding, LoadTexChoosesTheFilter) {
  struct Case {
    int32_t smooth;
    double filter;
  };
  // Any value other than 0 selects the smooth filter, including negative ones.
  const Case cases[] = {{1, 0x02023fd6}, {7, 0x02023fd6}, {-1, 0x02023fd6}, {0, 0x01013fd6}};
  for (const Case& c : cases) {
    // The stride of 100 differs from 16 * 4 = 64, so a stride computed from the width would fail.
    load_tex(0, 4096, 16, 8, 100, 0x500, c.smooth);
    const auto calls = fixture::callsNamed(take(), "realitySetTexture");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[6], c.filter) << "smooth " << c.smooth;
    EXPECT_EQ(calls[0].args[9], 100) << "the stride is passed as given";
  }
}

TEST_F(TextureBinding, TheLastBoundImageIsSampledAlsoInLaterFrames) {
  const Image red = solid(2, 2, 0xffff0000);
  const Image green = solid(2, 2, 0xff00ff00);
  usetexture(red);
  usetexture(green);
  drawSquare(10, 10);
  finish();
  // The mask drops the top byte, leaving only the colour to compare.
  EXPECT_EQ(pixel(14, 14) & 0xffffff, 0x00ff00u);

  newFrame();  // the binding is GPU state: it survives the frame's reset
  drawSquare(30, 10);
  finish();
  EXPECT_EQ(pixel(34, 14) & 0xffffff, 0x00ff00u);
  EXPECT_EQ(pixel(14, 14) & 0xffffff, 0u) << "the new frame was cleared";
}

}  // namespace
