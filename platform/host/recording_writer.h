// Writes a recording as it happens: the header and the data folder at the
// start, one line per frame as each one completes, the end line last. The
// lines go to a draft beside PATH (PATH.part, or PATH.2.part and on when
// that is taken; output_file.h), flushed as they are written, and the file
// takes its real name only once the end line is in: an earlier recording
// under the same name is never replaced by a cut-short one.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "host/recording.h"

namespace host {

class RecordingWriter {
 public:
  RecordingWriter() = default;
  RecordingWriter(const RecordingWriter&) = delete;
  RecordingWriter& operator=(const RecordingWriter&) = delete;
  ~RecordingWriter();

  bool open(const std::string& path, std::string* error);
  void header(int64_t seed, int width, int height, const std::vector<std::string>& settings,
              const std::vector<DataFile>& files);
  void frame(const FrameRecord& record);
  // Writes the end line and gives the file its name.
  bool finish(uint64_t endFrame, std::string* error);

 private:
  void line(const std::string& text);

  std::string path_;
  std::string partPath_;
  FILE* file_ = nullptr;
  bool failed_ = false;
};

// The text of one frame line, as the writer puts it.
std::string frameLine(const FrameRecord& record);

}  // namespace host
