// The page's input records as the window's SDL events: the browser's key
// names, the standard gamepad layout, and what the desktop's router then
// makes of them (the pad records and the system events the game sees).
#include "host/browser_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "console/pad.h"
#include "console/sysutil.h"
#include "host/sdl_events.h"
#include "pad/host_pads.h"
#include "pad/keyboard_bindings.h"
#include "sysutil/event_hooks.h"
#include "sysutil/system_menu.h"

namespace {

using host::BrowserEvent;
using host::BrowserEventKind;

// What a, b and c hold depends on the kind: a key record has its scancode in a; a pad record has
// the pad's index in a, the button or axis in b and the value in c. Fields left out are 0.
BrowserEvent record(BrowserEventKind kind, int32_t a = 0, int32_t b = 0, int32_t c = 0) {
  return {static_cast<int32_t>(kind), a, b, c};
}

TEST(BrowserKeys, DomCodesNameTheKeysByPlace) {
  struct Case {
    const char* code;
    SDL_Scancode scancode;
  };
  // Codes name a key's place, and the whole string must match: wrong case, a trailing space, an
  // empty string and a name not in the table all give SDL_SCANCODE_UNKNOWN.
  const Case cases[] = {
      {"KeyW", SDL_SCANCODE_W},           {"KeyQ", SDL_SCANCODE_Q},
      {"Digit1", SDL_SCANCODE_1},         {"Digit0", SDL_SCANCODE_0},
      {"ArrowUp", SDL_SCANCODE_UP},       {"ArrowLeft", SDL_SCANCODE_LEFT},
      {"Enter", SDL_SCANCODE_RETURN},     {"Backspace", SDL_SCANCODE_BACKSPACE},
      {"Escape", SDL_SCANCODE_ESCAPE},    {"F10", SDL_SCANCODE_F10},
      {"F11", SDL_SCANCODE_F11},          {"NumpadEnter", SDL_SCANCODE_KP_ENTER},
      {"ShiftRight", SDL_SCANCODE_RSHIFT}, {"Quote", SDL_SCANCODE_APOSTROPHE},
      {"", SDL_SCANCODE_UNKNOWN},         {"keyw", SDL_SCANCODE_UNKNOWN},
      {"Fn", SDL_SCANCODE_UNKNOWN},       {"KeyW ", SDL_SCANCODE_UNKNOWN},
  };
  for (const Case& c : cases) EXPECT_EQ(host::scancodeForDomCode(c.code), c.scancode) << '"' << c.code << '"';
}

// Every key a player is told about has a name the browser sends.
TEST(BrowserKeys, EveryDefaultKeyAndTheMenuKeyCanBePressed) {
  // Escape, F10 and Q are added by hand to whatever the default bindings hold, so a binding added
  // there is tested here without a change to this list.
  std::vector<SDL_Scancode> keys = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_F10, SDL_SCANCODE_Q};
  for (const pad::KeyBinding& binding : pad::defaultKeyBindings()) keys.push_back(binding.scancode);
  const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (SDL_Scancode key : keys) {
    // The lookup goes from code to scancode only, so the test searches backwards: it tries the
    // names below and KeyA to KeyZ until one gives the key. A default binding on another key, such
    // as F5, fails here until its browser name is added to the list.
    bool named = false;
    for (const char* code : {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Enter", "Backspace", "Escape",
                             "F10", "Digit1", "Digit3"}) {
      named = named || host::scancodeForDomCode(code) == key;
    }
    for (int i = 0; i < 26; ++i) named = named || host::scancodeForDomCode(std::string("Key") + letters[i]) == key;
    EXPECT_TRUE(named) << SDL_GetScancodeName(key);
  }
}

TEST(BrowserEvents, RecordsBecomeTheWindowsEvents) {
  struct Case {
    const char* name;
    BrowserEvent event;
    std::optional<Uint32> type;  // none: the record is dropped
  };
  // The edges of each range are here: SDL_NUM_SCANCODES is the first scancode past the table,
  // button 17 the first past the layout and axis 6 the first past the six axes. Button 6, the left
  // trigger, gives no event, because triggers are reported as axes.
  const Case cases[] = {
      {"key down", record(BrowserEventKind::KeyDown, SDL_SCANCODE_X), SDL_KEYDOWN},
      {"key up", record(BrowserEventKind::KeyUp, SDL_SCANCODE_X), SDL_KEYUP},
      {"unknown key", record(BrowserEventKind::KeyDown, SDL_SCANCODE_UNKNOWN), std::nullopt},
      {"key past the table", record(BrowserEventKind::KeyDown, SDL_NUM_SCANCODES), std::nullopt},
      {"negative key", record(BrowserEventKind::KeyUp, -4), std::nullopt},
      {"focus lost", record(BrowserEventKind::FocusLost), SDL_WINDOWEVENT},
      {"focus gained", record(BrowserEventKind::FocusGained), SDL_WINDOWEVENT},
      {"pad connected", record(BrowserEventKind::PadConnected, 2), SDL_CONTROLLERDEVICEADDED},
      {"pad disconnected", record(BrowserEventKind::PadDisconnected, 2), SDL_CONTROLLERDEVICEREMOVED},
      {"button A", record(BrowserEventKind::PadButton, 0, 0, 1), SDL_CONTROLLERBUTTONDOWN},
      {"button up", record(BrowserEventKind::PadButton, 0, 0, 0), SDL_CONTROLLERBUTTONUP},
      {"left trigger as a button", record(BrowserEventKind::PadButton, 0, 6, 1), std::nullopt},
      {"button past the layout", record(BrowserEventKind::PadButton, 0, 17, 1), std::nullopt},
      {"stick axis", record(BrowserEventKind::PadAxis, 0, 1, -32768), SDL_CONTROLLERAXISMOTION},
      {"trigger axis", record(BrowserEventKind::PadAxis, 0, 5, 32767), SDL_CONTROLLERAXISMOTION},
      {"axis past the layout", record(BrowserEventKind::PadAxis, 0, 6, 0), std::nullopt},
      {"unknown kind", record(static_cast<BrowserEventKind>(99)), std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<SDL_Event> event = host::sdlEventFor(c.event);
    // Has to be an ASSERT: once it holds, an event implies an expected type, so the dereference of
    // c.type below is valid.
    ASSERT_EQ(event.has_value(), c.type.has_value()) << c.name;
    if (event) {
      EXPECT_EQ(event->type, *c.type) << c.name;
    }
  }
}

TEST(BrowserEvents, StandardLayoutButtonsAndAxesAreTheControllers) {
  struct Case {
    int32_t standard;
    SDL_GameControllerButton button;
  };
  // Indexed by the browser's standard gamepad layout. 6 and 7 are missing because they are the
  // triggers, which SDL has as axes and not as buttons.
  const Case buttons[] = {
      {0, SDL_CONTROLLER_BUTTON_A},           {1, SDL_CONTROLLER_BUTTON_B},
      {2, SDL_CONTROLLER_BUTTON_X},           {3, SDL_CONTROLLER_BUTTON_Y},
      {4, SDL_CONTROLLER_BUTTON_LEFTSHOULDER}, {5, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
      {8, SDL_CONTROLLER_BUTTON_BACK},        {9, SDL_CONTROLLER_BUTTON_START},
      {10, SDL_CONTROLLER_BUTTON_LEFTSTICK},  {11, SDL_CONTROLLER_BUTTON_RIGHTSTICK},
      {12, SDL_CONTROLLER_BUTTON_DPAD_UP},    {13, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
      {14, SDL_CONTROLLER_BUTTON_DPAD_LEFT},  {15, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
      {16, SDL_CONTROLLER_BUTTON_GUIDE},
  };
  for (const Case& c : buttons) {
    // Pad 3 rather than 0, so that an event which lost its pad index would show in the check of
    // `which`.
    std::optional<SDL_Event> event = host::sdlEventFor(record(BrowserEventKind::PadButton, 3, c.standard, 1));
    ASSERT_TRUE(event) << "button " << c.standard;
    EXPECT_EQ(event->cbutton.button, c.button) << "button " << c.standard;
    EXPECT_EQ(event->cbutton.which, 3) << "button " << c.standard;
  }
  // The position in this table is the axis number in the page's record: 0 to 3 are the sticks, 4
  // and 5 the triggers.
  const SDL_GameControllerAxis axes[] = {SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,
                                         SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY,
                                         SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
  for (int32_t axis = 0; axis < 6; ++axis) {
    // 40000 does not fit SDL's signed 16-bit axis value. Cut to 16 bits it would become 40000 -
    // 65536 = -25536, a push the opposite way; held to the range it is 32767.
    std::optional<SDL_Event> event = host::sdlEventFor(record(BrowserEventKind::PadAxis, 1, axis, 40000));
    ASSERT_TRUE(event) << "axis " << axis;
    EXPECT_EQ(event->caxis.axis, axes[axis]) << "axis " << axis;
    EXPECT_EQ(event->caxis.value, 32767) << "axis " << axis << ": held to the axis's range";
  }
}

// Through the desktop's router: the game sees the same as from a window.
class PageControllers : public host::ControllerOpener {
 public:
  // Takes the place of opening a real SDL controller. The device index is given back as the
  // instance id, so the `which` of later button events, which is the page's pad index, names the
  // same pad as its connection did.
  std::optional<SDL_JoystickID> open(int deviceIndex) override { return deviceIndex; }
  void close(SDL_JoystickID) override {}
};

// Feeds records through sdlEventFor and the EventRouter, then reads the result at the far end: the
// port records and the state of the menu.
TEST(BrowserEvents, RoutedAsTheDesktopsWindowRoutesThem) {
  struct Case {
    const char* name;
    std::vector<BrowserEvent> records;
    // Buttons that must be down on port 0; 0 means that no button may be down at all.
    uint16_t port0Buttons;
    bool port1Connected;
    bool menuOpen;
  };
  // A key pressed and let go before the ports are read must still show as Cross, or a quick tap
  // between two reads would be lost. The first gamepad shares port 0 with the keyboard, so it
  // takes a second one to connect port 1.
  const Case cases[] = {
      {"X held is Cross", {record(BrowserEventKind::KeyDown, SDL_SCANCODE_X)}, PAD_BTN_CROSS, false, false},
      {"X pressed and let go", {record(BrowserEventKind::KeyDown, SDL_SCANCODE_X),
                                record(BrowserEventKind::KeyUp, SDL_SCANCODE_X)}, PAD_BTN_CROSS, false, false},
      {"Escape opens the menu", {record(BrowserEventKind::KeyDown, SDL_SCANCODE_ESCAPE)}, 0, false, true},
      {"a hidden page pauses", {record(BrowserEventKind::FocusLost)}, 0, false, true},
      {"a gamepad's A on port 0", {record(BrowserEventKind::PadConnected, 0),
                                   record(BrowserEventKind::PadButton, 0, 0, 1)}, PAD_BTN_CROSS, false, false},
      {"a second gamepad takes port 1", {record(BrowserEventKind::PadConnected, 0),
                                         record(BrowserEventKind::PadConnected, 1)}, 0, true, false},
      {"the guide button opens the menu", {record(BrowserEventKind::PadConnected, 0),
                                           record(BrowserEventKind::PadButton, 0, 16, 1)}, 0, false, true},
  };
  for (const Case& c : cases) {
    // Pending system events outlive a single case, so they are taken and dropped here; otherwise
    // what an earlier case left behind could carry over into this one.
    sysutil::takePending();
    // Pads, menu and router are made anew for each case, so that a key held or a menu opened in
    // one does not show in the next.
    pad::HostPads pads(true);
    pads.keyboard().setBindings(pad::defaultKeyBindings());
    sysutil::SystemMenu menu;
    PageControllers controllers;
    host::EventRouter router(pads, menu, controllers, {nullptr, nullptr, [] { return false; }});
    for (const BrowserEvent& r : c.records) {
      // A record that has no SDL event is skipped, not routed as an empty event.
      if (std::optional<SDL_Event> event = host::sdlEventFor(r)) router.route(*event);
    }
    pad::PortRecords ports = pads.ports();
    // The mask lets other buttons be down too. With an expected value of 0 it would hold for any
    // input, which is why that case gets the exact check below.
    EXPECT_EQ(ports[0].data.buttons & c.port0Buttons, c.port0Buttons) << c.name;
    if (c.port0Buttons == 0) {
      EXPECT_EQ(ports[0].data.buttons, 0) << c.name;
    }
    EXPECT_EQ(ports[1].connected, c.port1Connected) << c.name;
    EXPECT_EQ(menu.isOpen(), c.menuOpen) << c.name;
  }
}

// The page writes as web_host.js does: the slot, then the count moved on,
// counting to twice the slots so that a full ring is told from an empty one.
void pageWrites(host::BrowserEventRing& ring, const BrowserEvent& event) {
  // The page is the only writer, so it can read the count, fill the slot and store the new count
  // without a lock. With 4 slots the count runs from 0 to 7: at 7 the record goes into slot 7 % 4
  // = 3 and the count goes back to 0. The slot must be filled before the count moves, since the
  // count is what tells the reader that a record is there.
  int32_t written = ring.written.load();
  ring.slots[written % host::BrowserEventRing::kSlots] = event;
  ring.written.store((written + 1) % (2 * host::BrowserEventRing::kSlots));
}

// Each round writes one record fewer than there are slots, so the rounds start at different slots.
// With 4 slots they start at 0, 3, 2, 1 and 0, and the 15 records also take the count past its own
// wrap at 8.
TEST(BrowserEventRing, TakesEveryRecordInOrderAcrossTheWrap) {
  host::BrowserEventRing ring;
  EXPECT_FALSE(ring.take());
  int32_t next = 0;
  for (int round = 0; round < 5; ++round) {
    // The a field serves as a serial number here, not as a scancode: the ring carries records
    // without looking into them. It goes on from round to round through `next`, so a stale record
    // from an earlier round would be noticed.
    for (int i = 0; i < host::BrowserEventRing::kSlots - 1; ++i) pageWrites(ring, record(BrowserEventKind::KeyDown, next + i));
    for (int i = 0; i < host::BrowserEventRing::kSlots - 1; ++i) {
      std::optional<BrowserEvent> taken = ring.take();
      ASSERT_TRUE(taken) << "round " << round << ", record " << i;
      EXPECT_EQ(taken->a, next + i) << "round " << round;
    }
    // Once the records of a round are taken the ring must say it is empty, wherever in the slots
    // it then stands.
    EXPECT_FALSE(ring.take()) << "round " << round;
    next += host::BrowserEventRing::kSlots - 1;
  }
}

}  // namespace
