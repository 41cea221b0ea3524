// Plays Maskopol for a golden replay and records the run: the scripted
// player of pilot_script.h goes from the title screen through a game with a
// kill of each kind, a flight and a game over, back to the title and into a
// second game. The run is recorded in the host's recording format with the
// checksum of every frame and ends with a quit request, as a recording cut
// by --frames does.
//
//   maskopol_golden_pilot OUT.rec MAX_FRAMES SEED DATA_DIR [SCORE EXPERIENCE]
//
// DATA_DIR (new, empty) stands for the console's disk during the run; with
// SCORE and EXPERIENCE the run starts with save files of these values, and
// the recording holds them. Afterwards DATA_DIR holds what the game saved.
// Run through the maskopol_golden_refresh target, which also checks the
// recording with the real executable and takes the reference pictures.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "console/host.h"
#include "console/sysutil.h"
#include "game/gamestate.h"
#include "game/savefiles.h"
#include "game_run.h"
#include "host/data_folder.h"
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

std::vector<uint8_t> bigEndian(int32_t value) {
  const uint32_t bits = static_cast<uint32_t>(value);
  return {static_cast<uint8_t>(bits >> 24), static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8),
          static_cast<uint8_t>(bits)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5 && argc != 7) {
    std::fprintf(stderr, "usage: maskopol_golden_pilot OUT.rec MAX_FRAMES SEED DATA_DIR [SCORE EXPERIENCE]\n");
    return 2;
  }
  const std::string out = argv[1];
  const int64_t maxFrames = std::atoll(argv[2]);
  const int64_t seed = std::atoll(argv[3]);
  const std::string dataDir = std::filesystem::absolute(argv[4]).string();

  std::string error;
  std::vector<host::DataFile> files;
  if (argc == 7) {
    files.push_back({"game/MASKOPOL1/USRDIR/maskopol.score", bigEndian(std::atoi(argv[5]))});
    files.push_back({"game/MASKOPOL1/USRDIR/maskopol.exp", bigEndian(std::atoi(argv[6]))});
  }
  if (!host::ensureFolder(dataDir, &error) || !host::restoreFolder(files, dataDir, &error)) {
    std::fprintf(stderr, "maskopol_golden_pilot: %s\n", error.c_str());
    return 1;
  }
  hostSetDataFolder(dataDir);

  host::RecordingWriter writer;
  if (!writer.open(out, &error)) {
    std::fprintf(stderr, "maskopol_golden_pilot: %s\n", error.c_str());
    return 1;
  }
  maskopoltest::RunScript script;
  script.frames = maxFrames;
  script.clock = seed;
  writer.header(seed, script.width, script.height, {}, files);
  host::Recorder recorder([&](const host::FrameRecord& record) { writer.frame(record); });
  maskopoltest::Pilot pilot;

  script.pad = [&](int64_t frame) {
    const PadData data = pilot.pad(frame);
    recorder.polled(portsWithPad0(data));
    return data;
  };
  // The last frame's check delivers the quit request in the recording; the
  // run itself stops there by shutdownprogram, at the same point.
  script.afterFrame = [&](int64_t frame, const std::vector<GpuTraceCall>&) {
    if (pilot.done()) script.frames = frame;
    recorder.checked(frame >= script.frames ? std::vector<uint64_t>{SYSUTIL_EXIT_GAME} : std::vector<uint64_t>{});
  };
  script.onPicture = [&](const video::Frame& picture, uint64_t) {
    recorder.presented(host::frameChecksum(picture));
  };
  maskopoltest::runMaskopol(script);

  if (!writer.finish(recorder.finish(), &error)) {
    std::fprintf(stderr, "maskopol_golden_pilot: %s\n", error.c_str());
    return 1;
  }
  std::printf("maskopol_golden_pilot: %lld frames, kills %d %d %d, %d games over, high score %d, experience %d\n",
              static_cast<long long>(script.frames), pilot.kills(0), pilot.kills(1), pilot.kills(2), pilot.gamesOver(),
              highscore, experience);
  return pilot.done() ? 0 : 1;
}
