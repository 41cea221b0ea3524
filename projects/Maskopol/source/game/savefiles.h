// Maskopol's two save files on the console's disk, each one 32-bit signed
// value as 4 bytes, big-endian, no header.
#pragma once

#include <cstdint>

extern const char* const scorefilename;       // "/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.score"
extern const char* const experiencefilename;  // "/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.exp"

// The value of a save file: preset when the file is missing, unreadable or
// shorter than 4 bytes (a file that is there but cannot be used is reported
// in one line); the first 4 bytes otherwise.
int32_t readsavefile(const char* path, int32_t preset);

// A value to be saved, and the file it goes to.
struct savefilevalue {
  const char* path;
  int32_t value;
};

// Replaces the save files with the values, all together: every new file is
// complete on the disk before the first old one is replaced. On failure the
// old files stay and a line goes to the error stream. The game goes on
// either way.
void writesavefiles(const savefilevalue* values, int32_t count);

// writesavefiles of one file.
void writesavefile(const char* path, int32_t value);
