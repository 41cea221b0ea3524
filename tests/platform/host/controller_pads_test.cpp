/*
 * Checks how ControllerPads gives ports to controller ids and turns SDL buttons and axes into
 * console pad data. A new id takes the lowest free port, or waits when all four are taken;
 * detach() passes a freed port to the id that has waited longest. Input is addressed by id and
 * read back by port, where a stick at rest reads 128.
 */
#include "pad/controller_pads.h"

#include <gtest/gtest.h>

namespace {

using pad::ControllerPads;

TEST(ControllerPads, PortsFollowTheOrderOfConnection) {
  ControllerPads pads;
  for (SDL_JoystickID id : {40, 7, 23}) EXPECT_TRUE(pads.attach(id));
  // The ids 40, 7 and 23 are not in numeric order, so a port derived from the id instead of the
  // order of arrival would show.
  EXPECT_EQ(pads.portOf(40), 0);
  EXPECT_EQ(pads.portOf(7), 1);
  EXPECT_EQ(pads.portOf(23), 2);
  EXPECT_FALSE(pads.port(3).has_value());
}

TEST(ControllerPads, AKnownControllerIsNotAttachedTwice) {
  ControllerPads pads;
  EXPECT_TRUE(pads.attach(5));
  EXPECT_FALSE(pads.attach(5));
  EXPECT_FALSE(pads.port(1).has_value());
}

TEST(ControllerPads, OthersKeepTheirPortsWhenOneLeaves) {
  ControllerPads pads;
  pads.attach(1);
  pads.attach(2);
  pads.attach(3);
  EXPECT_EQ(pads.detach(2), 1);
  EXPECT_EQ(pads.portOf(1), 0);
  EXPECT_EQ(pads.portOf(3), 2);
  EXPECT_FALSE(pads.port(1).has_value());
  // The next one takes the lowest free port.
  pads.attach(4);
  EXPECT_EQ(pads.portOf(4), 1);
}

TEST(ControllerPads, AFifthControllerWaitsForAFreePort) {
  ControllerPads pads;
  // Ids 1 to 4 take ports 0 to 3; 5 and 6 wait in that order.
  for (SDL_JoystickID id = 1; id <= 6; ++id) pads.attach(id);
  EXPECT_FALSE(pads.portOf(5).has_value());
  // detach() returns the port the id had, and id 5 holds it as soon as the call returns.
  EXPECT_EQ(pads.detach(3), 2);
  EXPECT_EQ(pads.portOf(5), 2);  // the longest waiting
  EXPECT_FALSE(pads.portOf(6).has_value());
  EXPECT_FALSE(pads.detach(6).has_value());  // had no port
  EXPECT_FALSE(pads.detach(99).has_value());  // never known
}

TEST(ControllerPads, InputOfUnknownControllersIsIgnored) {
  ControllerPads pads;
  pads.attach(1);
  pads.setButton(2, SDL_CONTROLLER_BUTTON_A, true);
  pads.setAxis(2, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  ASSERT_TRUE(pads.port(0).has_value());
  EXPECT_EQ(pads.port(0)->buttons, 0);
  EXPECT_EQ(pads.port(0)->ANA_L_H, 128);
}

TEST(ControllerPads, AControllerReturningStartsAtRest) {
  ControllerPads pads;
  pads.attach(1);
  pads.setButton(1, SDL_CONTROLLER_BUTTON_A, true);
  pads.setAxis(1, SDL_CONTROLLER_AXIS_RIGHTY, 32767);
  pads.detach(1);
  pads.attach(1);
  ASSERT_TRUE(pads.port(0).has_value());
  // Id 1 gets port 0 again, but not the button it held or the stick position it left with.
  EXPECT_EQ(pads.port(0)->buttons, 0);
  EXPECT_EQ(pads.port(0)->ANA_R_V, 128);
}

// bit is the whole expected value of buttons; 0 stands for a controller button with no console
// counterpart.
struct ButtonCase {
  SDL_GameControllerButton button;
  uint16_t bit;
};

TEST(ControllerPads, EveryConsoleButtonHasAControllerButton) {
  const ButtonCase cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_BTN_LEFT},   {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PAD_BTN_DOWN},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PAD_BTN_RIGHT}, {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_BTN_UP},
      {SDL_CONTROLLER_BUTTON_START, PAD_BTN_START},      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PAD_BTN_R3},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, PAD_BTN_L3},     {SDL_CONTROLLER_BUTTON_BACK, PAD_BTN_SELECT},
      {SDL_CONTROLLER_BUTTON_X, PAD_BTN_SQUARE},         {SDL_CONTROLLER_BUTTON_A, PAD_BTN_CROSS},
      {SDL_CONTROLLER_BUTTON_B, PAD_BTN_CIRCLE},         {SDL_CONTROLLER_BUTTON_Y, PAD_BTN_TRIANGLE},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PAD_BTN_R1}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PAD_BTN_L1},
      {SDL_CONTROLLER_BUTTON_GUIDE, 0},                  {SDL_CONTROLLER_BUTTON_TOUCHPAD, 0},
  };
  uint16_t all = 0;
  for (const ButtonCase& c : cases) {
    // A new object for each case, so a bit left by the previous button cannot pass for this one.
    ControllerPads pads;
    pads.attach(1);
    pads.setButton(1, c.button, true);
    EXPECT_EQ(pads.port(0)->buttons, c.bit) << SDL_GameControllerGetStringForButton(c.button);
    all |= c.bit;
  }
  // The triggers are the last two.
  ControllerPads pads;
  pads.attach(1);
  pads.setAxis(1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  pads.setAxis(1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  EXPECT_EQ(pads.port(0)->buttons, PAD_BTN_L2 | PAD_BTN_R2);
  // Fourteen bits from the table and two from the triggers fill all sixteen; a console button
  // without a controller button would leave a gap.
  EXPECT_EQ(all | PAD_BTN_L2 | PAD_BTN_R2, 0xffff);
}

}  // namespace
