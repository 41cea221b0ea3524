// The whole-game frame-rate benchmark of one game (this program is built
// once per game, linked with that game): replays the game's golden
// recording headless at 1280x720 and 1920x1080 on 1 and 2 GPU threads and
// prints, per run, the median and 99th-percentile frame time, frames per
// second, and how a frame splits between the game's own thread (game
// step, CPU projection, command recording) and the GPU.
//
//   <game>_frame_bench [--frames N] [--recording PATH]
//
// Each run happens in a child process of its own, since a game keeps its
// set-up in globals. The recording's pads are replayed at each mode; its
// frame checksums (valid for its own mode) are not checked.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame_stats.h"
#include "game_replay_run.h"
#include "host/recording_reader.h"

namespace {

struct Config {
  uint16_t width, height;
  int threads;
};

constexpr Config kConfigs[] = {{1280, 720, 1}, {1280, 720, 2}, {1920, 1080, 1}, {1920, 1080, 2}};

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

// Runs one configuration in a child and collects its timings; empty on failure.
std::vector<bench::FrameTiming> runInChild(const host::Recording& recording, const bench::ReplayRun& run) {
  std::fflush(stdout);
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    // The game's status lines would only clutter the table.
    std::fflush(stdout);
    if (FILE* quiet = std::freopen("/dev/null", "w", stdout)) (void)quiet;
    const std::vector<bench::FrameTiming> timings = bench::runReplay(recording, run);
    const bool ok = writeAll(fds[1], timings.data(), timings.size() * sizeof(bench::FrameTiming));
    close(fds[1]);
    _exit(ok ? 0 : 1);
  }
  close(fds[1]);
  std::vector<bench::FrameTiming> timings;
  bench::FrameTiming timing;
  while (read(fds[0], &timing, sizeof timing) == static_cast<ssize_t>(sizeof timing)) timings.push_back(timing);
  close(fds[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  return timings;
}

}  // namespace

int main(int argc, char** argv) {
  std::string recordingPath = GAME_RECORDING;
  uint64_t frames = 0;
  for (int i = 1; i < argc; i++) {
    const std::string option = argv[i];
    if (option == "--frames" && i + 1 < argc) {
      char* end = nullptr;
      frames = std::strtoull(argv[++i], &end, 10);
      if (*end != '\0' || frames == 0) {
        std::fprintf(stderr, "%s: --frames: a positive number of frames\n", GAME_NAME);
        return 2;
      }
    } else if (option == "--recording" && i + 1 < argc) {
      recordingPath = argv[++i];
    } else {
      std::fprintf(stderr, "usage: %s_frame_bench [--frames N] [--recording PATH]\n", GAME_NAME);
      return 2;
    }
  }
  host::Recording recording;
  std::string error;
  if (!host::readRecordingFile(recordingPath, &recording, &error)) {
    std::fprintf(stderr, "%s: %s\n", GAME_NAME, error.c_str());
    return 1;
  }
  std::printf("%s: golden replay %s\n", GAME_NAME, recordingPath.c_str());
  std::printf("  %-10s %7s %7s %9s %7s %9s %12s %8s\n", "mode", "threads", "frames", "median ms", "p99 ms", "fps",
              "game thr ms", "gpu ms");
  int failures = 0;
  for (const Config& config : kConfigs) {
    const bench::ReplayRun run{config.width, config.height, config.threads, frames};
    const std::vector<bench::FrameTiming> timings = runInChild(recording, run);
    const std::string mode = std::to_string(config.width) + "x" + std::to_string(config.height);
    if (timings.empty()) {
      std::printf("  %-10s %7d   the run failed\n", mode.c_str(), config.threads);
      failures++;
      continue;
    }
    const bench::FrameSummary s = bench::summarize(timings);
    std::printf("  %-10s %7d %7zu %9.2f %7.2f %9.1f %12.2f %8.2f\n", mode.c_str(), config.threads, timings.size(),
                s.medianMs, s.p99Ms, s.fps, s.gameMedianMs, s.gpuMedianMs);
    std::fflush(stdout);
  }
  return failures == 0 ? 0 : 1;
}
