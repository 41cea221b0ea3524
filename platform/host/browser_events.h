// The page's input as the window's input: what the browser tells the page
// (keys, focus, gamepads) arrives as small records, written by the page's
// thread (platform/web/web_host.js) into a ring that the game's thread
// reads, and each becomes the SDL event the desktop's router takes
// (sdl_events.h). So the keys, the menu key, pausing on focus loss and the
// pads' ports are the desktop's own.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// The kinds of record; the numbers are the page's too (web_host.js).
enum class BrowserEventKind : int32_t {
  KeyDown = 1,          // a: scancode (scancodeForDomCode), b: 1 for a repeat
  KeyUp = 2,            // a: scancode
  FocusLost = 3,        // the page hidden or left
  FocusGained = 4,
  PadConnected = 5,     // a: the gamepad's index in the browser
  PadDisconnected = 6,  // a: its index
  PadButton = 7,        // a: index, b: button of the standard layout, c: 1 down, 0 up
  PadAxis = 8,          // a: index, b: 0-3 the sticks' axes, 4 and 5 the triggers; c: -32768..32767
};

struct BrowserEvent {
  int32_t kind;
  int32_t a;
  int32_t b;
  int32_t c;
};

// The scancode of a key as the browser names it (KeyboardEvent.code, such
// as "KeyW" or "ArrowUp"); SDL_SCANCODE_UNKNOWN for a name it does not know.
SDL_Scancode scancodeForDomCode(std::string_view code);

// The SDL event of a record; none for a record it does not know or a
// button that is not one on the desktop (the triggers come as axes).
// Gamepads are told apart by their index, which is their instance id.
std::optional<SDL_Event> sdlEventFor(const BrowserEvent& event);

// Records on their way from the page's thread to the game's: the page
// writes a slot and then moves `written` on, the game reads up to it and
// moves `read` on. A full ring drops what comes (a stalled game).
struct BrowserEventRing {
  static constexpr int32_t kSlots = 256;
  std::atomic<int32_t> written{0};
  std::atomic<int32_t> read{0};
  BrowserEvent slots[kSlots];

  // The next record, if one is there. The game's thread only.
  std::optional<BrowserEvent> take();
};

}  // namespace host
