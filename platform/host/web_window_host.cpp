#include "host/web_window_host.h"

#include <emscripten.h>

#include <utility>

#include "host/panel_key_rows.h"

extern "C" {
// web_host.js: the page writes its input records into this ring from now on.
void webStartInput(host::BrowserEventRing* ring, int slots);
void webStopInput();
// web_host.js: offers the file as a download.
void webOfferDownload(const char* path);

// The page asks once per key name (KeyboardEvent.code) for its scancode.
EMSCRIPTEN_KEEPALIVE int webScancodeFor(const char* code) { return host::scancodeForDomCode(code); }
}

namespace host {

std::unique_ptr<WindowHost> WindowHost::open(const video::WindowSettings& settings, std::string* error) {
  std::unique_ptr<WindowHost> host(new WindowHost());
  host->presenter_ = std::make_unique<video::WebPresenter>(settings.width, settings.height);
  WindowActions actions{nullptr, [raw = host.get()] { raw->screenshotRequested_ = true; },
                        [raw = host.get()] { return raw->menuShown_; }};
  host->router_ = std::make_unique<EventRouter>(host->pads_, host->menu_, host->gamepads_, actions);
  webStartInput(&host->ring_, BrowserEventRing::kSlots);
  return host;
}

WindowHost::~WindowHost() { webStopInput(); }

void WindowHost::pump() {
  while (std::optional<BrowserEvent> record = ring_.take()) {
    if (std::optional<SDL_Event> event = sdlEventFor(*record)) router_->route(*event);
  }
}

void WindowHost::setMenuShown(bool shown) {
  menuShown_ = shown;
  presenter_->setMenuShown(shown);
}

void WindowHost::setControls(pad::KeyBindings bindings, bool mouseTurnsRightStick) {
  // The page does not hold the pointer: the mouse steers nothing there.
  presenter_->setPanelRows(panelKeyRows(bindings, false));
  pads_.keyboard().setBindings(std::move(bindings));
}

bool WindowHost::takeScreenshotRequest() {
  bool requested = screenshotRequested_;
  screenshotRequested_ = false;
  return requested;
}

void WindowHost::screenshotSaved(const std::string& path) { webOfferDownload(path.c_str()); }

}  // namespace host
