// Everything a windowed run has that a headless one does not: SDL, the
// window and its presenter, game controllers, the keyboard and the menu key.
// A web build's window is the page (web_window_host.h), with the same calls.
#pragma once

#if defined(__EMSCRIPTEN__)
#include "host/web_window_host.h"
#else

#include <memory>
#include <string>
#include <utility>

#include "host/sdl_controllers.h"
#include "host/png_file.h"
#include "host/sdl_events.h"
#include "pad/host_pads.h"
#include "sysutil/system_menu.h"
#include "video/sdl_presenter.h"

namespace host {

class WindowHost {
 public:
  // Brings up SDL and opens the window. Null and a one-line reason when
  // there is no display.
  static std::unique_ptr<WindowHost> open(const video::WindowSettings& settings, std::string* error);
  ~WindowHost();

  // Handles every SDL event that arrived: called from each pad poll, each
  // event check and while presenting.
  void pump();

  // The pad records of this poll (see pad::HostPads::poll).
  pad::PortRecords pollPads() { return pads_.poll(); }
  video::Presenter& presenter() { return *presenter_; }
  // How the window is now, for the next run (see video::SdlPresenter).
  video::WindowState windowState() const { return presenter_->windowState(); }

  // Gives the window the program's icon.
  void setIcon(const PngPicture& icon) { presenter_->setIcon(icon.pixels.data(), icon.width, icon.height); }

  // Whether the game has been told that the system menu is open: the host
  // then shows its panel over the picture, and the quit key quits.
  void setMenuShown(bool shown);

  // The controls in force: pad 0's keys (the defaults, or as the key file
  // says) and whether the mouse turns the right stick (pad::MouseStick).
  // The paused panel lists them.
  void setControls(pad::KeyBindings bindings, bool mouseTurnsRightStick);

  // Whether the screenshot key was pressed since the last call.
  bool takeScreenshotRequest();
  // The screenshot key's picture is in this file: the desktop's folder of
  // pictures keeps it.
  void screenshotSaved(const std::string& path) {}

 private:
  WindowHost();
  // Holds the pointer (relative mouse mode) exactly while the mouse steers.
  void followMouse();

  pad::HostPads pads_{true};
  sysutil::SystemMenu menu_;
  SdlControllers controllers_;
  std::unique_ptr<video::SdlPresenter> presenter_;
  std::unique_ptr<EventRouter> router_;
  bool screenshotRequested_ = false;
  bool menuShown_ = false;
  bool mouseHeld_ = false;
};

}  // namespace host

#endif
