#include "game/savefiles.h"

#include "console/disk.h"

const char* const scorefilename = "/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.score";
const char* const experiencefilename = "/dev_hdd0/game/MASKOPOL1/USRDIR/maskopol.exp";

int32_t readsavefile(const char* path, int32_t preset) {
  uint8_t bytes[4];
  if (diskReadFile(path, bytes, 4) != 4) return preset;
  const uint32_t value = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
                         uint32_t{bytes[3]};
  return static_cast<int32_t>(value);
}

void writesavefile(const char* path, int32_t value) {
  const uint32_t bits = static_cast<uint32_t>(value);
  const uint8_t bytes[4] = {static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16),
                            static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)};
  diskWriteFile(path, bytes, 4);
}
