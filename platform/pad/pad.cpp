/*
 * Holds the port table between the host, which writes it through hostSetPad, and the game, which
 * reads it through the ioPad calls. portsMutex guards the table only, not pollHook or servedPads.
 * ioPadInit must run before reads, since no port is served until then.
 */
#include "console/pad.h"

#include <array>
#include <mutex>

#include "console/host.h"
#include "pad/pad_ports.h"

namespace {

std::mutex portsMutex;
std::array<pad::Port, MAX_PADS> ports;
pad::PollHook pollHook = nullptr;
uint32_t servedPads = 0;

}  // namespace

namespace pad {

void setPollHook(PollHook hook) { pollHook = hook; }

Port port(uint32_t index) {
  std::lock_guard lock(portsMutex);
  return index < MAX_PADS ? ports[index] : Port{};
}

}  // namespace pad

PadData hostPadAtRest() {
  PadData data{};
  data.len = 24;
  data.ANA_L_H = data.ANA_L_V = data.ANA_R_H = data.ANA_R_V = 128;
  return data;
}

void hostSetPad(uint32_t port, bool connected, const PadData& data) {
  if (port >= MAX_PADS) return;
  std::lock_guard lock(portsMutex);
  ports[port].connected = connected;
  // A disconnected port keeps its last record, but ioPadGetData refuses it.
  if (connected) ports[port].data = data;
}

int32_t ioPadInit(uint32_t max) {
  servedPads = max < MAX_PADS ? max : MAX_PADS;
  return 0;
}

int32_t ioPadEnd(void) {
  servedPads = 0;
  return 0;
}

int32_t ioPadGetInfo(PadInfo* info) {
  if (!info) return -1;
  // Runs before the lock is taken: portsMutex is not recursive, so a hook calling hostSetPad under
  // it could deadlock.
  if (pollHook) pollHook();
  *info = PadInfo{};
  info->max = servedPads;
  std::lock_guard lock(portsMutex);
  for (uint32_t p = 0; p < servedPads; ++p) {
    info->status[p] = ports[p].connected ? 1 : 0;
    info->connected += info->status[p];
  }
  return 0;
}

// Reads what was last stored; only ioPadGetInfo refreshes the ports first.
int32_t ioPadGetData(uint32_t port, PadData* data) {
  if (!data || port >= servedPads) return -1;
  std::lock_guard lock(portsMutex);
  if (!ports[port].connected) return -1;
  *data = ports[port].data;
  return 0;
}
