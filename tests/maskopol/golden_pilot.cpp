// Plays Maskopol for the golden replay and records the run: a scripted
// player who waits on the title screen, starts a game with X, walks the
// street, jumps, turns the camera, strikes, flies and lands. The run is
// recorded in the host's recording format with the checksum of every frame
// and ends with a quit request, as a recording cut by --frames does.
//
//   maskopol_golden_pilot OUT.rec [FRAMES [SEED]]
//
// Run through the maskopol_golden_refresh target, which also checks the
// recording with the real executable and takes the reference pictures. The
// run starts without save files.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/sysutil.h"
#include "game/gamestate.h"
#include "game_run.h"
#include "host/frame_checksum.h"
#include "host/recorder.h"
#include "host/recording_writer.h"
#include "pilot_script.h"

namespace {

pad::PortRecords portsWithPad0(const PadData& data) {
  pad::PortRecords ports{};
  ports[0] = {true, data};
  return ports;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: maskopol_golden_pilot OUT.rec [FRAMES [SEED]]\n");
    return 2;
  }
  const std::string out = argv[1];
  const int64_t frames = argc > 2 ? std::atoll(argv[2]) : 600;
  const int64_t seed = argc > 3 ? std::atoll(argv[3]) : 2024;

  std::string error;
  host::RecordingWriter writer;
  if (!writer.open(out, &error)) {
    std::fprintf(stderr, "maskopol_golden_pilot: %s\n", error.c_str());
    return 1;
  }
  maskopoltest::RunScript script;
  script.frames = frames;
  script.clock = seed;
  writer.header(seed, script.width, script.height, {});
  host::Recorder recorder([&](const host::FrameRecord& record) { writer.frame(record); });

  script.pad = [&](int64_t frame) {
    const PadData data = maskopoltest::pilotPad(frame);
    recorder.polled(portsWithPad0(data));
    return data;
  };
  script.afterFrame = [&](int64_t frame, const std::vector<GpuTraceCall>&) {
    recorder.checked(frame == frames ? std::vector<uint64_t>{SYSUTIL_EXIT_GAME} : std::vector<uint64_t>{});
  };
  script.onPicture = [&](const video::Frame& picture, uint64_t) {
    recorder.presented(host::frameChecksum(picture));
  };
  maskopoltest::runMaskopol(script);

  if (!writer.finish(recorder.finish(), &error)) {
    std::fprintf(stderr, "maskopol_golden_pilot: %s\n", error.c_str());
    return 1;
  }
  std::printf("maskopol_golden_pilot: %lld frames, state %d, hero at (%.1f, %.1f, %.1f), energy %.1f\n",
              static_cast<long long>(frames), gamestate, playerxpos, playerypos, playerzpos, playerenergy);
  return 0;
}
