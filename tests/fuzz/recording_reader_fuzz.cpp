// Fuzz target: any bytes as a replay file. The reader either refuses them
// with one line naming the line at fault, or returns a recording that
// keeps every bound a recording has.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "host/recording.h"
#include "host/recording_limits.h"
#include "host/recording_reader.h"
#include "host/recording_writer.h"

namespace {

void checkRecording(const host::Recording& recording) {
  std::string why;
  FUZZ_CHECK(host::dataFilesFitRecording(recording.files, &why));
  FUZZ_CHECK(recording.frames.size() <= host::kMaxRecordingFrames);
  uint64_t previous = 0;
  for (size_t i = 0; i < recording.frames.size(); ++i) {
    const host::FrameRecord& frame = recording.frames[i];
    FUZZ_CHECK(i == 0 || frame.number > previous);
    FUZZ_CHECK(frame.number <= recording.endFrame);
    FUZZ_CHECK(frame.events.size() <= host::kMaxEventsPerFrame);
    FUZZ_CHECK(frame.number != 0 || !frame.checksum);
    // A frame line as the writer puts it reads back as the same frame.
    std::istringstream again("console-replay 1\nseed 0\nmode 16 16\n" + host::frameLine(frame) + "\nend " +
                             std::to_string(frame.number) + "\n");
    host::Recording back;
    std::string error;
    FUZZ_CHECK(host::readRecording(again, "again", &back, &error));
    FUZZ_CHECK(back.frames.size() == 1 && host::frameLine(back.frames[0]) == host::frameLine(frame));
    previous = frame.number;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  host::Recording recording;
  std::string error;
  if (host::readRecording(in, "fuzz.rec", &recording, &error)) {
    checkRecording(recording);
  } else {
    FUZZ_CHECK(error.rfind("fuzz.rec:", 0) == 0 && error.find('\n') == std::string::npos);
  }
  return 0;
}
