/*
 * Parses a recording line by line into a Recording, refusing it at the first line that breaks a
 * rule. readRecordingFile opens a path as a stream for readRecording, which pulls lines with
 * nextLine, splits them with words() and gives each line that is neither blank nor a comment to
 * one Parser. The Parser holds the stage reached and the running totals, so order and limits are
 * checked before a line's contents are stored. On failure the Recording keeps what was read up to
 * the fault, so it is only meaningful when the result is true.
 */
#include "host/recording_reader.h"

#include <cstring>
#include <istream>
#include <optional>
#include <set>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "host/base64.h"
#include "host/input_file.h"
#include "host/options.h"
#include "host/recording_limits.h"
#include "host/recording_tokens.h"

namespace host {

namespace {

// The longest line any kind may have, in words: a frame line with the most
// events. Words past it are not split off; the line is refused anyway.
constexpr size_t kMaxWords = 7 + kMaxEventsPerFrame + 1;

// The views point into the line, so they last only until nextLine refills that text; the Parser
// copies whatever it keeps. Runs of blanks count as one gap: "seed  7" gives "seed" and "7".
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> result;
  size_t start = line.find_first_not_of(" \t");
  while (start != std::string_view::npos && result.size() < kMaxWords) {
    size_t end = line.find_first_of(" \t", start);
    result.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    start = end == std::string_view::npos ? end : line.find_first_not_of(" \t", end);
  }
  return result;
}

// A setting is written without escaping, so its name must be a single word of this small alphabet;
// capitals and underscores are refused.
bool isSettingName(std::string_view name) {
  if (name.empty() || name.size() > kMaxSettingName) return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  }
  return true;
}

std::string limitText(uint64_t limit, const char* what) {
  return std::to_string(limit) + " " + what;
}

// The lines come in this order: magic, seed, mode, settings, files, frames,
// end.
enum class Stage { Magic, Seed, Mode, Files, Frames, Ended };

// Takes the lines in order, each with at least one word, because line() looks at w[0] unasked.
// After a problem it must not be used again: a refused line may already have entered its path or
// counted its events.
class Parser {
 public:
  explicit Parser(Recording* recording) : recording_(recording) {}

  // Null when the line is good, else what is wrong with it.
  std::optional<std::string> line(const std::vector<std::string_view>& w) {
    // The first three lines are recognised by position, so a wrong word there is reported as the
    // line that was expected. From the Files stage on, the first word decides.
    switch (stage_) {
      case Stage::Magic: return magic(w);
      case Stage::Seed: return seed(w);
      case Stage::Mode: return mode(w);
      case Stage::Ended: return "nothing may follow the end line";
      default: break;
    }
    if (w[0] == "setting") {
      // Settings and files share the Files stage, so the first stored file is what closes the
      // settings.
      if (stage_ != Stage::Files || !recording_->files.empty()) return "settings must come before the files";
      return setting(w);
    }
    if (w[0] == "file") {
      if (stage_ != Stage::Files) return "data-folder files must come before the frames";
      return file(w);
    }
    // Accepted straight after the mode line too, as is the end line: settings, files and frames
    // may each be absent.
    if (w[0] == "frame") return frame(w);
    if (w[0] == "end") return end(w);
    return "unknown line '" + std::string(w[0]) + "'";
  }

  bool ended() const { return stage_ == Stage::Ended; }

 private:
  std::optional<std::string> magic(const std::vector<std::string_view>& w) {
    if (w.size() != 2 || w[0] != kRecordingMagic) return "not a recording (it must start with 'console-replay 1')";
    auto version = parseDecimal(w[1], 1'000'000);
    if (!version) return "not a recording (it must start with 'console-replay 1')";
    if (*version != kRecordingVersion) return "format version " + std::string(w[1]) + " is not supported (only 1 is)";
    stage_ = Stage::Seed;
    return std::nullopt;
  }

  std::optional<std::string> seed(const std::vector<std::string_view>& w) {
    // The bound of INT64_MAX keeps the cast to the signed seed below from changing the value.
    auto value = w.size() == 2 && w[0] == "seed" ? parseDecimal(w[1], INT64_MAX) : std::nullopt;
    if (!value) return "expected 'seed N' with N from 0";
    recording_->seed = static_cast<int64_t>(*value);
    stage_ = Stage::Mode;
    return std::nullopt;
  }

  std::optional<std::string> mode(const std::vector<std::string_view>& w) {
    std::optional<uint64_t> width, height;
    if (w.size() == 3 && w[0] == "mode") {
      width = parseDecimal(w[1], kMaxModeWidth);
      height = parseDecimal(w[2], kMaxModeHeight);
    }
    if (!width || !height || *width < kMinModeSide || *height < kMinModeSide) {
      return "expected 'mode WIDTH HEIGHT' (16 to 4096 each)";
    }
    recording_->width = static_cast<int>(*width);
    recording_->height = static_cast<int>(*height);
    stage_ = Stage::Files;
    return std::nullopt;
  }

  std::optional<std::string> setting(const std::vector<std::string_view>& w) {
    if (w.size() != 2 || !isSettingName(w[1])) return "expected 'setting NAME' (a-z, 0-9 and '-', at most 64)";
    if (recording_->settings.size() == kMaxSettings) {
      return "more than " + limitText(kMaxSettings, "settings, the most a recording may hold");
    }
    // A plain search will do, as there are at most 16 names; the paths, up to 1024 of them, get a
    // set.
    for (const std::string& known : recording_->settings) {
      if (known == w[1]) return "the setting " + known + " is listed twice";
    }
    recording_->settings.emplace_back(w[1]);
    return std::nullopt;
  }

  std::optional<std::string> file(const std::vector<std::string_view>& w) {
    if (w.size() != 4) return "expected 'file PATH SIZE BASE64'";
    if (recording_->files.size() == kMaxDataFiles) {
      return "more than " + limitText(kMaxDataFiles, "data-folder files, the most a recording may hold");
    }
    // The path is judged as decoded, since %2E%2E shows itself as '..' only then. The set holds
    // decoded paths as well, so two spellings of one path count as a duplicate.
    std::optional<std::string> path = decodePath(w[1]);
    if (!path || !isSafeRelativePath(*path)) return "the file path must stay inside the data folder";
    if (!paths_.insert(*path).second) return "the file " + *path + " is listed twice";
    // Read with the widest bound, so that a size that is merely too big gets the message about the
    // limit rather than the one about malformed numbers.
    auto size = parseDecimal(w[2], UINT64_MAX);
    if (size && *size > kMaxDataFileBytes) {
      return "the file is larger than " + limitText(kMaxDataFileBytes, "bytes, the most a recording may hold");
    }
    // The sum cannot wrap: by now the size is at most 1 MiB and the total so far at most 16 MiB.
    // Both limits are tested before the base64 is decoded.
    if (size && dataBytes_ + *size > kMaxDataFolderBytes) {
      return "the data-folder files come to more than " +
             limitText(kMaxDataFolderBytes, "bytes, the most a recording may hold");
    }
    // An empty file is written as '-', because empty base64 would leave the line one word short.
    auto bytes = w[3] == "-" ? std::vector<uint8_t>{} : base64Decode(w[3]);
    if (!size || !bytes) return "the file's size or base64 bytes are malformed";
    if (bytes->size() != *size) return "the file's bytes do not match its size";
    dataBytes_ += *size;
    recording_->files.push_back({*path, std::move(*bytes)});
    return std::nullopt;
  }

  std::optional<std::string> frame(const std::vector<std::string_view>& w) {
    if (w.size() < 7) return "expected 'frame N CHECKSUM PAD0 PAD1 PAD2 PAD3 [EVENT...]'";
    if (w.size() > 7 + kMaxEventsPerFrame) {
      return "more than " + limitText(kMaxEventsPerFrame, "events after one frame, the most a recording may hold");
    }
    if (recording_->frames.size() == kMaxRecordingFrames) {
      return "more than " + limitText(kMaxRecordingFrames, "frame lines, the most a recording may hold");
    }
    // Needs the check for seven words above, or the unsigned subtraction would wrap. A line with 9
    // words adds 2 events.
    events_ += w.size() - 7;
    if (events_ > kMaxRecordingEvents) {
      return "more than " + limitText(kMaxRecordingEvents, "events in all, the most a recording may hold");
    }
    FrameRecord record;
    auto number = parseDecimal(w[1], UINT64_MAX - 1);
    if (!number) return "the frame number is malformed";
    // Equal numbers are refused as well: after frame 5, another 5 fails while 9 is fine and leaves
    // 6 to 8 as a gap.
    if (!recording_->frames.empty() && *number <= recording_->frames.back().number) {
      return "frame numbers must increase";
    }
    record.number = *number;
    if (w[2] != "-") {
      // parseHex is given only an upper bound on the digits, so the exact length is tested here.
      auto checksum = w[2].size() == 8 ? parseHex(w[2], 8) : std::nullopt;
      if (!checksum) return "the checksum must be eight hex digits or '-'";
      if (record.number == 0) return "frame 0 is never presented, so it has no checksum";
      record.checksum = static_cast<uint32_t>(*checksum);
    }
    // Words 3 to 6 are the ports 0 to 3; the events start at word 7.
    for (int port = 0; port < 4; ++port) {
      auto pad = parsePad(w[3 + port]);
      if (!pad) return "the record of port " + std::to_string(port) + " is malformed";
      record.pads[port] = *pad;
    }
    for (size_t i = 7; i < w.size(); ++i) {
      auto code = parseHex(w[i], 16);
      if (!code) return "the event code '" + std::string(w[i]) + "' is not hex";
      record.events.push_back(*code);
    }
    // Stored only once each word has passed, so no half-read record gets in. The new stage then
    // shuts out further settings and files.
    recording_->frames.push_back(std::move(record));
    stage_ = Stage::Frames;
    return std::nullopt;
  }

  std::optional<std::string> end(const std::vector<std::string_view>& w) {
    auto count = w.size() == 2 ? parseDecimal(w[1], UINT64_MAX - 1) : std::nullopt;
    if (!count) return "expected 'end N', N the frames presented";
    // The last record may belong to the last presented frame: with a last record of 12, 'end 12'
    // passes and 'end 11' fails.
    if (!recording_->frames.empty() && recording_->frames.back().number > *count) {
      return "the end comes before the last frame";
    }
    recording_->endFrame = *count;
    stage_ = Stage::Ended;
    return std::nullopt;
  }

  Recording* recording_;
  Stage stage_ = Stage::Magic;
  std::set<std::string> paths_;
  uint64_t dataBytes_ = 0;  // of the files so far
  uint64_t events_ = 0;     // of the frames so far
};

// Reads the next line without its line end, stopping at the limit.
enum class LineRead { Line, End, TooLong };

// A last line without a newline still counts as a line; End means that nothing was left. Exactly 2
// MiB of text is accepted and one byte more gives TooLong, so the buffer never outgrows the limit.
// bytesRead also counts the newlines and runs on across calls.
LineRead nextLine(std::streambuf& in, std::string* text, uint64_t* bytesRead) {
  text->clear();
  for (int c; (c = in.sbumpc()) != std::char_traits<char>::eof();) {
    ++*bytesRead;
    if (c == '\n') return LineRead::Line;
    if (text->size() == kMaxRecordingLineBytes) return LineRead::TooLong;
    text->push_back(static_cast<char>(c));
  }
  return text->empty() ? LineRead::End : LineRead::Line;
}

}  // namespace

bool readRecording(std::istream& in, const std::string& name, Recording* recording,
                   std::string* error) {
  *recording = Recording{};
  Parser parser(recording);
  std::string text;
  size_t lineNumber = 0;
  uint64_t bytesRead = 0;
  auto fail = [&](const std::string& problem) {
    *error = name + ":" + std::to_string(lineNumber) + ": " + problem;
    return false;
  };
  // Reads the stream's buffer directly, so the stream's own state flags play no part. Without a
  // buffer the loop is skipped and the recording is reported as stopping early.
  for (LineRead read; in.rdbuf() && (read = nextLine(*in.rdbuf(), &text, &bytesRead)) != LineRead::End;) {
    ++lineNumber;
    if (read == LineRead::TooLong) {
      return fail("the line is longer than " +
                  limitText(kMaxRecordingLineBytes, "bytes, the most a recording line may hold"));
    }
    // Tested after each line, so the total can pass the limit by no more than one line before the
    // recording is refused.
    if (bytesRead > kMaxRecordingBytes) {
      return fail("the recording is longer than " +
                  limitText(kMaxRecordingBytes, "bytes, the most a recording may hold"));
    }
    // For files with CRLF line ends: words() splits only at spaces and tabs, so the '\r' would
    // otherwise stick to the last word.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::vector<std::string_view> w = words(text);
    // Skipped lines have already been counted, so the line numbers in messages match the file.
    if (w.empty() || w[0].starts_with('#')) continue;
    if (auto problem = parser.line(w)) return fail(*problem);
  }
  // Names the line after the last one read, where the end line was due.
  ++lineNumber;
  if (!parser.ended()) return fail("the recording stops before its end line (was the run cut short?)");
  return true;
}

bool readRecordingFile(const std::string& path, Recording* recording, std::string* error) {
  std::string reason;
  int fd = openInputFile(path, &reason);
  if (fd < 0) {
    *error = path + ": cannot open the recording: " + reason;
    return false;
  }
  InputFileBuffer buffer(fd);
  std::istream in(&buffer);
  bool read = readRecording(in, path, recording, error);
  // To the parser a failed read looks like the end of the data, so its message would blame a run
  // cut short. The read error therefore replaces that result, even a good one.
  if (buffer.readError() != 0) {
    *error = path + ": cannot read the recording: " + std::strerror(buffer.readError());
    return false;
  }
  return read;
}

}  // namespace host
