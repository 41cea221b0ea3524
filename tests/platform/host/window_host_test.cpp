// The window host with real SDL: the offscreen video driver (asked for by
// name, so it counts as a display) and a virtual game controller.
#include "host/window_host.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "console/sysutil.h"
#include "sysutil/event_hooks.h"

namespace {

class WindowHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    savedDriver_ = driver ? std::optional<std::string>(driver) : std::nullopt;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    sysutil::takePending();
  }
  void TearDown() override {
    if (savedDriver_) {
      setenv("SDL_VIDEODRIVER", savedDriver_->c_str(), 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
    sysutil::takePending();
  }

  std::optional<std::string> savedDriver_;
};

// A virtual controller whose buttons and axes are the game controller's own,
// in SDL's order.
SDL_Joystick* attachVirtualController() {
  int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
  EXPECT_GE(device, 0) << SDL_GetError();
  return device >= 0 ? SDL_JoystickOpen(device) : nullptr;
}

TEST_F(WindowHostTest, AControllerPresentAtStartArrivesLikeALaterOne) {
  // An offscreen window never has the focus, without which SDL drops
  // controller input.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
  SDL_Joystick* early = attachVirtualController();
  ASSERT_NE(early, nullptr);

  std::string error;
  std::unique_ptr<host::WindowHost> window = host::WindowHost::open({"test", 320, 180, false, false, {}}, &error);
  ASSERT_TRUE(window) << error;
  window->pump();
  pad::PortRecords ports = window->pollPads();
  EXPECT_TRUE(ports[0].connected);  // keyboard and the early controller

  SDL_JoystickSetVirtualButton(early, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualAxis(early, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  SDL_JoystickSetVirtualAxis(early, SDL_CONTROLLER_AXIS_RIGHTY, 32767);
  SDL_JoystickUpdate();
  window->pump();
  ports = window->pollPads();
  EXPECT_EQ(ports[0].data.buttons, PAD_BTN_CROSS);
  EXPECT_EQ(ports[0].data.ANA_L_H, 0);
  EXPECT_EQ(ports[0].data.ANA_R_V, 255);

  // A second one, plugged in now, is pad 1.
  SDL_Joystick* late = attachVirtualController();
  ASSERT_NE(late, nullptr);
  window->pump();
  SDL_JoystickSetVirtualButton(late, SDL_CONTROLLER_BUTTON_Y, 1);
  SDL_JoystickUpdate();
  window->pump();
  ports = window->pollPads();
  EXPECT_TRUE(ports[1].connected);
  EXPECT_EQ(ports[1].data.buttons, PAD_BTN_TRIANGLE);
  EXPECT_EQ(ports[0].data.buttons, PAD_BTN_CROSS);
  EXPECT_TRUE(sysutil::takePending().empty());

  // Pad 0 unplugged: its stick no longer reads, and the menu opens.
  SDL_JoystickID earlyId = SDL_JoystickInstanceID(early);
  SDL_JoystickClose(early);
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (SDL_JoystickGetDeviceInstanceID(device) == earlyId) SDL_JoystickDetachVirtual(device);
  }
  window->pump();
  ports = window->pollPads();
  EXPECT_EQ(ports[0].data.buttons, 0);
  EXPECT_EQ(ports[0].data.ANA_L_H, 128);
  EXPECT_TRUE(ports[1].connected);
  EXPECT_EQ(sysutil::takePending(), std::vector<uint64_t>{SYSUTIL_MENU_OPEN});
  SDL_JoystickClose(late);
  window.reset();
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, nullptr);
}

TEST_F(WindowHostTest, PresentsFramesOfAnySize) {
  std::string error;
  std::unique_ptr<host::WindowHost> window = host::WindowHost::open({"test", 64, 36, false, true, {}}, &error);
  ASSERT_TRUE(window) << error;
  std::vector<uint32_t> pixels(64 * 36, 0x00ff8000);
  window->presenter().present({pixels.data(), 64, 36, 64});
  std::vector<uint32_t> other(32 * 18, 0x000000ff);
  window->presenter().present({other.data(), 32, 18, 32});
  EXPECT_FALSE(window->takeScreenshotRequest());
}

// The one window SDL has open, found by id (ids count up per window made).
SDL_Window* openWindow() {
  for (Uint32 id = 1; id < 1000; ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

TEST_F(WindowHostTest, TheWindowIsTitledWithTheGamesName) {
  std::string error;
  std::unique_ptr<host::WindowHost> window = host::WindowHost::open({"Zephloop", 64, 36, false, false, {}}, &error);
  ASSERT_TRUE(window) << error;
  SDL_Window* sdlWindow = openWindow();
  ASSERT_TRUE(sdlWindow);
  EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Zephloop");
  host::PngPicture icon{2, 2, {0xffff0000, 0xff00ff00, 0xff0000ff, 0x00000000}};
  window->setIcon(icon);  // the offscreen driver keeps no icon to look at; it must not fail
  EXPECT_STREQ(SDL_GetWindowTitle(sdlWindow), "Zephloop");
}

TEST_F(WindowHostTest, OffscreenIsNoDisplayUnlessAskedFor) {
  unsetenv("SDL_VIDEODRIVER");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  std::string error;
  std::unique_ptr<host::WindowHost> window = host::WindowHost::open({"test", 64, 36, false, false, {}}, &error);
  SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  EXPECT_FALSE(window);
  EXPECT_NE(error.find("use --headless"), std::string::npos) << error;
}

}  // namespace
