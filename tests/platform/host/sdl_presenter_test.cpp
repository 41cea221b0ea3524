// The window presenter with real SDL on the offscreen video driver: what
// it does while the window is hidden.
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
    presenter_ = video::SdlPresenter::open({"test", 64, 36, false, false}, &error);
    ASSERT_TRUE(presenter_) << error;
    pixels_.assign(64 * 36, 0xff203040u);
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

  void present() { presenter_->present({pixels_.data(), 64, 36, 64}); }

  std::optional<std::string> savedDriver_;
  std::unique_ptr<video::SdlPresenter> presenter_;
  std::vector<uint32_t> pixels_;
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

}  // namespace
