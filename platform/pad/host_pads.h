// What the host's input devices make of pad ports 0-3: the game controllers
// on their ports, and the keyboard and the mouse on port 0 (together with a
// controller there, if one is).
#pragma once

#include <array>

#include "console/pad.h"
#include "pad/controller_pads.h"
#include "pad/keyboard_pad.h"
#include "pad/mouse_stick.h"

namespace pad {

struct PortRecord {
  bool connected = false;
  PadData data{};
};

using PortRecords = std::array<PortRecord, ControllerPads::kPorts>;

class HostPads {
 public:
  // With the keyboard (a window has it), port 0 is always connected.
  explicit HostPads(bool withKeyboard) : withKeyboard_(withKeyboard) {}

  KeyboardPad& keyboard() { return keyboard_; }
  const KeyboardPad& keyboard() const { return keyboard_; }
  MouseStick& mouse() { return mouse_; }
  const MouseStick& mouse() const { return mouse_; }
  ControllerPads& controllers() { return controllers_; }

  // Buttons of the keyboard and a controller on the same port add up; a
  // stick pushed on the keyboard overrides the controller's, and the mouse
  // pushing the right stick overrides both. A press since
  // the last poll counts as down, released or not.
  PortRecords ports() const;

  // The records of a pad poll: ports(); then presses already released are
  // forgotten, so that a tap between two polls is down in exactly one.
  PortRecords poll();

 private:
  bool withKeyboard_;
  KeyboardPad keyboard_;
  MouseStick mouse_;
  ControllerPads controllers_;
};

}  // namespace pad
