// GPU benchmark: the three workloads of gpu_workloads.h drawn by our
// software GPU (through the console interface, recording included) on 1 and
// 2 threads and by Mesa's llvmpipe on 2 threads, alternating round by
// round, then the ratio of the median frame rates per workload.
//
// Run (one command, from the build directory):
//   ./bench/gpu_bench                 # 5 rounds; --rounds=N to change
// Google Benchmark options (--benchmark_format=json, ...) pass through.
// Results are only meaningful on a quiet machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gpu_workloads.h"
#include "llvmpipe_runner.h"
#include "software_gpu_runner.h"

namespace bench {

namespace {

enum class Engine { kOurs1, kOurs2, kLlvmpipe };
constexpr Engine kEngines[] = {Engine::kOurs1, Engine::kOurs2, Engine::kLlvmpipe};

// These strings become part of the benchmark names, which are also the keys the closing table
// looks its medians up by.
const char* engineName(Engine engine) {
  switch (engine) {
    case Engine::kOurs1: return "ours_1_thread";
    case Engine::kOurs2: return "ours_2_threads";
    default: return "llvmpipe_2_threads";
  }
}

// The speed-up over llvmpipe each workload should reach with 2 threads:
// 6x on (a) and (b), 5x on (c).
double targetRatio(size_t workload) { return workload == 2 ? 5.0 : 6.0; }

// One set serves every benchmark. The llvmpipe runner starts out null because its constructor
// needs the finished workloads; main must fill it before anything runs. A workload's index here is
// also its index in that runner.
struct Runners {
  std::vector<Workload> workloads = makeWorkloads();
  SoftwareGpuRunner ours;
  std::unique_ptr<LlvmpipeRunner> llvmpipe;
};

// Times one workload on one engine. Everything that picks the engine or sets the thread count
// stays outside the loop over state, since only the loop is timed.
void runFrames(benchmark::State& state, Runners& runners, size_t workload, Engine engine) {
  const Workload& w = runners.workloads[workload];
  if (engine == Engine::kLlvmpipe) {
    if (!runners.llvmpipe->error().empty()) {
      // Only this engine's benchmarks are skipped; ours still run, and llvmpipe's median is then
      // 0.
      state.SkipWithError(runners.llvmpipe->error().c_str());
      return;
    }
    for (auto _ : state) runners.llvmpipe->drawFrame(workload);
  } else {
    runners.ours.setThreads(engine == Engine::kOurs1 ? 1 : 2);
    for (auto _ : state) runners.ours.drawFrame(w);
  }
  double frames = double(state.iterations());
  // A rate counter is given the total and divided by the elapsed time: 60 iterations in 0.3
  // seconds report 200 frames per second.
  state.counters["frames/s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["pixels/s"] = benchmark::Counter(frames * w.pixelsPerFrame, benchmark::Counter::kIsRate);
  state.counters["triangles/s"] = benchmark::Counter(frames * w.trianglesPerFrame, benchmark::Counter::kIsRate);
}

// Prints as the console reporter does and keeps every run's frame rate.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      auto fps = run.counters.find("frames/s");
      // The library has already turned the counter into a per-second value when it reports a run,
      // so it is stored as it stands.
      if (fps != run.counters.end()) framesPerSecond_[stripRound(run.benchmark_name())].push_back(fps->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Gives 0 for a name with no successful run. Sorting a copy keeps the stored rates in round
  // order; an even count, say 4, averages the values at 1 and 2.
  double median(const std::string& name) const {
    auto found = framesPerSecond_.find(name);
    if (found == framesPerSecond_.end() || found->second.empty()) return 0;
    std::vector<double> values = found->second;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  }

 private:
  // Cuts from "/round:" to the end, which also removes what the library appends after the name,
  // such as the minimum time. All rounds of a pair thus share one key, for example
  // "b_four_screen_quads/ours_2_threads".
  static std::string stripRound(const std::string& name) { return name.substr(0, name.rfind("/round:")); }
  std::map<std::string, std::vector<double>> framesPerSecond_;
};

std::string benchmarkName(const Workload& workload, Engine engine) {
  return workload.name + "/" + engineName(engine);
}

// Takes --rounds= out of the argument list, because the library's check for unrecognized arguments
// would refuse it; so it has to run before that check. An empty value parses as 0 and is refused
// like any other below 1. If the option is repeated, the last one counts.
int takeRounds(int* argc, char** argv) {
  int rounds = 5;
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp(argv[i], "--rounds=", 9) == 0) {
      char* end = nullptr;
      long value = std::strtol(argv[i] + 9, &end, 10);
      if (*end != '\0' || value < 1 || value > 1000) {
        std::fprintf(stderr, "gpu_bench: bad --rounds value '%s'\n", argv[i] + 9);
        std::exit(2);
      }
      rounds = int(value);
    } else {
      // The kept count never passes the index being read, so compacting in place overwrites only
      // entries already handled.
      argv[kept++] = argv[i];
    }
  }
  *argc = kept;
  return rounds;
}

void printRatios(const Runners& runners, const RatioReporter& reporter) {
  std::printf("\nMedian frames per second (1280 x 720), ours on 2 threads against llvmpipe on 2 threads:\n");
  std::printf("%-26s %12s %12s %12s %8s %8s\n", "workload", "ours 1 thr", "ours 2 thr", "llvmpipe", "ratio", "target");
  for (size_t i = 0; i < runners.workloads.size(); ++i) {
    const Workload& w = runners.workloads[i];
    double one = reporter.median(benchmarkName(w, Engine::kOurs1));
    double two = reporter.median(benchmarkName(w, Engine::kOurs2));
    // Stays 0 when llvmpipe could not run or was filtered out; the ratio is then printed as 0
    // instead of dividing by zero.
    double mesa = reporter.median(benchmarkName(w, Engine::kLlvmpipe));
    std::printf("%-26s %12.1f %12.1f %12.1f %7.2fx %7.1fx\n", w.name.c_str(), one, two, mesa,
                mesa > 0 ? two / mesa : 0.0, targetRatio(i));
  }
}

}  // namespace

}  // namespace bench

int main(int argc, char** argv) {
  int rounds = bench::takeRounds(&argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  bench::Runners runners;
  // A failed set-up does not end the program: the message is printed in place of the renderer's
  // name.
  runners.llvmpipe = std::make_unique<bench::LlvmpipeRunner>(runners.workloads, 2);
  std::printf("llvmpipe: %s\n", runners.llvmpipe->error().empty() ? runners.llvmpipe->renderer().c_str()
                                                                   : runners.llvmpipe->error().c_str());
  // Round by round, each workload on each engine in turn.
  for (int round = 0; round < rounds; ++round) {
    // Benchmarks run in the order they are registered, so this nesting puts the engines side by
    // side in time and a slow drift of the machine touches them all.
    for (size_t w = 0; w < runners.workloads.size(); ++w) {
      for (bench::Engine engine : bench::kEngines) {
        std::string name = bench::benchmarkName(runners.workloads[w], engine) + "/round:" + std::to_string(round);
        // Registering only stores the function; it runs inside RunSpecifiedBenchmarks. The loop
        // variables are therefore captured by value, while the runners live until main returns and
        // can be held by reference.
        benchmark::RegisterBenchmark(name.c_str(),
                                     [&runners, w, engine](benchmark::State& state) {
                                       bench::runFrames(state, runners, w, engine);
                                     })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.3);
      }
    }
  }
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  bench::printRatios(runners, reporter);
  benchmark::Shutdown();
  return 0;
}
