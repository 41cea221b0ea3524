/*
 * Keeps one entry per connected controller, fed by SDL events and read back as pad records by
 * port. attach must come first, as button and axis events for an unknown id are dropped. setButton
 * and setAxis update the entry, port() builds a record from it without changing it, and polled()
 * then clears the latched presses.
 */
#include "pad/controller_pads.h"

#include <algorithm>

#include "console/host.h"
#include "pad/axis_mapping.h"
#include "pad/controller_buttons.h"

namespace pad {

bool ControllerPads::attach(SDL_JoystickID id) {
  if (find(id)) return false;
  // With all four ports taken the entry still joins the list with port -1, and its input is
  // tracked while it waits.
  Controller controller{id, freePort().value_or(-1), 0, 0, false, false, hostPadAtRest()};
  controllers_.push_back(controller);
  return true;
}

std::optional<int> ControllerPads::detach(SDL_JoystickID id) {
  auto it = std::find_if(controllers_.begin(), controllers_.end(),
                         [id](const Controller& c) { return c.id == id; });
  if (it == controllers_.end()) return std::nullopt;
  int port = it->port;
  controllers_.erase(it);
  if (port < 0) return std::nullopt;
  // The longest-waiting controller takes the freed port.
  for (Controller& waiting : controllers_) {
    // With five controllers attached on 0, 1, 2, 3 and -1, detaching the one on port 1 moves the
    // fifth there, yet 1 is still returned.
    if (waiting.port < 0) {
      waiting.port = port;
      break;
    }
  }
  return port;
}

void ControllerPads::setButton(SDL_JoystickID id, SDL_GameControllerButton button, bool down) {
  Controller* controller = find(id);
  uint16_t bit = padButtonFor(button);
  if (!controller || bit == 0) return;
  if (down) {
    controller->buttons |= bit;
    // Stays set when the button goes up, so port() still reports a tap until polled().
    controller->pressedSincePoll |= bit;
  } else {
    controller->buttons &= static_cast<uint16_t>(~bit);
  }
}

void ControllerPads::setAxis(SDL_JoystickID id, SDL_GameControllerAxis axis, int16_t value) {
  Controller* controller = find(id);
  if (!controller) return;
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: controller->sticks.ANA_L_H = stickFromAxis(value); break;
    case SDL_CONTROLLER_AXIS_LEFTY: controller->sticks.ANA_L_V = stickFromAxis(value); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: controller->sticks.ANA_R_H = stickFromAxis(value); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: controller->sticks.ANA_R_V = stickFromAxis(value); break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: setTrigger(*controller, controller->leftTrigger, PAD_BTN_L2, value); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: setTrigger(*controller, controller->rightTrigger, PAD_BTN_R2, value); break;
    default: break;
  }
}

void ControllerPads::setTrigger(Controller& controller, bool& pressed, uint16_t bit, int16_t value) {
  pressed = triggerPressed(value);
  // Only adds to the latch: falling below the threshold clears the flag, not the bit.
  if (pressed) controller.pressedSincePoll |= bit;
}

std::optional<int> ControllerPads::portOf(SDL_JoystickID id) const {
  const Controller* controller = find(id);
  if (!controller || controller->port < 0) return std::nullopt;
  return controller->port;
}

std::optional<PadData> ControllerPads::port(int port) const {
  for (const Controller& controller : controllers_) {
    if (controller.port != port) continue;
    PadData data = controller.sticks;
    // The sticks record supplies len and the axes; its own buttons field is not kept up to date,
    // so it is overwritten here.
    data.buttons = controller.buttons | controller.pressedSincePoll;
    if (controller.leftTrigger) data.buttons |= PAD_BTN_L2;
    if (controller.rightTrigger) data.buttons |= PAD_BTN_R2;
    return data;
  }
  return std::nullopt;
}

void ControllerPads::polled() {
  for (Controller& controller : controllers_) controller.pressedSincePoll = 0;
}

ControllerPads::Controller* ControllerPads::find(SDL_JoystickID id) {
  for (Controller& controller : controllers_) {
    if (controller.id == id) return &controller;
  }
  return nullptr;
}

const ControllerPads::Controller* ControllerPads::find(SDL_JoystickID id) const {
  // The non-const find only reads, so casting const away here modifies nothing.
  return const_cast<ControllerPads*>(this)->find(id);
}

std::optional<int> ControllerPads::freePort() const {
  for (int port = 0; port < kPorts; ++port) {
    bool taken = std::any_of(controllers_.begin(), controllers_.end(),
                             [port](const Controller& c) { return c.port == port; });
    // With ports 0 and 2 taken this returns 1.
    if (!taken) return port;
  }
  return std::nullopt;
}

}  // namespace pad
