#include "host/window_host.h"

#include <SDL.h>

#include <cstdio>

namespace host {

std::unique_ptr<WindowHost> WindowHost::open(const video::WindowSettings& settings,
                                             std::string* error) {
  // Signals are the host's own business (see quit_signals.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    *error = std::string("no display to open a window on (") + SDL_GetError() +
             "); use --headless to run without a window";
    return nullptr;
  }
  std::unique_ptr<WindowHost> host(new WindowHost());
  host->presenter_ = video::SdlPresenter::open(settings, error);
  if (!host->presenter_) return nullptr;
  host->presenter_->setEventPump([raw = host.get()] { raw->pump(); });
  // Controllers present now arrive as connection events, like later ones;
  // SDL reads SDL_GAMECONTROLLERCONFIG here.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "game controllers unavailable: %s\n", SDL_GetError());
  }
  WindowActions actions{[raw = host.get()] { raw->presenter_->toggleFullscreen(); },
                        [raw = host.get()] { raw->screenshotRequested_ = true; }};
  host->router_ = std::make_unique<EventRouter>(host->pads_, host->menu_, host->controllers_, actions);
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
}

bool WindowHost::takeScreenshotRequest() {
  bool requested = screenshotRequested_;
  screenshotRequested_ = false;
  return requested;
}

}  // namespace host
