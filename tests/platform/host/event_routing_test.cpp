// The table from the window's SDL events to what the console sees: system
// events posted and the records of pad ports 0-3.
#include "host/sdl_events.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "console/host.h"
#include "console/sysutil.h"
#include "sysutil/event_hooks.h"

namespace {

// Controller at device index i has instance id 100 + i.
class FakeControllers : public host::ControllerOpener {
 public:
  // Opening succeeds for whatever index comes, and a second open of index 0 would give 100 again,
  // so a controller announced twice can be recognised by its id.
  std::optional<SDL_JoystickID> open(int deviceIndex) override { return 100 + deviceIndex; }
  void close(SDL_JoystickID id) override { closed.push_back(id); }
  std::vector<SDL_JoystickID> closed;
};

// The event starts zeroed, so fields not set here are 0. A nonzero repeat marks a key-down that
// SDL makes while the key is held, which the menu, quit and screenshot rows use to check that one
// press acts once.
SDL_Event key(SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.keysym.mod = mod;
  e.key.repeat = repeat;
  return e;
}
SDL_Event press(SDL_Scancode code) { return key(code, true); }
SDL_Event window(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = id;
  return e;
}
SDL_Event quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}
// SDL gives the which field two meanings: a device index in the added event, an instance id in the
// removed, button and axis events. Hence added(1) is followed by removed(101), not removed(1).
SDL_Event added(int deviceIndex) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEADDED;
  e.cdevice.which = deviceIndex;
  return e;
}
SDL_Event removed(SDL_JoystickID id) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = id;
  return e;
}
SDL_Event button(SDL_JoystickID id, SDL_GameControllerButton b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = id;
  e.cbutton.button = static_cast<Uint8>(b);
  return e;
}
SDL_Event axis(SDL_JoystickID id, SDL_GameControllerAxis a, int16_t value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = id;
  e.caxis.axis = static_cast<Uint8>(a);
  e.caxis.value = value;
  return e;
}

// Not an SDL event: the pad poll of a frame, which takes the records.
SDL_Event poll() {
  SDL_Event e{};
  e.type = SDL_LASTEVENT;
  return e;
}
// SDL_LASTEVENT only bounds SDL's event numbers, so it cannot be mistaken for one of the events
// built above. The test loops must catch it before the router.
bool isPoll(const SDL_Event& e) { return e.type == SDL_LASTEVENT; }

// What a case expects in one pad record. Sticks lie in 0 to 255 with 128 at the centre. The rows
// fill it by position, as buttons, lh, lv, rh, rv: Pad{0, 255, 0, 128, 128} is the left stick
// pushed right and up with no button.
struct Pad {
  uint16_t buttons = 0;
  uint16_t lh = 128, lv = 128, rh = 128, rv = 128;
};
const Pad kAtRest{};

// One row: a fresh router is fed the events in order, then what it did is compared. The members
// are filled by position, so a new one belongs at the end, and a row that needs menuShown must
// spell out the two counts before it.
struct RoutingCase {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<uint64_t> posted;
  // Ports a row leaves out stay null. {kAtRest} therefore means a pad at rest on port 0, which the
  // keyboard keeps connected even without a controller, and nothing on ports 1 to 3.
  std::optional<Pad> ports[4];  // null: no pad on the port
  int fullscreenToggles = 0;
  int screenshots = 0;
  bool menuShown = false;  // what the game was told last
};

constexpr SDL_JoystickID kFirst = 100;
constexpr SDL_JoystickID kSecond = 101;

// The stick rows fit (value + 32768) / 256 rounded down: -32768 gives 0, -1 gives 32767 / 256 =
// 127, 0 gives 128 and 32767 gives 255. The trigger value 8191 is one short of 8192, a quarter of
// 32768, and leaves R2 up. Where a row expects a released button to be up, a poll stands between
// press and release, because an unpolled press is kept for the next poll.
std::vector<RoutingCase> routingCases() {
  return {
      {"closing the window asks to quit", {window(SDL_WINDOWEVENT_CLOSE)}, {SYSUTIL_EXIT_GAME}, {kAtRest}},
      {"SDL's quit asks to quit", {quit()}, {SYSUTIL_EXIT_GAME}, {kAtRest}},
      {"Escape opens, Escape again closes",
       {press(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_ESCAPE, false), press(SDL_SCANCODE_ESCAPE)},
       {SYSUTIL_MENU_OPEN, SYSUTIL_MENU_CLOSE},
       {kAtRest}},
      {"a held Escape's repeats do not toggle",
       {press(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_ESCAPE, true, KMOD_NONE, 1)},
       {SYSUTIL_MENU_OPEN},
       {kAtRest}},
      {"losing focus opens the menu once",
       {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED), window(SDL_WINDOWEVENT_FOCUS_LOST)},
       {SYSUTIL_MENU_OPEN},
       {kAtRest}},
      {"losing focus with the menu open leaves it open",
       {press(SDL_SCANCODE_ESCAPE), window(SDL_WINDOWEVENT_FOCUS_LOST)},
       {SYSUTIL_MENU_OPEN},
       {kAtRest}},
      {"losing focus lets go of held keys",
       {press(SDL_SCANCODE_Z), press(SDL_SCANCODE_W), window(SDL_WINDOWEVENT_FOCUS_LOST)},
       {SYSUTIL_MENU_OPEN},
       {kAtRest}},
      {"minimising the window opens the menu", {window(SDL_WINDOWEVENT_MINIMIZED)}, {SYSUTIL_MENU_OPEN}, {kAtRest}},
      {"hiding the window opens the menu, and showing it again leaves it open",
       {window(SDL_WINDOWEVENT_HIDDEN), window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_RESTORED)},
       {SYSUTIL_MENU_OPEN},
       {kAtRest}},
      {"Q quits while the menu is shown, once per press, and is not L1",
       {press(SDL_SCANCODE_Q), key(SDL_SCANCODE_Q, true, KMOD_NONE, 1)},
       {SYSUTIL_EXIT_GAME},
       {kAtRest},
       0,
       0,
       true},
      {"Q is L1 while the game runs", {press(SDL_SCANCODE_Q)}, {}, {Pad{PAD_BTN_L1}}},
      {"the guide button toggles the menu",
       {added(0), button(kFirst, SDL_CONTROLLER_BUTTON_GUIDE, true),
        button(kFirst, SDL_CONTROLLER_BUTTON_GUIDE, false), button(kFirst, SDL_CONTROLLER_BUTTON_GUIDE, true)},
       {SYSUTIL_MENU_OPEN, SYSUTIL_MENU_CLOSE},
       {kAtRest}},
      {"pad 0 leaving opens the menu, and its held stick is gone",
       {added(0), axis(kFirst, SDL_CONTROLLER_AXIS_LEFTX, -32768), removed(kFirst)},
       {SYSUTIL_MENU_OPEN},
       {kAtRest}},
      {"pad 1 leaving does not open the menu",
       {added(0), added(1), removed(kSecond)},
       {},
       {kAtRest}},
      {"controller buttons become pad buttons",
       {added(0), button(kFirst, SDL_CONTROLLER_BUTTON_A, true), button(kFirst, SDL_CONTROLLER_BUTTON_BACK, true),
        button(kFirst, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true)},
       {},
       {Pad{PAD_BTN_CROSS | PAD_BTN_SELECT | PAD_BTN_L1}}},
      {"a button released after a poll is up",
       {added(0), button(kFirst, SDL_CONTROLLER_BUTTON_A, true), poll(),
        button(kFirst, SDL_CONTROLLER_BUTTON_A, false)},
       {},
       {kAtRest}},
      {"stick extremes reach 0 and 255",
       {added(0), axis(kFirst, SDL_CONTROLLER_AXIS_LEFTX, -32768), axis(kFirst, SDL_CONTROLLER_AXIS_LEFTY, 32767),
        axis(kFirst, SDL_CONTROLLER_AXIS_RIGHTX, 0), axis(kFirst, SDL_CONTROLLER_AXIS_RIGHTY, -1)},
       {},
       {Pad{0, 0, 255, 128, 127}}},
      {"triggers pressed a quarter in are L2 and R2",
       {added(0), axis(kFirst, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767),
        axis(kFirst, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 8191)},
       {},
       {Pad{PAD_BTN_L2}}},
      {"the second controller is pad 1",
       {added(0), added(1), button(kSecond, SDL_CONTROLLER_BUTTON_Y, true),
        axis(kSecond, SDL_CONTROLLER_AXIS_RIGHTX, 32767)},
       {},
       {kAtRest, Pad{PAD_BTN_TRIANGLE, 128, 128, 255, 128}}},
      {"controllers are told apart by instance id",
       {added(0), added(1), removed(kFirst), button(kSecond, SDL_CONTROLLER_BUTTON_B, true)},
       {SYSUTIL_MENU_OPEN},
       {kAtRest, Pad{PAD_BTN_CIRCLE}}},
      {"a controller announced twice takes one port",
       {added(0), added(0), added(1)},
       {},
       {kAtRest, kAtRest}},
      {"keys drive pad 0's sticks", {press(SDL_SCANCODE_W), press(SDL_SCANCODE_D)}, {}, {Pad{0, 255, 0, 128, 128}}},
      {"a key released after a poll is up",
       {press(SDL_SCANCODE_RETURN), poll(), key(SDL_SCANCODE_RETURN, false)},
       {},
       {kAtRest}},
      {"Enter is Start", {press(SDL_SCANCODE_RETURN)}, {}, {Pad{PAD_BTN_START}}},
      {"Alt+Enter switches fullscreen and is not Start",
       {key(SDL_SCANCODE_RETURN, true, KMOD_LALT)},
       {},
       {kAtRest},
       1},
      {"F11 switches fullscreen", {press(SDL_SCANCODE_F11)}, {}, {kAtRest}, 1},
      {"F10 asks for a screenshot, once per press",
       {press(SDL_SCANCODE_F10), key(SDL_SCANCODE_F10, true, KMOD_NONE, 1)},
       {},
       {kAtRest},
       0,
       1},
      {"keyboard and controller buttons add up on pad 0",
       {added(0), button(kFirst, SDL_CONTROLLER_BUTTON_A, true), press(SDL_SCANCODE_BACKSPACE)},
       {},
       {Pad{PAD_BTN_CROSS | PAD_BTN_SELECT}}},
      {"a stick pushed by keys overrides the controller's",
       {added(0), axis(kFirst, SDL_CONTROLLER_AXIS_LEFTX, 32767), axis(kFirst, SDL_CONTROLLER_AXIS_RIGHTX, 32767),
        press(SDL_SCANCODE_A)},
       {},
       {Pad{0, 0, 128, 255, 128}}},
  };
}

TEST(EventRouting, SdlEventsBecomeConsoleEventsAndPadRecords) {
  for (const RoutingCase& c : routingCases()) {
    // The queue is reached through a free function and outlives the objects below. Events left by
    // an earlier test or row would otherwise be counted as this row's.
    sysutil::takePending();
    pad::HostPads pads(true);
    sysutil::SystemMenu menu;
    FakeControllers controllers;
    int fullscreenToggles = 0, screenshots = 0;
    // The pads, menu and controllers are declared before the router so that they outlive it. The
    // hooks go in by position: fullscreen, screenshot, and whether the menu is shown, which
    // decides if Q quits or is L1.
    host::EventRouter router(pads, menu, controllers,
                             {[&] { ++fullscreenToggles; }, [&] { ++screenshots; }, [&] { return c.menuShown; }});
    for (const SDL_Event& event : c.events) {
      if (isPoll(event)) {
        // The returned records are dropped; the call matters because it marks the presses so far
        // as seen, so that a later release takes effect at once.
        pads.poll();
      } else {
        router.route(event);
      }
    }

    // Order counts: Escape pressed twice must give open and then close. A row with no posted
    // events demands an empty queue.
    EXPECT_EQ(sysutil::takePending(), c.posted) << c.name;
    EXPECT_EQ(fullscreenToggles, c.fullscreenToggles) << c.name;
    EXPECT_EQ(screenshots, c.screenshots) << c.name;
    pad::PortRecords ports = pads.ports();
    for (int p = 0; p < 4; ++p) {
      // A failed ASSERT leaves the test, so the rows after a mismatch are not run; comparing the
      // records of a port that should not exist would tell nothing.
      ASSERT_EQ(ports[p].connected, c.ports[p].has_value()) << c.name << ", port " << p;
      if (!c.ports[p]) continue;
      const PadData& data = ports[p].data;
      const Pad& want = *c.ports[p];
      EXPECT_EQ(data.buttons, want.buttons) << c.name << ", port " << p;
      EXPECT_EQ(data.ANA_L_H, want.lh) << c.name << ", port " << p;
      EXPECT_EQ(data.ANA_L_V, want.lv) << c.name << ", port " << p;
      EXPECT_EQ(data.ANA_R_H, want.rh) << c.name << ", port " << p;
      EXPECT_EQ(data.ANA_R_V, want.rv) << c.name << ", port " << p;
    }
  }
}

// Like RoutingCase, but checks pad 0 at each poll rather than the state at the end. The polled
// list needs one entry for each poll() in events.
struct TapCase {
  const char* name;
  std::vector<SDL_Event> events;  // with the polls among them
  std::vector<Pad> polled;        // pad 0 at each poll
};

SDL_Event release(SDL_Scancode code) { return key(code, false); }

// Rule behind the rows: a press is held over until the next poll, even if its release came first,
// and then gives way to the real state. Press, release, poll, poll reads down, up; press, release,
// press, poll, poll reads down, down, since the key is still held. Losing focus drops the
// held-over press too.
std::vector<TapCase> tapCases() {
  using Down = SDL_Scancode;
  const Down x = SDL_SCANCODE_X, z = SDL_SCANCODE_Z, w = SDL_SCANCODE_W;
  const Pad cross{PAD_BTN_CROSS};
  const auto a = SDL_CONTROLLER_BUTTON_A;
  return {
      {"a key tapped between two polls is down at the next one only",
       {press(x), release(x), poll(), poll()},
       {cross, kAtRest}},
      {"a key held across polls is down until it is released",
       {press(x), poll(), poll(), release(x), poll()},
       {cross, cross, kAtRest}},
      {"a press after a poll belongs to the next poll", {poll(), press(x), release(x), poll()}, {kAtRest, cross}},
      {"two taps between the same polls are one press", {press(x), release(x), press(x), release(x), poll(), poll()},
       {cross, kAtRest}},
      {"a tap and a new press between polls read as held",
       {press(x), release(x), press(x), poll(), poll()},
       {cross, cross}},
      {"a tapped direction key pushes the stick at one poll",
       {press(w), release(w), poll(), poll()},
       {Pad{0, 128, 0, 128, 128}, kAtRest}},
      {"a release never pressed is up", {release(x), poll()}, {kAtRest}},
      {"losing focus forgets a tap as well", {press(x), release(x), window(SDL_WINDOWEVENT_FOCUS_LOST), poll()},
       {kAtRest}},
      {"a controller button tapped between polls is down at the next one only",
       {added(0), button(kFirst, a, true), button(kFirst, a, false), poll(), poll()},
       {cross, kAtRest}},
      {"a trigger pulled and let go between polls is down at the next one only",
       {added(0), axis(kFirst, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), axis(kFirst, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0),
        poll(), poll()},
       {Pad{PAD_BTN_L2}, kAtRest}},
      {"taps of the keyboard and a controller on pad 0 add up",
       {added(0), button(kFirst, a, true), button(kFirst, a, false), press(z), release(z), poll(), poll()},
       {Pad{PAD_BTN_CROSS | PAD_BTN_CIRCLE}, kAtRest}},
  };
}

TEST(EventRouting, APressReleasedBeforeThePollIsDownInThatPollsRecord) {
  for (const TapCase& c : tapCases()) {
    pad::HostPads pads(true);
    sysutil::SystemMenu menu;
    FakeControllers controllers;
    // No row here presses F10, F11, Alt+Enter or Q, the keys whose effects go through the hooks,
    // so none are given.
    host::EventRouter router(pads, menu, controllers, {});
    std::vector<Pad> polled;
    for (const SDL_Event& event : c.events) {
      if (!isPoll(event)) {
        router.route(event);
        continue;
      }
      const PadData data = pads.poll()[0].data;
      polled.push_back({data.buttons, data.ANA_L_H, data.ANA_L_V, data.ANA_R_H, data.ANA_R_V});
    }
    // Must hold before the loop, which indexes both lists by i.
    ASSERT_EQ(polled.size(), c.polled.size()) << c.name;
    for (size_t i = 0; i < polled.size(); ++i) {
      EXPECT_EQ(polled[i].buttons, c.polled[i].buttons) << c.name << ", poll " << i + 1;
      EXPECT_EQ(polled[i].lh, c.polled[i].lh) << c.name << ", poll " << i + 1;
      EXPECT_EQ(polled[i].lv, c.polled[i].lv) << c.name << ", poll " << i + 1;
      EXPECT_EQ(polled[i].rh, c.polled[i].rh) << c.name << ", poll " << i + 1;
      EXPECT_EQ(polled[i].rv, c.polled[i].rv) << c.name << ", poll " << i + 1;
    }
    // The row that loses focus posts an open-menu event; it is taken here so that it cannot reach
    // another test.
    sysutil::takePending();
  }
}

// Device index 2 is opened as 102, and 102 is what must be closed: the id that open returned, not
// the index. It is the only controller, so it sits on pad 0, and its leaving posts the open-menu
// event taken at the end.
TEST(EventRouting, ADisconnectedControllerIsClosed) {
  pad::HostPads pads(true);
  sysutil::SystemMenu menu;
  FakeControllers controllers;
  host::EventRouter router(pads, menu, controllers, {});
  router.route(added(2));
  router.route(removed(102));
  EXPECT_EQ(controllers.closed, std::vector<SDL_JoystickID>{102});
  sysutil::takePending();
}

TEST(HostPads, WithoutAKeyboardOnlyControllersAreConnected) {
  pad::HostPads pads(false);
  EXPECT_FALSE(pads.ports()[0].connected);
  // The first controller attached takes port 0, whatever its id. With a keyboard, port 0 would be
  // connected from the start.
  pads.controllers().attach(9);
  EXPECT_TRUE(pads.ports()[0].connected);
}

}  // namespace
