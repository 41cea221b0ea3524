/*
 * Routes each SDL event to the pads, the system menu, the console's system events or the window's
 * own actions. Callers use only route, which picks the handler by event type. Host keys and the
 * guide button are taken out on the way, so the game's pad does not see their presses. The router
 * keeps no input state of its own: held keys and attached controllers live in the pads it refers
 * to.
 */
#include "host/sdl_events.h"

#include "console/host.h"
#include "console/sysutil.h"
#include "host/host_keys.h"

namespace host {

// The pads, menu and controllers are held by reference and must outlive the router.
EventRouter::EventRouter(pad::HostPads& pads, sysutil::SystemMenu& menu,
                         ControllerOpener& controllers, WindowActions actions)
    : pads_(pads), menu_(menu), controllers_(controllers), actions_(std::move(actions)) {}

void EventRouter::route(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: hostPostSystemEvent(SYSUTIL_EXIT_GAME); break;
    case SDL_WINDOWEVENT: window(event.window); break;
    case SDL_KEYDOWN: keyDown(event.key); break;
    // Releases are not filtered as presses are: the keyboard also hears of keys that keyDown kept
    // for the host.
    case SDL_KEYUP: pads_.keyboard().release(event.key.keysym.scancode); break;
    case SDL_MOUSEMOTION: pads_.mouse().move(event.motion.xrel, event.motion.yrel); break;
    // SDL gives a device index here but an instance id on removal and in button and axis events.
    case SDL_CONTROLLERDEVICEADDED: controllerAdded(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: controllerRemoved(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN: controllerButton(event.cbutton, true); break;
    case SDL_CONTROLLERBUTTONUP: controllerButton(event.cbutton, false); break;
    case SDL_CONTROLLERAXISMOTION:
      pads_.controllers().setAxis(event.caxis.which,
                                  static_cast<SDL_GameControllerAxis>(event.caxis.axis),
                                  event.caxis.value);
      break;
    default: break;
  }
}

void EventRouter::keyDown(const SDL_KeyboardEvent& key) {
  SDL_Scancode code = key.keysym.scancode;
  // A held key sends repeats. Host keys act on the first press only, and their repeats are
  // swallowed, or holding the menu key would flicker the menu.
  bool first = key.repeat == 0;
  if (code == kMenuKey) {
    if (first) menu_.toggle();
  } else if (code == kFullscreenKey || (code == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT))) {
    // Alt+Enter is the window's, not Start.
    if (first && actions_.toggleFullscreen) actions_.toggleFullscreen();
  } else if (code == kScreenshotKey) {
    if (first && actions_.screenshot) actions_.screenshot();
  } else if (code == kQuitKey && actions_.menuShown && actions_.menuShown()) {
    if (first) hostPostSystemEvent(SYSUTIL_EXIT_GAME);
  } else {
    pads_.keyboard().press(code);
  }
}

void EventRouter::window(const SDL_WindowEvent& window) {
  if (window.event == SDL_WINDOWEVENT_CLOSE) {
    hostPostSystemEvent(SYSUTIL_EXIT_GAME);
  } else if (window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    pads_.mouse().setFocused(true);
  } else if (window.event == SDL_WINDOWEVENT_FOCUS_LOST || window.event == SDL_WINDOWEVENT_MINIMIZED ||
             window.event == SDL_WINDOWEVENT_HIDDEN) {
    // Keys released elsewhere never reach us: forget them, let go of the
    // mouse, and pause.
    pads_.keyboard().releaseAll();
    pads_.mouse().setFocused(false);
    // Opened, not toggled: minimizing can send several of these events, and a second must not
    // close the menu again.
    menu_.open();
  }
}

void EventRouter::controllerAdded(int deviceIndex) {
  std::optional<SDL_JoystickID> id = controllers_.open(deviceIndex);
  if (id) pads_.controllers().attach(*id);
}

void EventRouter::controllerRemoved(SDL_JoystickID id) {
  // The port is known only until the controller is detached. One that held no port gives null,
  // which does not equal 0, so the menu stays as it was.
  std::optional<int> port = pads_.controllers().detach(id);
  controllers_.close(id);
  // A stick held when pad 0 went away must not steer a running game.
  if (port == 0) menu_.open();
}

void EventRouter::controllerButton(const SDL_ControllerButtonEvent& button, bool down) {
  auto which = static_cast<SDL_GameControllerButton>(button.button);
  // Both press and release stop here, so the pads never see half of a guide press.
  if (which == SDL_CONTROLLER_BUTTON_GUIDE) {
    if (down) menu_.toggle();
    return;
  }
  pads_.controllers().setButton(button.which, which, down);
}

}  // namespace host
