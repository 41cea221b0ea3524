// What the primitives put on screen: where a 2-D quad lands, which
// triangles are drawn, where a texel appears.
#include <gtest/gtest.h>

#include <vector>

#include "device_fixture.h"
#include "generic/3dfunctions.h"
#include "generic/genericsettings.h"
#include "generic/texture.h"
#include "png_fixture.h"

namespace {

constexpr uint32_t kWhite = 0xffffffff;

class PrimitivePixels : public fixture::DeviceTest {
 protected:
  void bindSolid(uint32_t color) {
    const std::vector<uint8_t> png = fixture::encodeRgba(2, 2, std::vector<uint32_t>(4, color));
    usetexture(loadPng(png.data(), png.size()));
  }
  uint32_t rgb(int x, int y) const { return pixel(x, y) & 0xffffff; }
};

TEST_F(PrimitivePixels, QuadLandsOnItsVirtualRectangle) {
  bindSolid(kWhite);
  set2dcamera(0, 900, 0, 900 * screena);  // 0.8 pixels per unit on 720 lines
  float whole[8] = {0, 1, 1, 1, 1, 0, 0, 0};
  draw2dquad(100, 100, 100, 50, whole, 0, 0.0f);  // pixels x 80 to 159, y 80 to 119
  finish();
  struct Case {
    int x, y;
    bool covered;
  };
  const Case cases[] = {{80, 80, true},    {159, 80, true},  {80, 119, true},   {159, 119, true},
                        {120, 100, true},  {79, 80, false},  {80, 79, false},   {160, 119, false},
                        {159, 120, false}, {79, 119, false}, {160, 80, false}};
  for (const Case& c : cases)
    EXPECT_EQ(rgb(c.x, c.y), c.covered ? 0xffffffu : 0u) << "pixel " << c.x << ", " << c.y;
}

TEST_F(PrimitivePixels, CounterClockwiseTriangleIsDrawnClockwiseIsNot) {
  bindSolid(kWhite);
  set3dcamera(0, 0, 0, 0, 0, 0, 90, screena, 1, 100);
  // Left: counter-clockwise seen from the camera; right: the same shape clockwise.
  float verts[18] = {-3, -1, -5, -1, -1, -5, -2, 1, -5,   //
                     1, -1, -5, 2, 1, -5, 3, -1, -5};
  float coords[12] = {};
  draw3dtrianglemesh(6, verts, coords, nullptr, nullptr);
  finish();
  // Centroids: (-2, -1/3, -5) and (2, -1/3, -5); with f = 1 a point at depth 5
  // lies x / 5 of the half height from the centre.
  const int halfHeight = 360;
  const int leftX = 640 - 2 * halfHeight / 5, rightX = 640 + 2 * halfHeight / 5;
  const int rowY = 360 + halfHeight / 15;  // y up becomes a pixel row down
  EXPECT_EQ(rgb(leftX, rowY), 0xffffffu);
  EXPECT_EQ(rgb(rightX, rowY), 0u);
}

TEST_F(PrimitivePixels, QuadFaceShowsFromEitherSide) {
  bindSolid(kWhite);
  set3dcamera(0, 0, 0, 0, 0, 0, 90, screena, 1, 100);
  float verts[12] = {1, -1, -5, 2, 1, -5, 3, 1, -5, 3, -1, -5};  // clockwise on screen
  float coords[8] = {};
  draw3dquadmesh(4, verts, coords, nullptr, nullptr);
  finish();
  EXPECT_EQ(rgb(640 + 2 * 360 / 5, 360), 0xffffffu);
}

TEST_F(PrimitivePixels, TexelAppearsWhereItsCoordinateSays) {
  // A 4 x 4 image of distinct opaque texels, drawn one texel per pixel.
  std::vector<uint32_t> texels;
  for (uint32_t i = 0; i < 16; ++i) texels.push_back(0xff000000 | (i * 16) << 16 | (255 - i * 16) << 8 | (i * 7));
  const std::vector<uint8_t> png = fixture::encodeRgba(4, 4, texels);
  usetexture(loadPng(png.data(), png.size()));
  set2dcamera(0, screenh, 0, screenw);  // pixels, y down
  float whole[8] = {0, 1, 1, 1, 1, 0, 0, 0};
  draw2dquad(200, 100, 4, 4, whole, 0, 0.0f);
  // The right half of the image only, drawn at (300, 100): u from 0.5 to 1.
  float rightHalf[8] = {0.5f, 1, 1, 1, 1, 0, 0.5f, 0};
  draw2dquad(300, 100, 2, 4, rightHalf, 0, 0.0f);
  finish();
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(pixel(200 + x, 100 + y) & 0xffffff, texels[y * 4 + x] & 0xffffff) << "texel " << x << ", " << y;
      if (x >= 2) {
        EXPECT_EQ(pixel(300 + x - 2, 100 + y) & 0xffffff, texels[y * 4 + x] & 0xffffff) << "half, texel " << x;
      }
    }
  }
}

TEST_F(PrimitivePixels, TransparentTexelsLeaveTheBackground) {
  std::vector<uint32_t> texels = {0x00ffffff, 0xffff0000, 0xff0000ff, 0x00ffffff};
  const std::vector<uint8_t> png = fixture::encodeRgba(2, 2, texels);
  usetexture(loadPng(png.data(), png.size()));
  set2dcamera(0, screenh, 0, screenw);
  float whole[8] = {0, 1, 1, 1, 1, 0, 0, 0};
  draw2dquad(10, 10, 2, 2, whole, 0, 0.0f);
  finish();
  EXPECT_EQ(rgb(10, 10), 0u);
  EXPECT_EQ(rgb(11, 10), 0xff0000u);
  EXPECT_EQ(rgb(10, 11), 0x0000ffu);
  EXPECT_EQ(rgb(11, 11), 0u);
}

}  // namespace
