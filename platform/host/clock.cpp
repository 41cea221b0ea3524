/*
 * Supplies the current time from the host clock, unless a fixed time is set, which then holds
 * until it is cleared.
 */
#include "console/clock.h"

#include <optional>

#include "console/host.h"

namespace {
std::optional<int64_t> fixedTime;
}

void hostSetFixedTime(int64_t seconds) { fixedTime = seconds; }

void hostClearFixedTime() { fixedTime.reset(); }

time_t sysGetCurrentTime(time_t* out) {
  time_t now = fixedTime ? static_cast<time_t>(*fixedTime) : time(nullptr);
  if (out) *out = now;
  return now;
}
