/*
 * Holds system event codes in a queue until the console side polls for them. hostPostSystemEvent()
 * appends a code under queueMutex; sysCheckCallback() obtains a batch, from the hook if one is set
 * and otherwise by emptying the queue, and passes each code to every slot that has a callback.
 */
#include "console/sysutil.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>

#include "console/host.h"
#include "sysutil/event_hooks.h"

namespace {

struct Slot {
  sysutilCallback callback = nullptr;
  void* userdata = nullptr;
};

std::array<Slot, 4> slots;
std::mutex queueMutex;
std::deque<uint64_t> queue;
sysutil::CheckHook checkHook = nullptr;

}  // namespace

namespace sysutil {

void setCheckHook(CheckHook hook) { checkHook = hook; }

std::vector<uint64_t> takePending() {
  std::lock_guard lock(queueMutex);
  std::vector<uint64_t> events(queue.begin(), queue.end());
  queue.clear();
  return events;
}

bool isPending(uint64_t code) {
  std::lock_guard lock(queueMutex);
  return std::find(queue.begin(), queue.end(), code) != queue.end();
}

}  // namespace sysutil

void hostPostSystemEvent(uint64_t code) {
  std::lock_guard lock(queueMutex);
  queue.push_back(code);
}

int32_t sysRegisterCallback(int32_t slot, sysutilCallback callback, void* userdata) {
  if (slot < 0 || slot >= static_cast<int32_t>(slots.size())) return -1;
  slots[slot] = {callback, userdata};
  return 0;
}

int32_t sysUnregisterCallback(int32_t slot) {
  if (slot < 0 || slot >= static_cast<int32_t>(slots.size())) return -1;
  slots[slot] = {};
  return 0;
}

int32_t sysCheckCallback(void) {
  // The host gathers what arrived (window, signals, a replay) first.
  std::vector<uint64_t> events = checkHook ? checkHook() : sysutil::takePending();
  // The batch is a local vector and takePending() has released queueMutex by now, so a callback
  // may post an event without deadlocking; that event waits for a later check.
  for (uint64_t code : events) {
    for (const Slot& slot : slots) {
      if (slot.callback) slot.callback(code, 0, slot.userdata);
    }
  }
  return 0;
}
