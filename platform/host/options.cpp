#include "host/options.h"

#include <charconv>
#include <string_view>

namespace host {

namespace {

struct Cursor {
  int argc;
  const char* const* argv;
  int index = 1;
};

// A whole decimal number within [low, high], nothing else.
template <typename T>
std::optional<T> parseNumber(std::string_view text, T low, T high) {
  T value{};
  auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

OptionError badValue(std::string_view option, std::string_view value, std::string_view expected) {
  return {std::string(option) + ": '" + std::string(value) + "' is not " + std::string(expected)};
}

std::optional<OptionError> parseMode(std::string_view value, Options& options) {
  size_t x = value.find('x');
  const char* expected = "a video mode WIDTHxHEIGHT (16x16 to 4096x4096)";
  if (x == std::string_view::npos) return badValue("--mode", value, expected);
  auto width = parseNumber<int>(value.substr(0, x), kMinModeSide, kMaxModeWidth);
  auto height = parseNumber<int>(value.substr(x + 1), kMinModeSide, kMaxModeHeight);
  if (!width || !height) return badValue("--mode", value, expected);
  options.width = *width;
  options.height = *height;
  options.modeGiven = true;
  return std::nullopt;
}

std::optional<OptionError> parseScreenshot(std::string_view value, Options& options) {
  size_t colon = value.find(':');
  const char* expected = "FRAME:PATH with a frame number from 1";
  if (colon == std::string_view::npos) return badValue("--screenshot", value, expected);
  auto frame = parseNumber<uint64_t>(value.substr(0, colon), 1, UINT64_MAX);
  std::string_view path = value.substr(colon + 1);
  if (!frame || path.empty()) return badValue("--screenshot", value, expected);
  options.screenshots.push_back({*frame, std::string(path)});
  return std::nullopt;
}

std::optional<OptionError> parsePath(std::string_view option, std::string_view value,
                                     std::optional<std::string>& target) {
  if (value.empty()) return OptionError{std::string(option) + ": the path is empty"};
  if (target) return OptionError{std::string(option) + ": given twice"};
  target = std::string(value);
  return std::nullopt;
}

// An option that takes a value: its value, from "--name=value" or the next
// argument.
std::optional<OptionError> applyValue(std::string_view name, std::string_view value,
                                      Options& options) {
  if (name == "--mode") return parseMode(value, options);
  if (name == "--screenshot") return parseScreenshot(value, options);
  if (name == "--record") return parsePath(name, value, options.recordPath);
  if (name == "--replay") return parsePath(name, value, options.replayPath);
  if (name == "--data-dir") return parsePath(name, value, options.dataDir);
  if (name == "--frames") {
    options.frames = parseNumber<uint64_t>(value, 1, UINT64_MAX);
    if (!options.frames) return badValue(name, value, "a frame count from 1");
    return std::nullopt;
  }
  if (name == "--seed") {
    options.seed = parseNumber<int64_t>(value, 0, INT64_MAX);
    if (!options.seed) return badValue(name, value, "a seed from 0");
    return std::nullopt;
  }
  auto threads = parseNumber<int>(value, 1, kMaxGpuThreads);  // --gpu-threads
  if (!threads) return badValue(name, value, "a thread count from 1 to 64");
  options.gpuThreads = *threads;
  return std::nullopt;
}

bool applyFlag(std::string_view name, Options& options) {
  if (name == "--headless") return options.headless = true;
  if (name == "--fullscreen") return options.fullscreen = true;
  if (name == "--integer-scale") return options.integerScale = true;
  return false;
}

bool takesValue(std::string_view name) {
  return name == "--mode" || name == "--screenshot" || name == "--record" || name == "--replay" ||
         name == "--data-dir" || name == "--frames" || name == "--seed" || name == "--gpu-threads";
}

bool isFlag(std::string_view name) {
  return name == "--headless" || name == "--fullscreen" || name == "--integer-scale" ||
         name == "--help";
}

std::optional<OptionError> checkCombinations(const Options& options) {
  if (options.replayPath && options.modeGiven) {
    return OptionError{"--mode: a replay runs in the video mode it was recorded in"};
  }
  if (options.replayPath && options.seed) {
    return OptionError{"--seed: a replay runs with the seed it was recorded with"};
  }
  if (options.replayPath && options.recordPath && *options.replayPath == *options.recordPath) {
    return OptionError{"--record: the recording would overwrite the replay it plays"};
  }
  return std::nullopt;
}

}  // namespace

std::string programNameOf(const char* argv0) {
  std::string_view path = argv0 ? argv0 : "";
  size_t slash = path.find_last_of('/');
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  return name.empty() ? "game" : name;
}

ParseResult parseOptions(int argc, const char* const* argv) {
  Options options;
  options.programName = programNameOf(argc > 0 ? argv[0] : nullptr);
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    size_t equals = argument.find('=');
    std::string_view name = argument.substr(0, equals);
    if (name == "--help") return HelpRequest{};
    if (isFlag(name)) {
      if (equals != std::string_view::npos) return OptionError{std::string(name) + " takes no value"};
      applyFlag(name, options);
      continue;
    }
    if (!takesValue(name)) {
      if (!name.starts_with("--")) {
        return OptionError{"unexpected argument '" + std::string(argument) + "' (see --help)"};
      }
      return OptionError{"unknown option " + std::string(name) + " (see --help)"};
    }
    std::string_view value;
    if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < argc) {
      value = argv[++i];
    } else {
      return OptionError{std::string(name) + ": a value is missing"};
    }
    if (auto error = applyValue(name, value, options)) return *error;
  }
  if (auto error = checkCombinations(options)) return *error;
  return options;
}

}  // namespace host
