/*
 * Tests a set of data files against three bounds, how many, the size of each and the total, and
 * describes the first one passed in *error. A value equal to its bound still fits.
 */
#include "host/recording_limits.h"

namespace host {

bool dataFilesFitRecording(const std::vector<DataFile>& files, std::string* error) {
  if (files.size() > kMaxDataFiles) {
    *error = "more than " + std::to_string(kMaxDataFiles) + " files, the most a recording may hold";
    return false;
  }
  // Cannot overflow: 1024 files of 1 MiB come to 1 GiB.
  uint64_t total = 0;
  for (const DataFile& file : files) {
    if (file.bytes.size() > kMaxDataFileBytes) {
      *error = file.path + " is larger than " + std::to_string(kMaxDataFileBytes) +
               " bytes, the most a recording may hold";
      return false;
    }
    total += file.bytes.size();
  }
  if (total > kMaxDataFolderBytes) {
    *error = "the files come to more than " + std::to_string(kMaxDataFolderBytes) +
             " bytes, the most a recording may hold";
    return false;
  }
  return true;
}

}  // namespace host
