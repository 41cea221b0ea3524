// Fuzz target: any bytes as a command line, the arguments separated by NUL
// bytes. The parser either names what is wrong or returns options within
// their documented bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "fuzz_check.h"
#include "host/help_text.h"
#include "host/options.h"

namespace {

// Optional values are checked only when set.
void checkOptions(const host::Options& options) {
  FUZZ_CHECK(options.width >= host::kMinModeSide && options.width <= host::kMaxModeWidth);
  FUZZ_CHECK(options.height >= host::kMinModeSide && options.height <= host::kMaxModeHeight);
  FUZZ_CHECK(options.gpuThreads >= 0 && options.gpuThreads <= host::kMaxGpuThreads);
  FUZZ_CHECK(!options.frames || *options.frames >= 1);
  FUZZ_CHECK(!options.seed || *options.seed >= 0);
  for (const host::ScreenshotRequest& shot : options.screenshots) FUZZ_CHECK(shot.frame >= 1 && !shot.path.empty());
  for (const auto* path : {&options.recordPath, &options.replayPath, &options.dataDir}) {
    FUZZ_CHECK(!*path || !(*path)->empty());
  }
  // A replay excludes an explicit mode and a seed, so the parser has to refuse these combinations.
  FUZZ_CHECK(!options.replayPath || (!options.modeGiven && !options.seed));
  FUZZ_CHECK(!options.programName.empty() && options.programName.find('/') == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first argument is the program's path.
  std::vector<std::string> arguments(1);
  // The bytes "a", NUL, "b" give two arguments. Empty input gives one empty argument, and the
  // parser must still produce a non-empty program name from it.
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == 0) arguments.emplace_back();
    else arguments.back() += static_cast<char>(data[i]);
  }
  std::vector<const char*> argv;
  // Runs after the splitting is finished: growing the vector or a string could invalidate the
  // pointers taken here.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  // Ends the array with a null pointer, as main's argv does; the count passed to the parser leaves
  // it out.
  argv.push_back(nullptr);
  host::ParseResult result = host::parseOptions(static_cast<int>(arguments.size()), argv.data());
  if (const auto* options = std::get_if<host::Options>(&result)) checkOptions(*options);
  // A refusal has to say why.
  if (const auto* error = std::get_if<host::OptionError>(&result)) FUZZ_CHECK(!error->message.empty());
  if (std::holds_alternative<host::HelpRequest>(result)) {
    FUZZ_CHECK(!host::helpText(host::programNameOf(argv[0])).empty());
  }
  return 0;
}
