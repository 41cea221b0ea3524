// Flies Zephloop for the golden replay and records the run: the route
// pilot (route_pilot.h) crosses the start line backwards (-1 laps), turns
// round, crosses it forwards and races a whole lap, which sets the first
// best time, scraping walls and sliding round corner posts on the way.
// The run is recorded in the host's recording format, with the checksum
// of every frame, and ends with a quit request as a recording cut by
// --frames does.
//
//   zephloop_golden_pilot OUT.rec [FRAMES [SEED [WIDTH HEIGHT]]]
//
// (another video mode makes a recording for looking at the game there).
// Run through the zephloop_golden_refresh target, which also checks the
// recording with the real executable and takes the reference pictures.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/sysutil.h"
#include "game/track.h"
#include "game_run.h"
#include "host/frame_checksum.h"
#include "host/recorder.h"
#include "host/recording_writer.h"
#include "projectsetup.h"
#include "route_pilot.h"

namespace {

// Prints what happened to the race since the last frame.
struct Log {
  int32_t laps = 0;
  float best = 3600.0f;

  void observe(int64_t frame) {
    if (lapcount != laps) {
      std::printf("frame %lld: laps %d, lap time %f, best %f\n", static_cast<long long>(frame), lapcount, laptime,
                  bestlaptime);
    }
    laps = lapcount;
    best = bestlaptime;
  }
};

pad::PortRecords portsWithPad0(const PadData& data) {
  pad::PortRecords ports{};
  ports[0] = {true, data};
  return ports;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 6 || argc == 5) {
    std::fprintf(stderr, "usage: zephloop_golden_pilot OUT.rec [FRAMES [SEED [WIDTH HEIGHT]]]\n");
    return 2;
  }
  const std::string out = argv[1];
  const int64_t frames = argc > 2 ? std::atoll(argv[2]) : 1760;
  const int64_t seed = argc > 3 ? std::atoll(argv[3]) : 2024;

  std::string error;
  host::RecordingWriter writer;
  if (!writer.open(out, &error)) {
    std::fprintf(stderr, "zephloop_golden_pilot: %s\n", error.c_str());
    return 1;
  }
  zephlooptest::RunScript script;
  script.frames = frames;
  script.clock = seed;
  if (argc == 6) {
    script.width = static_cast<uint16_t>(std::atoi(argv[4]));
    script.height = static_cast<uint16_t>(std::atoi(argv[5]));
  }
  writer.header(seed, script.width, script.height, {});
  host::Recorder recorder([&](const host::FrameRecord& record) { writer.frame(record); });
  zephlooptest::RoutePilot pilot;
  Log log;

  script.pad = [&](int64_t frame) {
    log.observe(frame - 1);
    const PadData data = pilot.steer();
    recorder.polled(portsWithPad0(data));
    return data;
  };
  // The last frame's check delivers the quit request in the recording; the
  // run itself stops there by shutdownprogram, at the same point.
  script.afterFrame = [&](int64_t frame, const std::vector<GpuTraceCall>&) {
    recorder.checked(frame == frames ? std::vector<uint64_t>{SYSUTIL_EXIT_GAME} : std::vector<uint64_t>{});
  };
  script.onPicture = [&](const video::Frame& picture, uint64_t) {
    recorder.presented(host::frameChecksum(picture));
  };
  zephlooptest::runZephloop(script);

  if (!writer.finish(recorder.finish(), &error)) {
    std::fprintf(stderr, "zephloop_golden_pilot: %s\n", error.c_str());
    return 1;
  }
  log.observe(frames);
  std::printf("zephloop_golden_pilot: %lld frames, laps %d, best lap %f s\n", static_cast<long long>(frames),
              lapcount, bestlaptime);
  return 0;
}
