// The window of a web build: the page. Its keys, focus and gamepads come
// from the page's thread through a ring of records (browser_events.h) and
// go through the desktop's router, so the same keys do the same things; the
// picture goes to the page's canvas (video/web_presenter.h). The page keeps
// fullscreen (F11, Alt+Enter, its button) to itself, since a browser only
// goes fullscreen while handling the player's own key or click.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/browser_events.h"
#include "host/png_file.h"
#include "host/sdl_events.h"
#include "pad/host_pads.h"
#include "pad/keyboard_bindings.h"
#include "sysutil/system_menu.h"
#include "video/web_presenter.h"
#include "video/window_settings.h"
#include "video/window_state.h"

namespace host {

// The page's gamepads: the browser's index of each is its instance id.
class PageGamepads : public ControllerOpener {
 public:
  std::optional<SDL_JoystickID> open(int deviceIndex) override { return SDL_JoystickID(deviceIndex); }
  void close(SDL_JoystickID) override {}
};

class WindowHost {
 public:
  // Starts taking the page's input and shows the mode on its canvas.
  static std::unique_ptr<WindowHost> open(const video::WindowSettings& settings, std::string* error);
  ~WindowHost();

  // Routes every record that arrived: called from each pad poll and event check.
  void pump();

  pad::PortRecords pollPads() { return pads_.poll(); }
  video::Presenter& presenter() { return *presenter_; }
  // The page keeps no window between runs.
  video::WindowState windowState() const { return {}; }
  // The page shows its own icon.
  void setIcon(const PngPicture&) {}

  void setMenuShown(bool shown);
  void setControls(pad::KeyBindings bindings, bool mouseTurnsRightStick);
  bool takeScreenshotRequest();
  // The screenshot key's picture is in this file: the page offers it as a
  // download.
  void screenshotSaved(const std::string& path);

 private:
  WindowHost() = default;

  pad::HostPads pads_{true};
  sysutil::SystemMenu menu_;
  PageGamepads gamepads_;
  std::unique_ptr<video::WebPresenter> presenter_;
  std::unique_ptr<EventRouter> router_;
  BrowserEventRing ring_;
  bool screenshotRequested_ = false;
  bool menuShown_ = false;
};

}  // namespace host
