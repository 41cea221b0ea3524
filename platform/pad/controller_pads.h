// Game controllers on pad ports 0-3. A controller takes the lowest free port
// when it connects and keeps it until it disconnects; controllers beyond four
// wait, in order of connection, for a port to free up. Controllers are told
// apart by SDL's instance id, never by device index.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "console/pad.h"

namespace pad {

class ControllerPads {
 public:
  static constexpr int kPorts = 4;

  // A controller connected; false if that instance is already known.
  bool attach(SDL_JoystickID id);
  // A controller disconnected; the port it had, if it had one.
  std::optional<int> detach(SDL_JoystickID id);

  void setButton(SDL_JoystickID id, SDL_GameControllerButton button, bool down);
  void setAxis(SDL_JoystickID id, SDL_GameControllerAxis axis, int16_t value);

  std::optional<int> portOf(SDL_JoystickID id) const;
  // The record of the controller on a port, if one is there. A button
  // (or trigger) pressed since the last poll counts as down even if
  // already released, so that a tap shorter than a frame reaches the game.
  std::optional<PadData> port(int port) const;

  // The records were taken by a pad poll: buttons released since count as
  // up from the next one.
  void polled();

 private:
  struct Controller {
    SDL_JoystickID id;
    int port;  // -1 while waiting for a free port
    uint16_t buttons;
    uint16_t pressedSincePoll;  // PAD_BTN_* bits, triggers included
    bool leftTrigger;
    bool rightTrigger;
    PadData sticks;
  };

  static void setTrigger(Controller& controller, bool& pressed, uint16_t bit, int16_t value);
  Controller* find(SDL_JoystickID id);
  const Controller* find(SDL_JoystickID id) const;
  std::optional<int> freePort() const;

  std::vector<Controller> controllers_;  // in order of connection
};

}  // namespace pad
