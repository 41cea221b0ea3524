// Faults the tests inject into the disk writes of console/disk.h, to check
// that a game survives a full disk or a kill in the middle of a save.
#pragma once

namespace host {

enum class DiskFault {
  None,
  WriteFails,        // writing the new bytes fails, as on a full disk
  StopBeforeRename,    // the process "dies" after writing the temporary files
  StopBetweenRenames,  // ... after the first of several files has replaced its old one
};

void setDiskFault(DiskFault fault);
DiskFault diskFault();

}  // namespace host
