// What one recording may hold. Each bound is far above any real run, so
// that only a damaged or hostile file meets one; it is then refused before
// it costs more memory or time than a real run of that size would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/data_folder.h"

namespace host {

// The whole file: 512 MiB.
constexpr uint64_t kMaxRecordingBytes = uint64_t{512} << 20;
// One line: 2 MiB, room for the largest data-folder file in base64.
constexpr size_t kMaxRecordingLineBytes = size_t{2} << 20;
// Frame lines: five hours at 60 frames a second.
constexpr uint64_t kMaxRecordingFrames = 5 * 60 * 60 * 60;
// System events delivered after one frame, and in the whole run.
constexpr size_t kMaxEventsPerFrame = 64;
constexpr uint64_t kMaxRecordingEvents = 1'000'000;
// Data-folder files: the bytes of one, of all together, and how many.
constexpr size_t kMaxDataFileBytes = size_t{1} << 20;
constexpr size_t kMaxDataFolderBytes = size_t{16} << 20;
constexpr size_t kMaxDataFiles = 1024;
// Program settings, and the length of a setting's name.
constexpr size_t kMaxSettings = 16;
constexpr size_t kMaxSettingName = 64;

// Whether a data folder fits into a recording; if not, which bound it passes.
bool dataFilesFitRecording(const std::vector<DataFile>& files, std::string* error);

}  // namespace host
