/*
 * Turns 32-bit values into 4 big-endian bytes and back for the disk functions, with the caller's
 * preset standing in for a failed read and a whole batch written in one call.
 */
#include "game/savefiles.h"

#include <array>
#include <cstdio>
#include <vector>

#include "console/disk.h"

const char* const scorefilename = "/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.score";
const char* const experiencefilename = "/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.exp";

namespace {

void reportshortfile(const char* path, int32_t length, int32_t preset) {
  char what[96];
  std::snprintf(what, sizeof what, "damaged (%d bytes, not 4); %d is used instead", static_cast<int>(length),
                static_cast<int>(preset));
  diskReportDamagedFile(path, what);
}

}  // namespace

int32_t readsavefile(const char* path, int32_t preset) {
  uint8_t bytes[4];
  const int32_t length = diskReadFile(path, bytes, 4);
  if (length < 0) return preset;  // missing, or reported by the disk
  // An empty file lands here too, with length 0, and is reported as damaged.
  if (length < 4) {
    reportshortfile(path, length, preset);
    return preset;
  }
  // Each byte is widened to unsigned before its shift, so a top byte of 128 or more cannot
  // overflow a signed int. The bytes 0, 0, 1, 244 give 500.
  const uint32_t value = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
                         uint32_t{bytes[3]};
  return static_cast<int32_t>(value);
}

void writesavefiles(const savefilevalue* values, int32_t count) {
  if (count <= 0) return;
  // files will hold pointers into bytes, so bytes gets its full size up front and has to live
  // until diskWriteFiles returns.
  std::vector<std::array<uint8_t, 4>> bytes(static_cast<size_t>(count));
  std::vector<DiskFile> files(static_cast<size_t>(count));
  for (size_t i = 0; i < files.size(); ++i) {
    const uint32_t bits = static_cast<uint32_t>(values[i].value);
    bytes[i] = {static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8),
                static_cast<uint8_t>(bits)};
    files[i] = {values[i].path, bytes[i].data(), 4};
  }
  diskWriteFiles(files.data(), static_cast<uint32_t>(files.size()));
}

void writesavefile(const char* path, int32_t value) {
  const savefilevalue single{path, value};
  writesavefiles(&single, 1);
}
