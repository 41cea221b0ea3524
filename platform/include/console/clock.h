// The console's calendar clock. A run's seed comes from here, so the host
// can fix it for a recording or a replay.
#pragma once

#include <ctime>

time_t sysGetCurrentTime(time_t* out);
