// The window on an X server with no window manager, where nobody answers a
// window's requests: it must still go fullscreen and back, really (as the
// X server sees it, not only as SDL believes), and open where it should.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bare_x_server.h"
#include "video/sdl_presenter.h"
#include "video/window_manager.h"

// Xlib's macros (None, Bool, ...) clash with GoogleTest's names: last.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

// The server's screen and the expected window places both come from these two sizes. A 320x180
// window in the middle has its corner at ((1024 - 320) / 2, (768 - 180) / 2) = (352, 294).
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

class BareXServerTest : public ::testing::Test {
 protected:
  // The order matters: the server must be up before its display name is known, and both variables
  // must be set before SDL_Init, which reads them to choose the driver and the display. A skip or
  // a failed ASSERT leaves here early, and GoogleTest then still calls TearDown.
  void SetUp() override {
    if (!hosttest::BareXServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
    server_ = std::make_unique<hosttest::BareXServer>(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(server_->running());
    save("DISPLAY", server_->display().c_str());
    save("SDL_VIDEODRIVER", "x11");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string error;
    presenter_ = video::SdlPresenter::open({"test", 320, 180, false, false, {}}, &error);
    ASSERT_TRUE(presenter_) << error;
  }
  // Undoes SetUp in reverse: the window goes before SDL, and SDL closes its connection before the
  // server is ended. Members may still be null here, when SetUp was skipped or failed half way.
  void TearDown() override {
    presenter_.reset();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_Quit();
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    server_.reset();
  }

  void save(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied, since the setenv below may invalidate the pointer getenv gave. An
    // unset variable is kept as nullopt, so that TearDown removes it rather than leaving it empty.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    setenv(name, value, 1);
  }

  // The window's place as the X server has it, once it has done what it was asked.
  SDL_Rect serverGeometry() {
    SDL_Window* window = presenter_->window();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // The empty rectangle has width and height 0, so a failed lookup fails the size checks in the
    // tests.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    // XSync returns once the server has handled the requests sent so far; False keeps the events
    // that come back queued, for SDL to take in next.
    XSync(display, False);
    SDL_PumpEvents();
    XWindowAttributes attributes;
    XGetWindowAttributes(display, info.info.x11.window, &attributes);
    Window child;
    int x = 0, y = 0;
    // The x and y in the attributes are relative to the parent window. Translating the window's
    // own corner (0, 0) to the root gives its place on the screen.
    XTranslateCoordinates(display, info.info.x11.window, attributes.root, 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
  }

  void present() {
    std::vector<uint32_t> pixels(320 * 180, 0xff102030u);
    presenter_->present({pixels.data(), 320, 180, 320});
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::unique_ptr<hosttest::BareXServer> server_;
  std::unique_ptr<video::SdlPresenter> presenter_;
};

TEST_F(BareXServerTest, NoWindowManagerIsSeen) { EXPECT_FALSE(video::hasWindowManager(presenter_->window())); }

TEST_F(BareXServerTest, TheWindowOpensAtTheModesSizeInTheMiddle) {
  SDL_Rect place = serverGeometry();
  EXPECT_EQ(place.w, 320);
  EXPECT_EQ(place.h, 180);
  EXPECT_EQ(place.x, (kScreenWidth - 320) / 2);
  EXPECT_EQ(place.y, (kScreenHeight - 180) / 2);
}

TEST_F(BareXServerTest, FullscreenCoversTheScreenAndComesBack) {
  present();
  presenter_->toggleFullscreen();
  present();
  SDL_Rect place = serverGeometry();
  EXPECT_EQ(place.x, 0);
  EXPECT_EQ(place.y, 0);
  EXPECT_EQ(place.w, kScreenWidth);
  EXPECT_EQ(place.h, kScreenHeight);
  int width = 0, height = 0;
  SDL_GetWindowSize(presenter_->window(), &width, &height);
  EXPECT_EQ(width, place.w) << "the picture is drawn for the size the window really has";
  EXPECT_EQ(height, place.h);

  // The second toggle must bring back both the size and the place from before, with no window
  // manager to remember them.
  presenter_->toggleFullscreen();
  present();
  place = serverGeometry();
  EXPECT_EQ(place.w, 320);
  EXPECT_EQ(place.h, 180);
  EXPECT_EQ(place.x, (kScreenWidth - 320) / 2);
  EXPECT_EQ(place.y, (kScreenHeight - 180) / 2);
  SDL_GetWindowSize(presenter_->window(), &width, &height);
  EXPECT_EQ(width, 320);
  EXPECT_EQ(height, 180);
}

}  // namespace
