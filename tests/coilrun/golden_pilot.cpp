// Flies Coilrun for the golden replay and records the run: a scripted
// player that steers with the left stick towards the food, eats a few
// times, then drives into the top wall, and after the restart chases the
// food with the right stick. The run is recorded in the host's recording
// format, with the checksum of every frame, and ends with a quit request as
// a recording cut by --frames does.
//
//   coilrun_golden_pilot OUT.rec [FRAMES [SEED]]
//
// Run through the coilrun_golden_refresh target, which also checks the
// recording with the real executable and takes the reference pictures.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/sysutil.h"
#include "game_run.h"
#include "generic/genericmath.h"
#include "host/frame_checksum.h"
#include "host/recorder.h"
#include "host/recording_writer.h"
#include "projectsetup.h"

namespace {

constexpr int kMealsBeforeCrash = 4;

struct Pilot {
  int meals = 0;
  int deaths = 0;
  int32_t lastScore = 0;
  float lastX = 0, lastZ = 0;

  // Notes meals and restarts from the state the previous step left.
  void observe(int64_t frame) {
    if (score > lastScore) {
      meals++;
      std::printf("frame %lld: meal %d, length %d\n", static_cast<long long>(frame), meals, length);
    }
    if (dist2d(posx[0], posz[0], lastX, lastZ) > 10.0f) {
      deaths++;
      std::printf("frame %lld: death %d\n", static_cast<long long>(frame), deaths);
    }
    lastScore = score;
    lastX = posx[0];
    lastZ = posz[0];
  }

  PadData steer(int64_t frame) {
    observe(frame - 1);
    const bool crashing = meals >= kMealsBeforeCrash && deaths == 0;
    const float targetX = crashing ? posx[0] : foodx;
    const float targetZ = crashing ? -600.0f : foodz;
    const float dx = targetX - posx[0], dz = targetZ - posz[0];
    const float norm = std::max(std::hypot(dx, dz), 1.0f);
    const auto h = static_cast<uint16_t>(128 + std::lround(127.0f * dx / norm));
    const auto v = static_cast<uint16_t>(128 + std::lround(127.0f * dz / norm));
    PadData data{};
    data.ANA_L_H = data.ANA_L_V = data.ANA_R_H = data.ANA_R_V = 128;
    // Before the crash the left stick steers, after it the right one.
    (deaths == 0 ? data.ANA_L_H : data.ANA_R_H) = h;
    (deaths == 0 ? data.ANA_L_V : data.ANA_R_V) = v;
    return data;
  }
};

pad::PortRecords portsWithPad0(const PadData& data) {
  pad::PortRecords ports{};
  ports[0] = {true, data};
  return ports;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: coilrun_golden_pilot OUT.rec [FRAMES [SEED]]\n");
    return 2;
  }
  const std::string out = argv[1];
  const int64_t frames = argc > 2 ? std::atoll(argv[2]) : 1500;
  const int64_t seed = argc > 3 ? std::atoll(argv[3]) : 2024;

  std::string error;
  host::RecordingWriter writer;
  if (!writer.open(out, &error)) {
    std::fprintf(stderr, "coilrun_golden_pilot: %s\n", error.c_str());
    return 1;
  }
  coilruntest::RunScript script;
  script.frames = frames;
  script.clock = seed;
  writer.header(seed, script.width, script.height, {});
  host::Recorder recorder([&](const host::FrameRecord& record) { writer.frame(record); });
  Pilot pilot;

  script.pad = [&](int64_t frame) {
    const PadData data = pilot.steer(frame);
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
  coilruntest::runCoilrun(script);

  if (!writer.finish(recorder.finish(), &error)) {
    std::fprintf(stderr, "coilrun_golden_pilot: %s\n", error.c_str());
    return 1;
  }
  pilot.observe(frames);
  std::printf("coilrun_golden_pilot: %lld frames, %d meals, %d deaths, final score %d, length %d\n",
              static_cast<long long>(frames), pilot.meals, pilot.deaths, score, length);
  return 0;
}
