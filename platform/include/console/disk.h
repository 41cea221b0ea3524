// Files on the console's disk (/dev_hdd0/...): whole small files read and
// replaced in one call, as a game's save data needs. On the host the paths
// map into the data folder; nothing outside it can be reached.
#pragma once

#include <cstdint>

// Reads up to capacity bytes of the file into buffer. Returns the number of
// bytes read (0 for an empty file), or -1 when the file is missing or
// cannot be read.
int32_t diskReadFile(const char* path, uint8_t* buffer, uint32_t capacity);

// Replaces the file with size bytes, creating its folders when missing.
// The old file stays whole until the new one is complete on the disk; on
// any failure it is kept, one line goes to the error stream, and -1 is
// returned. Returns 0 on success.
int32_t diskWriteFile(const char* path, const uint8_t* data, uint32_t size);
