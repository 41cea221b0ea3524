/*
 * Brings the render device up in a chosen video mode and gives tests two views of a frame: the
 * recorded calls and the pixels. Recording starts only after the first clear, so start-up calls
 * stay out of the record. Pixels are read straight from the colour buffer, so finish has to come
 * before pixel or saveScreenshot.
 */
#include "device_fixture.h"

#include "console/gpu.h"
#include "console/host.h"
#include "generic/generic.h"
#include "generic/refreshscreen.h"
#include "generic/rsxutil.h"
#include "tools/artkit/image.h"
#include "tools/artkit/png_file.h"

namespace fixture {

void DeviceTest::SetUp() { bringUp(1280, 720); }

void DeviceTest::TearDown() { gpuTraceEnable(false); }

void DeviceTest::bringUp(uint16_t width, uint16_t height) {
  gpuTraceEnable(false);
  gpuResetForTests();
  hostSetVideoMode(width, height);
  hostSetVideoOutputEnabled(true);
  testing::internal::CaptureStdout();  // init_screen's status line
  init_screen();
  testing::internal::GetCapturedStdout();
  currentBuffer = 0;
  clearscreen();
  gpuTraceEnable(true);
  gpuTraceTake();
}

void DeviceTest::newFrame() { clearscreen(); }

void DeviceTest::finish() { realityFlushBuffer(context); }

// The pitch is in bytes and a pixel takes four, so rows are pitch / 4 words apart.
uint32_t DeviceTest::pixel(int x, int y) const { return buffer[currentBuffer][y * (pitch / 4) + x]; }

std::vector<GpuTraceCall> DeviceTest::take() { return gpuTraceTake(); }

void DeviceTest::saveScreenshot(const std::string& path) const {
  art::Image image = art::makeImage(res.width, res.height);
  for (int y = 0; y < res.height; ++y)
    for (int x = 0; x < res.width; ++x) image.at(x, y) = pixel(x, y) | 0xff000000u;
  std::string error;
  EXPECT_TRUE(art::writePngFile(path, image, error)) << error;
}

}  // namespace fixture
