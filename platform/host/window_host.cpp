#include "host/window_host.h"

#include <SDL.h>

#include "console/sysutil.h"
#include "host/panel_key_rows.h"
#include "host/quit_signals.h"
#include "sysutil/event_hooks.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace host {

namespace {

// SDL falls back to drivers that show nothing when no display is there;
// those count only when asked for by name (SDL_VIDEODRIVER).
bool showsAWindow() {
  std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* requested = std::getenv("SDL_VIDEODRIVER");
  bool invisible = driver == "offscreen" || driver == "dummy";
  return !invisible || (requested && *requested);
}

}  // namespace

std::unique_ptr<WindowHost> WindowHost::open(const video::WindowSettings& settings,
                                             std::string* error) {
  // Signals are the host's own business (see quit_signals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !showsAWindow()) {
    const char* reason = SDL_WasInit(SDL_INIT_VIDEO) ? "" : SDL_GetError();
    *error = std::string("no display to open a window on") + (*reason ? " (" + std::string(reason) + ")" : "") +
             "; use --headless to run without a window";
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<WindowHost> host(new WindowHost());
  host->presenter_ = video::SdlPresenter::open(settings, error);
  if (!host->presenter_) return nullptr;
  WindowActions actions{[raw = host.get()] { raw->presenter_->toggleFullscreen(); },
                        [raw = host.get()] { raw->screenshotRequested_ = true; },
                        [raw = host.get()] { return raw->menuShown_; }};
  host->router_ = std::make_unique<EventRouter>(host->pads_, host->menu_, host->controllers_, actions);
  host->presenter_->setEventPump([raw = host.get()] { raw->pump(); });
  // A hidden window holds the game until it is shown again, or until a
  // quit (the window closed, a signal, the quit key) is on its way.
  host->presenter_->setWaitBreak([] { return sysutil::isPending(SYSUTIL_EXIT_GAME) || quitSignalPending(); });
  // Controllers present now arrive as connection events, like later ones;
  // SDL reads SDL_GAMECONTROLLERCONFIG here.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "%s: no game controllers: %s\n", settings.title.c_str(), SDL_GetError());
  }
  return host;
}

WindowHost::WindowHost() = default;

WindowHost::~WindowHost() {
  router_.reset();
  presenter_.reset();
  controllers_.closeAll();
  SDL_Quit();
}

void WindowHost::pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) router_->route(event);
  followMouse();
}

void WindowHost::setMenuShown(bool shown) {
  menuShown_ = shown;
  presenter_->setMenuShown(shown);
  pads_.mouse().setPaused(shown);
  followMouse();
}

void WindowHost::setControls(pad::KeyBindings bindings, bool mouseTurnsRightStick) {
  presenter_->setPanelRows(panelKeyRows(bindings, mouseTurnsRightStick));
  pads_.keyboard().setBindings(std::move(bindings));
  pads_.mouse().setEnabled(mouseTurnsRightStick);
  pads_.mouse().setFocused((SDL_GetWindowFlags(presenter_->window()) & SDL_WINDOW_INPUT_FOCUS) != 0);
  followMouse();
}

void WindowHost::followMouse() {
  bool steers = pads_.mouse().steers();
  if (steers == mouseHeld_) return;
  mouseHeld_ = steers;
  SDL_SetRelativeMouseMode(steers ? SDL_TRUE : SDL_FALSE);
}

bool WindowHost::takeScreenshotRequest() {
  bool requested = screenshotRequested_;
  screenshotRequested_ = false;
  return requested;
}

}  // namespace host
