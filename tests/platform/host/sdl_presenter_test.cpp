// The window presenter with real SDL on the offscreen video driver: what
// it does while the window is hidden, and the picture it leaves in a window
// drawn by SDL's software renderer.
#include "video/sdl_presenter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

class SdlPresenterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    savedDriver_ = driver ? std::optional<std::string>(driver) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string error;
    presenter_ = video::SdlPresenter::open({"test", width_, height_, false, false, {}}, &error);
    ASSERT_TRUE(presenter_) << error;
    pixels_.assign(size_t(width_) * height_, 0xff203040u);
  }
  void TearDown() override {
    presenter_.reset();
    SDL_Quit();
    if (savedDriver_) {
      setenv("SDL_VIDEODRIVER", savedDriver_->c_str(), 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
  }

  void present() { presenter_->present({pixels_.data(), width_, height_, width_}); }

  std::optional<std::string> savedDriver_;
  std::unique_ptr<video::SdlPresenter> presenter_;
  std::vector<uint32_t> pixels_;
  int width_ = 64;  // the mode
  int height_ = 36;
};

TEST_F(SdlPresenterTest, AHiddenWindowRunsAFewFramesThenWaitsUntilAQuitIsOnItsWay) {
  int asked = 0;
  presenter_->setWaitBreak([&] {
    ++asked;
    return true;  // a quit is on its way
  });
  present();
  SDL_HideWindow(presenter_->window());
  for (int i = 0; i < video::SdlPresenter::kHiddenFramesBeforeWaiting; ++i) present();
  EXPECT_EQ(asked, 0) << "the frames that let the pause take effect do not wait";
  present();
  EXPECT_EQ(asked, 1);
  present();
  EXPECT_EQ(asked, 2) << "still hidden: every frame waits again";
}

TEST_F(SdlPresenterTest, ShowingTheWindowAgainEndsTheWait) {
  int asked = 0;
  presenter_->setWaitBreak([&] {
    ++asked;
    SDL_ShowWindow(presenter_->window());
    return false;  // no quit: only the window coming back ends the wait
  });
  SDL_HideWindow(presenter_->window());
  for (int i = 0; i <= video::SdlPresenter::kHiddenFramesBeforeWaiting; ++i) present();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(SDL_GetWindowFlags(presenter_->window()) & SDL_WINDOW_HIDDEN);
  for (int i = 0; i <= video::SdlPresenter::kHiddenFramesBeforeWaiting; ++i) present();
  EXPECT_EQ(asked, 1) << "a shown window never waits";
}

TEST_F(SdlPresenterTest, AWindowHiddenForAMomentDoesNotWait) {
  int asked = 0;
  presenter_->setWaitBreak([&] {
    ++asked;
    return true;
  });
  SDL_HideWindow(presenter_->window());
  present();
  SDL_ShowWindow(presenter_->window());
  present();
  SDL_HideWindow(presenter_->window());
  for (int i = 0; i < video::SdlPresenter::kHiddenFramesBeforeWaiting; ++i) present();
  EXPECT_EQ(asked, 0) << "the count of hidden frames starts again once shown";
}

// SDL's software renderer asked for by name stands for a machine whose
// OpenGL is software: the presenter must take the software path.
class SoftwarePathTest : public SdlPresenterTest {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    width_ = 320;  // the smallest window
    height_ = 180;
    SdlPresenterTest::SetUp();
  }
  void TearDown() override {
    SdlPresenterTest::TearDown();
    SDL_ResetHints();
  }

  // The window's pixels after the last present, as 0xRRGGBB words.
  std::vector<uint32_t> windowPixels(int* width, int* height) {
    SDL_GetRendererOutputSize(presenter_->renderer(), width, height);
    std::vector<uint32_t> pixels(size_t(*width) * *height);
    EXPECT_EQ(SDL_RenderReadPixels(presenter_->renderer(), nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                                   *width * 4),
              0)
        << SDL_GetError();
    for (uint32_t& pixel : pixels) pixel &= 0xffffffu;
    return pixels;
  }
};

TEST_F(SoftwarePathTest, DrawsWithSdlsSoftwareRendererAndNoOpenGl) {
  EXPECT_EQ(presenter_->path(), video::PresentPath::kSoftware);
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(presenter_->renderer(), &info), 0);
  EXPECT_STREQ(info.name, "software");
  EXPECT_FALSE(SDL_GetWindowFlags(presenter_->window()) & SDL_WINDOW_OPENGL);
}

TEST_F(SoftwarePathTest, AWindowOfTheModesSizeShowsTheFrameExactly) {
  for (int i = 0; i < int(pixels_.size()); ++i) pixels_[i] = 0xff000000u | uint32_t(i) * 0x010307u;
  present();
  int width = 0, height = 0;
  std::vector<uint32_t> shown = windowPixels(&width, &height);
  ASSERT_EQ(width, 320);
  ASSERT_EQ(height, 180);
  for (int i = 0; i < int(pixels_.size()); ++i) {
    ASSERT_EQ(shown[i], pixels_[i] & 0xffffffu) << "pixel " << i;
  }
}

TEST_F(SoftwarePathTest, AWiderWindowShowsThePictureBetweenBlackBars) {
  SDL_SetWindowSize(presenter_->window(), 500, 180);
  // Something else in the window first, which the bars must cover.
  SDL_SetRenderDrawColor(presenter_->renderer(), 255, 255, 255, 255);
  SDL_RenderClear(presenter_->renderer());
  SDL_RenderPresent(presenter_->renderer());
  present();
  int width = 0, height = 0;
  std::vector<uint32_t> shown = windowPixels(&width, &height);
  ASSERT_EQ(width, 500);
  ASSERT_EQ(height, 180);
  // fitPicture puts the 320 x 180 picture at x 90 to 409.
  const struct {
    int x;
    uint32_t expected;
  } columns[] = {{0, 0}, {89, 0}, {90, 0x203040u}, {250, 0x203040u}, {409, 0x203040u}, {410, 0}, {499, 0}};
  for (const auto& column : columns) {
    for (int y = 0; y < height; ++y) {
      ASSERT_EQ(shown[size_t(y) * width + column.x], column.expected) << "x " << column.x << ", y " << y;
    }
  }
}

}  // namespace
