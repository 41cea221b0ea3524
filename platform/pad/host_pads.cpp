/*
 * Merges the input devices into one record for each port, in rising order of precedence:
 * controllers first, then the keyboard over port 0, then the mouse over its right stick. ports()
 * only reads; poll() takes the same snapshot and afterwards clears the devices' remembered
 * presses.
 */
#include "pad/host_pads.h"

#include <optional>

#include "console/host.h"

namespace pad {

namespace {

bool leftStickPushed(const PadData& data) { return data.ANA_L_H != 128 || data.ANA_L_V != 128; }
bool rightStickPushed(const PadData& data) { return data.ANA_R_H != 128 || data.ANA_R_V != 128; }

PadData combine(const PadData& keys, const PadData& controller) {
  PadData data = controller;
  data.buttons |= keys.buttons;
  // A stick is taken over as a pair: a key pushing it sideways also replaces the controller's
  // vertical reading, with 128.
  if (leftStickPushed(keys)) {
    data.ANA_L_H = keys.ANA_L_H;
    data.ANA_L_V = keys.ANA_L_V;
  }
  if (rightStickPushed(keys)) {
    data.ANA_R_H = keys.ANA_R_H;
    data.ANA_R_V = keys.ANA_R_V;
  }
  return data;
}

}  // namespace

PortRecords HostPads::ports() const {
  PortRecords records{};
  for (int p = 0; p < ControllerPads::kPorts; ++p) {
    std::optional<PadData> controller = controllers_.port(p);
    if (controller) records[p] = {true, *controller};
  }
  if (withKeyboard_) {
    PadData keys = keyboard_.data();
    records[0] = {true, records[0].connected ? combine(keys, records[0].data) : keys};
    StickReading mouse = mouse_.reading();
    if (!mouse.atRest()) {
      records[0].data.ANA_R_H = mouse.horizontal;
      records[0].data.ANA_R_V = mouse.vertical;
    }
  }
  return records;
}

PortRecords HostPads::poll() {
  PortRecords records = ports();
  keyboard_.polled();
  mouse_.polled();
  controllers_.polled();
  return records;
}

}  // namespace pad
