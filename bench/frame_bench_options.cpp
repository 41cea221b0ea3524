/*
 * Walks the command line in pairs of option and value, checking each value as it is stored. The
 * first pair that is not accepted prints the usage line and ends the parse with false; fields set
 * by earlier pairs stay as written. Options not given leave their fields alone, so a caller's
 * defaults must be in place before the call.
 */
#include "frame_bench_options.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

namespace {

bool positive(const char* text, uint64_t* out) {
  char* end = nullptr;
  *out = std::strtoull(text, &end, 10);
  // strtoull accepts a minus sign and wraps, so "-1" would come back as a huge count. An empty
  // text gives 0 and is refused by the second test.
  return *end == '\0' && *out > 0 && text[0] != '-';
}

}  // namespace

bool parseBenchOptions(int argc, char** argv, const char* program, bool withRecording, BenchOptions* out) {
  for (int i = 1; i < argc; i++) {
    const std::string option = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    uint64_t number = 0;
    bool ok = value != nullptr;
    if (ok && option == "--frames") {
      ok = positive(value, &out->frames);
    } else if (ok && option == "--pictures") {
      out->pictures = value;
    } else if (ok && option == "--mode") {
      out->mode = value;
      ok = out->mode == "1280x720" || out->mode == "1920x1080";
    } else if (ok && option == "--threads") {
      ok = positive(value, &number) && number <= 64;
      out->threads = static_cast<int>(number);
    } else if (ok && withRecording && option == "--recording") {
      out->recording = value;
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "usage: %s [--frames N] [--pictures FOLDER] [--mode 1280x720|1920x1080] [--threads 1-64]%s\n",
                   program, withRecording ? " [--recording PATH]" : "");
      return false;
    }
    // Steps over the value; the loop's own increment then reaches the next option.
    i++;
  }
  return true;
}

}  // namespace bench
