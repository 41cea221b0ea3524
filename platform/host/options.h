// The command line of every game executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {

// A video mode: width by height in pixels.
struct ModeSize {
  int width;
  int height;
};

// The mode a program starts in when neither the command line nor the
// program itself names one.
constexpr ModeSize kDefaultMode{1280, 720};

struct ScreenshotRequest {
  uint64_t frame;  // presented frame number, from 1
  std::string path;
};

struct Options {
  std::string programName;  // argv[0] without its folder
  bool headless = false;
  bool fullscreen = false;
  bool integerScale = false;
  bool originalCamera = false;  // the setting "original-camera" (console/settings.h)
  bool modeGiven = false;
  int width = kDefaultMode.width;
  int height = kDefaultMode.height;
  std::optional<uint64_t> frames;
  std::vector<ScreenshotRequest> screenshots;
  std::optional<int64_t> seed;
  std::optional<std::string> recordPath;
  std::optional<std::string> replayPath;
  std::optional<std::string> dataDir;
  int gpuThreads = 0;  // 0: as many as the machine gives (gpu_threads.h)
};

// What the command line asks for: a run, the help text, or nothing but an
// error (one line, naming the option).
struct HelpRequest {};
struct OptionError {
  std::string message;
};
using ParseResult = std::variant<Options, HelpRequest, OptionError>;

// `defaultMode` is the mode without --mode: the program's own.
ParseResult parseOptions(int argc, const char* const* argv, ModeSize defaultMode = kDefaultMode);

// argv[0] without its folder: the name in messages, the data folder's name.
std::string programNameOf(const char* argv0);

// Bounds of the values, shared with the replay file's reader.
constexpr int kMinModeSide = 16;
constexpr int kMaxModeWidth = 4096;
constexpr int kMaxModeHeight = 4096;
constexpr int kMaxGpuThreads = 64;

}  // namespace host
