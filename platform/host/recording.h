// A recorded run: everything that made its frames what they were. A run is
// a pure function of the seed, the video mode, the data folder's files and
// what the pads and the system said when; the frame checksums tell whether
// a replay came out the same.
//
// Frame records are keyed by the number of frames presented when a pad poll
// or an event check happened: record k holds the checksum of presented frame
// k and the pads and events that followed it (record 0: before any frame).
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/data_folder.h"
#include "pad/host_pads.h"

namespace host {

constexpr std::string_view kRecordingMagic = "console-replay";
constexpr int kRecordingVersion = 1;

struct FrameRecord {
  uint64_t number = 0;
  std::optional<uint32_t> checksum;  // none: not checked (frame 0, or written by hand)
  pad::PortRecords pads{};
  std::vector<uint64_t> events;
};

struct Recording {
  int64_t seed = 0;
  int width = 0;
  int height = 0;
  // The program's settings that were on (console/settings.h): they change
  // what it draws, so a replay takes them from here.
  std::vector<std::string> settings;
  std::vector<DataFile> files;
  // Numbers strictly increasing; gaps repeat the pads. A deque, so that a
  // long run grows in blocks rather than by copying everything it holds.
  std::deque<FrameRecord> frames;
  uint64_t endFrame = 0;            // frames the run presented
};

}  // namespace host
