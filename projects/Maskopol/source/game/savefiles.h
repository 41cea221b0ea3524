// Maskopol's two save files on the console's disk, each one 32-bit signed
// value as 4 bytes, big-endian, no header.
#pragma once

#include <cstdint>

extern const char* const scorefilename;       // "/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.score"
extern const char* const experiencefilename;  // "/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.exp"

// The value of a save file: preset when the file is missing, unreadable or
// shorter than 4 bytes; the first 4 bytes otherwise.
int32_t readsavefile(const char* path, int32_t preset);

// Replaces the save file with value; on failure the old file stays and a
// line goes to the error stream. The game goes on either way.
void writesavefile(const char* path, int32_t value);
