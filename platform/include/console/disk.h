// Files on the console's disk (/dev_hdd0/...): whole small files read and
// replaced in one call, as a game's save data needs. On the host the paths
// map into the data folder; nothing outside it can be reached. Messages
// name the files where they are on the host, one line each.
#pragma once

#include <cstdint>

// Reads up to capacity bytes of the file into buffer. Returns the number of
// bytes read (0 for an empty file), or -1 when the file is missing or
// cannot be read. A missing file is no news; one that is there but cannot
// be read (not a regular file, not readable, a read error) is reported.
// Never waits: a pipe or a device in the file's place is not opened for
// reading. A save cut short is dealt with first (see diskWriteFiles), and
// what an interrupted replacement of this file left behind is removed.
int32_t diskReadFile(const char* path, uint8_t* buffer, uint32_t capacity);

// Reports a file that was read but cannot be used: its host path and what
// is wrong with it, in one line.
void diskReportDamagedFile(const char* path, const char* what);

// Replaces the file with size bytes, creating its folders when missing.
// The old file stays whole until the new one is complete on the disk; on
// any failure it is kept, one line goes to the error stream, and -1 is
// returned. Returns 0 on success.
int32_t diskWriteFile(const char* path, const uint8_t* data, uint32_t size);

struct DiskFile {
  const char* path;
  const uint8_t* data;
  uint32_t size;
};

// Replaces several files together, so that after a crash, a power cut or a
// failure at any single step they are all new or all old: every new file is
// written and synced beside its old one, which is kept as the way back, and
// the save is noted before the first old one is replaced; a save cut short
// after its note is finished at the next disk access, one cut short before
// it is dropped, and one whose replacement fails is taken back. Returns 0
// on success, -1 after one line naming the file and what failed.
int32_t diskWriteFiles(const DiskFile* files, uint32_t count);
