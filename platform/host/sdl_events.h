// Turns the window's SDL events into what the console sees: system events
// (quit, menu opened and closed), pad records (controllers, keyboard,
// mouse), and the host's own window actions.
#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "pad/host_pads.h"
#include "sysutil/system_menu.h"

namespace host {

// Opens and closes game controllers; SDL in a real run, a stand-in in tests.
class ControllerOpener {
 public:
  virtual ~ControllerOpener() = default;
  // The instance id of the controller at a device index, or null.
  virtual std::optional<SDL_JoystickID> open(int deviceIndex) = 0;
  virtual void close(SDL_JoystickID id) = 0;
};

struct WindowActions {
  std::function<void()> toggleFullscreen;
  std::function<void()> screenshot;
  // Whether the game has been told that the system menu is open.
  std::function<bool()> menuShown;
};

class EventRouter {
 public:
  EventRouter(pad::HostPads& pads, sysutil::SystemMenu& menu, ControllerOpener& controllers,
              WindowActions actions);

  void route(const SDL_Event& event);

 private:
  void keyDown(const SDL_KeyboardEvent& key);
  void window(const SDL_WindowEvent& window);
  void controllerAdded(int deviceIndex);
  void controllerRemoved(SDL_JoystickID id);
  void controllerButton(const SDL_ControllerButtonEvent& button, bool down);

  pad::HostPads& pads_;
  sysutil::SystemMenu& menu_;
  ControllerOpener& controllers_;
  WindowActions actions_;
};

}  // namespace host
