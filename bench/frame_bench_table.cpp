/*
 * Runs a scene once for each picked mode and thread count and prints one row per run. Each run
 * happens in a forked child, which sends its result back through a pipe as raw bytes: the checksum
 * first, then the timings until the pipe closes. The parent drains the pipe before it waits for
 * the child. An empty list of timings is what marks a run as failed.
 */
#include "frame_bench_table.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "gpu/raster/raster_stats.h"

namespace bench {
namespace {

struct Config {
  uint16_t width, height;
  int threads;
};

struct Mode {
  uint16_t width, height;
};

constexpr Mode kModes[] = {{1280, 720}, {1920, 1080}};

// The table's rows: each mode on 1 and 2 threads, or on the asked number.
std::vector<Config> configsFor(const BenchOptions& options) {
  std::vector<int> threads = options.threads == 0 ? std::vector<int>{1, 2} : std::vector<int>{options.threads};
  std::vector<Config> configs;
  for (const Mode& mode : kModes) {
    for (int count : threads) configs.push_back({mode.width, mode.height, count});
  }
  return configs;
}

bool writeAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// False at the end of the pipe as well as on an error, which is how the caller's loop learns that
// no timing is left.
bool readAll(int fd, void* data, size_t size) {
  char* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = read(fd, bytes, size);
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

// Runs one configuration in a child and collects its result; no timings on failure.
ReplayResult runInChild(const host::Recording& recording, const ReplayRun& run) {
  // fork copies unwritten output too, so without this flush the child's freopen would print the
  // pending table text a second time.
  std::fflush(stdout);
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    // The game's status lines would only clutter the table.
    if (FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
    const ReplayResult result = runReplay(recording, run);
    const bool ok = writeAll(fds[1], &result.lastChecksum, sizeof result.lastChecksum) &&
                    writeAll(fds[1], result.timings.data(), result.timings.size() * sizeof(FrameTiming));
    close(fds[1]);
    gpu::stats::report();
    // Leaves without exit handlers or static destructors, which belong to the parent's copy of the
    // program.
    _exit(ok ? 0 : 1);
  }
  // The parent must drop its own write end, or its reads would never see the end of the pipe after
  // the child has gone.
  close(fds[1]);
  ReplayResult result;
  FrameTiming timing;
  if (readAll(fds[0], &result.lastChecksum, sizeof result.lastChecksum)) {
    while (readAll(fds[0], &timing, sizeof timing)) result.timings.push_back(timing);
  }
  close(fds[0]);
  int status = 0;
  // Waiting comes after reading because a child with more timings than the pipe can hold blocks in
  // write until someone reads. Timings already received are dropped when the child did not exit
  // with 0.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return result;
}

}  // namespace

int runFrameTable(const char* game, const BenchScene& scene, const BenchOptions& options) {
  std::printf("%s: %s\n", game, scene.title.c_str());
  std::printf("  %-10s %7s %7s %9s %7s %9s %12s %8s %8s %9s\n", "mode", "threads", "frames", "median ms", "p99 ms",
              "fps", "game thr ms", "gpu ms", "wait ms", "last crc");
  int failures = 0;
  for (const Config& config : configsFor(options)) {
    const std::string mode = std::to_string(config.width) + "x" + std::to_string(config.height);
    if (!options.mode.empty() && options.mode != mode) continue;
    ReplayRun run = scene.run;
    run.width = config.width;
    run.height = config.height;
    run.gpuThreads = config.threads;
    // The name leaves out the thread count, so when both counts run, the later picture replaces
    // the earlier one of that mode.
    if (!options.pictures.empty()) run.lastFramePng = options.pictures + "/" + game + "-" + mode + ".png";
    const ReplayResult result = runInChild(scene.recording, run);
    if (result.timings.empty()) {
      std::printf("  %-10s %7d   the run failed\n", mode.c_str(), config.threads);
      failures++;
      continue;
    }
    const FrameSummary s = summarize(result.timings);
    std::printf("  %-10s %7d %7zu %9.2f %7.2f %9.1f %12.2f %8.2f %8.2f  %08x\n", mode.c_str(), config.threads,
                result.timings.size(), s.medianMs, s.p99Ms, s.fps, s.gameMedianMs, s.gpuMedianMs, s.waitMedianMs,
                result.lastChecksum);
    std::fflush(stdout);
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace bench
