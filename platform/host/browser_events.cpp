/*
 * Hands the game's thread one browser record at a time from a ring shared with the page's thread,
 * and translates a record into the matching SDL event. Taking a record checks nothing in it, so
 * the translation tests scancodes, buttons and axes before using them as enum values or table
 * indexes. A record that fails a test gives nullopt. Key names are resolved separately, through a
 * table that gives the scancode a key record carries.
 */
#include "host/browser_events.h"

#include <array>
#include <utility>

namespace host {

namespace {

struct DomKey {
  std::string_view code;
  SDL_Scancode scancode;
};

// KeyboardEvent.code names the key by its place, as a scancode does.
constexpr DomKey kDomKeys[] = {
    {"KeyA", SDL_SCANCODE_A}, {"KeyB", SDL_SCANCODE_B}, {"KeyC", SDL_SCANCODE_C}, {"KeyD", SDL_SCANCODE_D},
    {"KeyE", SDL_SCANCODE_E}, {"KeyF", SDL_SCANCODE_F}, {"KeyG", SDL_SCANCODE_G}, {"KeyH", SDL_SCANCODE_H},
    {"KeyI", SDL_SCANCODE_I}, {"KeyJ", SDL_SCANCODE_J}, {"KeyK", SDL_SCANCODE_K}, {"KeyL", SDL_SCANCODE_L},
    {"KeyM", SDL_SCANCODE_M}, {"KeyN", SDL_SCANCODE_N}, {"KeyO", SDL_SCANCODE_O}, {"KeyP", SDL_SCANCODE_P},
    {"KeyQ", SDL_SCANCODE_Q}, {"KeyR", SDL_SCANCODE_R}, {"KeyS", SDL_SCANCODE_S}, {"KeyT", SDL_SCANCODE_T},
    {"KeyU", SDL_SCANCODE_U}, {"KeyV", SDL_SCANCODE_V}, {"KeyW", SDL_SCANCODE_W}, {"KeyX", SDL_SCANCODE_X},
    {"KeyY", SDL_SCANCODE_Y}, {"KeyZ", SDL_SCANCODE_Z},
    {"Digit1", SDL_SCANCODE_1}, {"Digit2", SDL_SCANCODE_2}, {"Digit3", SDL_SCANCODE_3}, {"Digit4", SDL_SCANCODE_4},
    {"Digit5", SDL_SCANCODE_5}, {"Digit6", SDL_SCANCODE_6}, {"Digit7", SDL_SCANCODE_7}, {"Digit8", SDL_SCANCODE_8},
    {"Digit9", SDL_SCANCODE_9}, {"Digit0", SDL_SCANCODE_0},
    {"Enter", SDL_SCANCODE_RETURN}, {"Escape", SDL_SCANCODE_ESCAPE}, {"Backspace", SDL_SCANCODE_BACKSPACE},
    {"Tab", SDL_SCANCODE_TAB}, {"Space", SDL_SCANCODE_SPACE}, {"Minus", SDL_SCANCODE_MINUS},
    {"Equal", SDL_SCANCODE_EQUALS}, {"BracketLeft", SDL_SCANCODE_LEFTBRACKET},
    {"BracketRight", SDL_SCANCODE_RIGHTBRACKET}, {"Backslash", SDL_SCANCODE_BACKSLASH},
    {"Semicolon", SDL_SCANCODE_SEMICOLON}, {"Quote", SDL_SCANCODE_APOSTROPHE}, {"Backquote", SDL_SCANCODE_GRAVE},
    {"Comma", SDL_SCANCODE_COMMA}, {"Period", SDL_SCANCODE_PERIOD}, {"Slash", SDL_SCANCODE_SLASH},
    {"CapsLock", SDL_SCANCODE_CAPSLOCK},
    {"F1", SDL_SCANCODE_F1}, {"F2", SDL_SCANCODE_F2}, {"F3", SDL_SCANCODE_F3}, {"F4", SDL_SCANCODE_F4},
    {"F5", SDL_SCANCODE_F5}, {"F6", SDL_SCANCODE_F6}, {"F7", SDL_SCANCODE_F7}, {"F8", SDL_SCANCODE_F8},
    {"F9", SDL_SCANCODE_F9}, {"F10", SDL_SCANCODE_F10}, {"F11", SDL_SCANCODE_F11}, {"F12", SDL_SCANCODE_F12},
    {"Insert", SDL_SCANCODE_INSERT}, {"Home", SDL_SCANCODE_HOME}, {"PageUp", SDL_SCANCODE_PAGEUP},
    {"Delete", SDL_SCANCODE_DELETE}, {"End", SDL_SCANCODE_END}, {"PageDown", SDL_SCANCODE_PAGEDOWN},
    {"ArrowRight", SDL_SCANCODE_RIGHT}, {"ArrowLeft", SDL_SCANCODE_LEFT}, {"ArrowDown", SDL_SCANCODE_DOWN},
    {"ArrowUp", SDL_SCANCODE_UP},
    {"NumpadDivide", SDL_SCANCODE_KP_DIVIDE}, {"NumpadMultiply", SDL_SCANCODE_KP_MULTIPLY},
    {"NumpadSubtract", SDL_SCANCODE_KP_MINUS}, {"NumpadAdd", SDL_SCANCODE_KP_PLUS},
    {"NumpadEnter", SDL_SCANCODE_KP_ENTER}, {"Numpad1", SDL_SCANCODE_KP_1}, {"Numpad2", SDL_SCANCODE_KP_2},
    {"Numpad3", SDL_SCANCODE_KP_3}, {"Numpad4", SDL_SCANCODE_KP_4}, {"Numpad5", SDL_SCANCODE_KP_5},
    {"Numpad6", SDL_SCANCODE_KP_6}, {"Numpad7", SDL_SCANCODE_KP_7}, {"Numpad8", SDL_SCANCODE_KP_8},
    {"Numpad9", SDL_SCANCODE_KP_9}, {"Numpad0", SDL_SCANCODE_KP_0}, {"NumpadDecimal", SDL_SCANCODE_KP_PERIOD},
    {"ControlLeft", SDL_SCANCODE_LCTRL}, {"ShiftLeft", SDL_SCANCODE_LSHIFT}, {"AltLeft", SDL_SCANCODE_LALT},
    {"MetaLeft", SDL_SCANCODE_LGUI}, {"ControlRight", SDL_SCANCODE_RCTRL}, {"ShiftRight", SDL_SCANCODE_RSHIFT},
    {"AltRight", SDL_SCANCODE_RALT}, {"MetaRight", SDL_SCANCODE_RGUI},
};

// The standard gamepad layout's buttons, by their index there; the
// triggers (6 and 7) are axes on the desktop, so they come as axes.
constexpr std::array<int, 17> kStandardButtons = {
    SDL_CONTROLLER_BUTTON_A,          SDL_CONTROLLER_BUTTON_B,         SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,          SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_INVALID,    SDL_CONTROLLER_BUTTON_INVALID,   SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,      SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,    SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_GUIDE,
};

constexpr std::array<SDL_GameControllerAxis, 6> kStandardAxes = {
    SDL_CONTROLLER_AXIS_LEFTX,       SDL_CONTROLLER_AXIS_LEFTY,        SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY,      SDL_CONTROLLER_AXIS_TRIGGERLEFT,  SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};

// Fills in only the scancode of the keysym; the virtual key code (sym) is not set, so whoever
// handles the event has to go by scancode.
SDL_Event keyEvent(Uint32 type, int32_t scancode, bool repeat) {
  SDL_Event event{};
  event.type = type;
  event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  return event;
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = id;
  return event;
}

// SDL reads which as a device index on an added event and as an instance id on a removed one; here
// both hold the browser's index, the same number that buttonEvent and axisEvent put in theirs.
SDL_Event deviceEvent(Uint32 type, int32_t index) {
  SDL_Event event{};
  event.type = type;
  event.cdevice.which = index;
  return event;
}

// Looks the button up by its place in the standard layout: 12 gives DPAD_UP, while 6, 7 and
// anything outside 0 to 16 give no event.
std::optional<SDL_Event> buttonEvent(int32_t index, int32_t button, bool down) {
  if (button < 0 || button >= int32_t(kStandardButtons.size())) return std::nullopt;
  int sdlButton = kStandardButtons[size_t(button)];
  if (sdlButton == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = index;
  event.cbutton.button = static_cast<Uint8>(sdlButton);
  event.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return event;
}

std::optional<SDL_Event> axisEvent(int32_t index, int32_t axis, int32_t value) {
  if (axis < 0 || axis >= int32_t(kStandardAxes.size())) return std::nullopt;
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = index;
  event.caxis.axis = static_cast<Uint8>(kStandardAxes[size_t(axis)]);
  // Clamped first because Sint16 would wrap: 40000 becomes 32767 here, where a bare cast would
  // give -25536 and throw the stick the other way.
  event.caxis.value = static_cast<Sint16>(value < -32768 ? -32768 : value > 32767 ? 32767 : value);
  return event;
}

// Excludes 0, SDL's unknown key, and SDL_NUM_SCANCODES itself, which is a count and not a key.
bool validScancode(int32_t scancode) { return scancode > SDL_SCANCODE_UNKNOWN && scancode < SDL_NUM_SCANCODES; }

}  // namespace

// Compares whole names, case included, so "keyw" finds nothing although "KeyW" does.
SDL_Scancode scancodeForDomCode(std::string_view code) {
  for (const DomKey& key : kDomKeys) {
    if (key.code == code) return key.scancode;
  }
  return SDL_SCANCODE_UNKNOWN;
}

std::optional<SDL_Event> sdlEventFor(const BrowserEvent& event) {
  // The enum's underlying type is int32_t, so casting an arbitrary kind is well defined; a number
  // with no case leaves the switch and reaches the nullopt at the end.
  switch (static_cast<BrowserEventKind>(event.kind)) {
    case BrowserEventKind::KeyDown:
      if (!validScancode(event.a)) return std::nullopt;
      return keyEvent(SDL_KEYDOWN, event.a, event.b != 0);
    case BrowserEventKind::KeyUp:
      if (!validScancode(event.a)) return std::nullopt;
      // A release is never a repeat, so b is ignored here.
      return keyEvent(SDL_KEYUP, event.a, false);
    case BrowserEventKind::FocusLost: return windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    case BrowserEventKind::FocusGained: return windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    case BrowserEventKind::PadConnected: return deviceEvent(SDL_CONTROLLERDEVICEADDED, event.a);
    case BrowserEventKind::PadDisconnected: return deviceEvent(SDL_CONTROLLERDEVICEREMOVED, event.a);
    case BrowserEventKind::PadButton: return buttonEvent(event.a, event.b, event.c != 0);
    case BrowserEventKind::PadAxis: return axisEvent(event.a, event.b, event.c);
  }
  return std::nullopt;
}

// The read counter runs over 0 to 511, twice the slot count, and only its remainder by 256 picks a
// slot. That lets equal counters mean empty, while a full ring shows as a distance of 256. The
// page has to advance written over the same range, or the two would not meet.
std::optional<BrowserEvent> BrowserEventRing::take() {
  // Relaxed is enough, as the game's thread alone changes read.
  int32_t next = read.load(std::memory_order_relaxed);
  // Acquire makes the slot's contents visible along with the count, provided the page stores
  // written with release order or stronger.
  if (next == written.load(std::memory_order_acquire)) return std::nullopt;
  BrowserEvent event = slots[next % kSlots];
  // The slot is copied out before this store, and release keeps that order: once read has moved
  // on, the page may overwrite the slot. From 511, which is slot 255, the counter goes back to 0.
  read.store((next + 1) % (2 * kSlots), std::memory_order_release);
  return event;
}

}  // namespace host
