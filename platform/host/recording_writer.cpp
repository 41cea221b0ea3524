/*
 * Writes a recording as lines of text in the form the reader takes, to a draft that finish()
 * renames. The calls go open, header, frame for each record, then finish; each line passes through
 * line(), which remembers a failure in failed_ instead of reporting it. The caller therefore
 * learns of a failed write only from finish().
 */
#include "host/recording_writer.h"

#include "host/base64.h"
#include "host/output_file.h"
#include "host/recording_tokens.h"

namespace host {

// Record 3 with checksum 0x12, no pads and no events gives "frame 3 00000012 - - - -".
std::string frameLine(const FrameRecord& record) {
  std::string text = "frame ";
  text += std::to_string(record.number);
  text += ' ';
  text += record.checksum ? formatChecksum(*record.checksum) : "-";
  for (const pad::PortRecord& pad : record.pads) (text += ' ') += formatPad(pad);
  for (uint64_t code : record.events) (text += ' ') += formatEvent(code);
  return text;
}

// Without finish() the draft is closed but keeps its draft name.
RecordingWriter::~RecordingWriter() {
  if (file_) std::fclose(file_);
}

bool RecordingWriter::open(const std::string& path, std::string* error) {
  path_ = path;
  file_ = createDraft(path, &partPath_, error);
  return file_ != nullptr;
}

void RecordingWriter::header(int64_t seed, int width, int height, const std::vector<std::string>& settings,
                             const std::vector<DataFile>& files) {
  line(std::string(kRecordingMagic) + " " + std::to_string(kRecordingVersion));
  line("seed " + std::to_string(seed));
  line("mode " + std::to_string(width) + " " + std::to_string(height));
  // The reader insists on this order: settings before files, and both before the first frame.
  for (const std::string& setting : settings) line("setting " + setting);
  for (const DataFile& file : files) {
    line("file " + encodePath(file.path) + " " + std::to_string(file.bytes.size()) + " " +
         (file.bytes.empty() ? "-" : base64Encode(file.bytes)));
  }
  line("# frame N, checksum of presented frame N, then what followed it: ports 0-3");
  line("# ('-' or buttons,LH,LV,RH,RV) and the system events delivered");
}

void RecordingWriter::frame(const FrameRecord& record) { line(frameLine(record)); }

bool RecordingWriter::finish(uint64_t endFrame, std::string* error) {
  if (!file_) return false;
  line("end " + std::to_string(endFrame));
  bool closed = closeDraft(file_);
  // Cleared before any return, so that the destructor does not close the file a second time.
  file_ = nullptr;
  if (failed_ || !closed) {
    *error = partPath_ + ": the recording could not be written completely";
    return false;
  }
  if (!installDraft(partPath_, path_, error)) {
    *error += " (the recording is left in " + partPath_ + ")";
    return false;
  }
  return true;
}

void RecordingWriter::line(const std::string& text) {
  if (!file_) return;
  // Flushed line by line, so that a run that dies still leaves its completed frames in the draft.
  // One failure marks the whole recording as failed, even if later lines succeed.
  if (std::fputs(text.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF ||
      std::fflush(file_) != 0) {
    failed_ = true;
  }
}

}  // namespace host
