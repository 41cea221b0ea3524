/*
 * Turns the command line into filled Options, a help request or the first error met. parseOptions
 * walks the arguments from left to right, sets a flag through the pointer that flag() gives, and
 * hands any other option to the parser its name has in kValueOptions. The parsers write into one
 * shared Options and return null on success. Rules between options are checked once the loop is
 * done, so the order of the arguments does not matter to them.
 */
#include "host/options.h"

#include <charconv>
#include <string_view>

namespace host {

namespace {

// A whole decimal number within [low, high], nothing else.
template <typename T>
std::optional<T> parseNumber(std::string_view text, T low, T high) {
  T value{};
  auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars skips no spaces and takes no plus sign, and a number too large for T gives an error
  // status. The end check refuses a tail: "60s" reads as 60 but stops before the s, so it fails.
  if (status != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

OptionError badValue(std::string_view option, std::string_view value, std::string_view expected) {
  return {std::string(option) + ": '" + std::string(value) + "' is not " + std::string(expected)};
}

using Result = std::optional<OptionError>;

// Splits at the first x: "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" as the
// height and fails. The options change only when both sides are valid. The expected text spells
// out the bounds, so it must change with the constants.
Result parseMode(std::string_view name, std::string_view value, Options& options) {
  size_t x = value.find('x');
  const char* expected = "a video mode WIDTHxHEIGHT (16x16 to 4096x4096)";
  if (x == std::string_view::npos) return badValue(name, value, expected);
  auto width = parseNumber<int>(value.substr(0, x), kMinModeSide, kMaxModeWidth);
  auto height = parseNumber<int>(value.substr(x + 1), kMinModeSide, kMaxModeHeight);
  if (!width || !height) return badValue(name, value, expected);
  options.width = *width;
  options.height = *height;
  // Width and height hold the default mode from the start, so only this tells a --mode that names
  // the default from none at all.
  options.modeGiven = true;
  return std::nullopt;
}

// Splits at the first colon, so the path may hold more of them: "60:a:b.png" is frame 60 and path
// "a:b.png". Each use adds a request instead of replacing the last.
Result parseScreenshot(std::string_view name, std::string_view value, Options& options) {
  size_t colon = value.find(':');
  const char* expected = "FRAME:PATH with a frame number from 1";
  if (colon == std::string_view::npos) return badValue(name, value, expected);
  auto frame = parseNumber<uint64_t>(value.substr(0, colon), 1, UINT64_MAX);
  std::string_view path = value.substr(colon + 1);
  if (!frame || path.empty()) return badValue(name, value, expected);
  options.screenshots.push_back({*frame, std::string(path)});
  return std::nullopt;
}

// The target doubles as the mark that the option was seen, so a second use is an error. The number
// options and --mode differ: there the last one given counts.
Result parsePath(std::string_view name, std::string_view value, std::optional<std::string>& target) {
  if (value.empty()) return OptionError{std::string(name) + ": the path is empty"};
  if (target) return OptionError{std::string(name) + ": given twice"};
  target = std::string(value);
  return std::nullopt;
}

Result parseRecord(std::string_view name, std::string_view value, Options& options) {
  return parsePath(name, value, options.recordPath);
}

Result parseReplay(std::string_view name, std::string_view value, Options& options) {
  return parsePath(name, value, options.replayPath);
}

Result parseDataDir(std::string_view name, std::string_view value, Options& options) {
  return parsePath(name, value, options.dataDir);
}

Result parseFrames(std::string_view name, std::string_view value, Options& options) {
  options.frames = parseNumber<uint64_t>(value, 1, UINT64_MAX);
  if (!options.frames) return badValue(name, value, "a frame count from 1");
  return std::nullopt;
}

Result parseSeed(std::string_view name, std::string_view value, Options& options) {
  // A failed parse leaves the seed null, but the error returned next makes parseOptions drop these
  // options altogether.
  options.seed = parseNumber<int64_t>(value, 0, INT64_MAX);
  if (!options.seed) return badValue(name, value, "a seed from 0");
  return std::nullopt;
}

Result parseGpuThreads(std::string_view name, std::string_view value, Options& options) {
  // The range starts at 1, so the 0 that stands for the machine's own choice comes only from
  // leaving the option out.
  auto threads = parseNumber<int>(value, 1, kMaxGpuThreads);
  if (!threads) return badValue(name, value, "a thread count from 1 to 64");
  options.gpuThreads = *threads;
  return std::nullopt;
}

struct ValueOption {
  std::string_view name;
  Result (*parse)(std::string_view name, std::string_view value, Options& options);
};

// A new option with a value needs a parser and a row here; parseOptions itself stays as it is.
constexpr ValueOption kValueOptions[] = {
    {"--mode", parseMode},       {"--screenshot", parseScreenshot}, {"--record", parseRecord},
    {"--replay", parseReplay},   {"--data-dir", parseDataDir},      {"--frames", parseFrames},
    {"--seed", parseSeed},       {"--gpu-threads", parseGpuThreads},
};

const ValueOption* valueOption(std::string_view name) {
  for (const ValueOption& option : kValueOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

// Options without a value: where each one sets its flag.
bool* flag(std::string_view name, Options& options) {
  if (name == "--headless") return &options.headless;
  if (name == "--fullscreen") return &options.fullscreen;
  if (name == "--integer-scale") return &options.integerScale;
  if (name == "--original-camera") return &options.originalCamera;
  return nullptr;
}

Result checkCombinations(const Options& options) {
  if (options.replayPath && options.modeGiven) {
    return OptionError{"--mode: a replay runs in the video mode it was recorded in"};
  }
  // The seed is an optional, so "--seed 0" counts as given and is refused with a replay too.
  if (options.replayPath && options.seed) {
    return OptionError{"--seed: a replay runs with the seed it was recorded with"};
  }
  if (options.replayPath && options.recordPath && *options.replayPath == *options.recordPath) {
    return OptionError{"--record: the recording would overwrite the replay it plays"};
  }
  for (const ScreenshotRequest& shot : options.screenshots) {
    if (options.replayPath && shot.path == *options.replayPath) {
      return OptionError{"--screenshot: the picture would overwrite the replay it plays"};
    }
  }
  return std::nullopt;
}

// "--data-dir --frames 5" must not take --frames for the folder: no value
// starts with "--" (a path that does is written "./--...").
Result refuseOptionAsValue(std::string_view name, std::string_view value) {
  // This holds for "--record=--x" as well as for a separate argument. A single dash passes:
  // "--seed -5" gets through here and is refused by the seed's range.
  if (!value.starts_with("--")) return std::nullopt;
  return OptionError{std::string(name) + ": '" + std::string(value) +
                     "' is an option, not a value (a path beginning with -- is written ./" + std::string(value) +
                     ")"};
}

OptionError unknown(std::string_view argument) {
  if (!argument.starts_with("--")) {
    return {"unexpected argument '" + std::string(argument) + "' (see --help)"};
  }
  return {"unknown option " + std::string(argument) + " (see --help)"};
}

}  // namespace

// "bin/demo" gives "demo". A null argv0, or one that ends in a slash, leaves no name and gives
// "game".
std::string programNameOf(const char* argv0) {
  std::string_view path = argv0 ? argv0 : "";
  size_t slash = path.find_last_of('/');
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
  return name.empty() ? "game" : name;
}

ParseResult parseOptions(int argc, const char* const* argv, ModeSize defaultMode) {
  Options options;
  options.programName = programNameOf(argc > 0 ? argv[0] : nullptr);
  options.width = defaultMode.width;
  options.height = defaultMode.height;
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    size_t equals = argument.find('=');
    bool inlineValue = equals != std::string_view::npos;
    // Without "=", equals is npos and substr takes the whole argument. The split is at the first
    // "=", so "--record=a=b" has the value "a=b".
    std::string_view name = argument.substr(0, equals);
    // Help ends the parse at once, so mistakes after it go unreported, while one before it has
    // already been returned as the error.
    if (name == "--help") return HelpRequest{};
    if (bool* set = flag(name, options)) {
      if (inlineValue) return OptionError{std::string(name) + " takes no value"};
      *set = true;
      continue;
    }
    const ValueOption* option = valueOption(name);
    if (!option) return unknown(name);
    // The value follows "=" or is the next argument.
    std::string_view value;
    // An inline value may be empty: "--record=" goes on to the parser, which refuses it as an
    // empty path and not as a missing value.
    if (inlineValue) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < argc) {
      // Moving i past the value keeps the loop from reading it again as an option.
      value = argv[++i];
    } else {
      return OptionError{std::string(name) + ": a value is missing"};
    }
    if (Result error = refuseOptionAsValue(name, value)) return *error;
    if (Result error = option->parse(name, value, options)) return *error;
  }
  if (Result error = checkCombinations(options)) return *error;
  return options;
}

}  // namespace host
