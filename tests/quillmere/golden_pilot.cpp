// Plays Quillmere for the golden replay and records the run: a scripted
// player that rolls right with the left stick, lets the first two zebras
// push it back before jumping over them and clears the others with a jump,
// bounces with Cross held for a stretch, rolls at half speed and pushes the
// stick straight up for a while, and goes all the way past the closing line
// (x 108.9), where it rests with THE END in view. The run is recorded in the host's recording
// format, with the checksum of every frame, and ends with a quit request.
//
//   quillmere_golden_pilot OUT.rec [WIDTH HEIGHT [SEED]]
//
// Run through the quillmere_golden_refresh target, which also checks the
// recording with the real executable and takes the reference pictures.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/sysutil.h"
#include "game_run.h"
#include "generic/genericmath.h"
#include "generic/generic.h"
#include "host/frame_checksum.h"
#include "host/recorder.h"
#include "host/recording_writer.h"
#include "projectsetup.h"

namespace {

constexpr float kEndX = 109.0f;      // at the closing line (x 108.9), whose bubble then stands mid-view
constexpr int64_t kRestAtEnd = 150;  // frames of rest after that
constexpr int kPushesAllowed = 2;    // zebras that may push the ball before it jumps them
constexpr int kPushFrames = 40;      // frames of pushing before the jump from contact
constexpr float kJumpGap = 0.62f;    // zebra this far ahead: jump (crosses near the jump's peak)

struct Pilot {
  int pushes = 0;        // contact episodes
  int contactFrames = 0; // of the current episode
  int jumps = 0;
  int upFrames = 0;      // frames the stick was held straight up
  int64_t endFrame = 0;  // the frame the run stops at, once known

  bool inContact() const {
    // The zebra moved on after this step's contact test: undo that to
    // compare. A push ends at touching distance, or a little inside it when
    // the floor then lifts the ball.
    return zebraposx + 0.009f > 4.27f && dist2d(zebraposx + 0.009f, zebraposy, playerposx, playerposy) < 0.2601f;
  }

  void observe(int64_t frame) {
    if (inContact()) {
      if (contactFrames == 0) {
        pushes++;
        std::printf("frame %lld: zebra push %d at x %.2f\n", static_cast<long long>(frame), pushes, playerposx);
      }
      contactFrames++;
    } else {
      contactFrames = 0;
    }
  }

  bool wantsJump(int64_t frame) {
    const bool onFloor = playerposy < 0.1105f;
    if (!onFloor) return false;
    const float gap = zebraposx - playerposx;
    const bool zebraAhead = gap > 0.0f && gap < kJumpGap;
    const bool mayBePushed = pushes < kPushesAllowed || (pushes == kPushesAllowed && contactFrames > 0);
    const bool jump = contactFrames >= kPushFrames || (zebraAhead && !mayBePushed && contactFrames == 0);
    if (jump) {
      jumps++;
      std::printf("frame %lld: jump %d at x %.2f\n", static_cast<long long>(frame), jumps, playerposx);
    }
    return jump;
  }

  PadData steer(int64_t frame) {
    observe(frame - 1);
    PadData data{};
    data.ANA_L_H = data.ANA_L_V = data.ANA_R_H = data.ANA_R_V = 128;
    if (endFrame == 0 && playerposx >= kEndX) {
      endFrame = frame + kRestAtEnd;
      std::printf("frame %lld: past the closing line\n", static_cast<long long>(frame));
    }
    if (endFrame != 0) return data;  // rest at the end
    const float x = playerposx;
    data.ANA_L_H = 255;
    if (x > 60.0f && x < 63.0f) data.ANA_L_H = 192;  // half speed
    if (x > 70.0f && upFrames < 45) {  // straight up for a while: no push at all
      upFrames++;
      data.ANA_L_H = 128;
      data.ANA_L_V = 0;
    }
    const bool bouncing = x > 30.0f && x < 34.0f;
    if (bouncing || wantsJump(frame)) data.buttons |= PAD_BTN_CROSS;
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
  if (argc != 2 && argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: quillmere_golden_pilot OUT.rec [WIDTH HEIGHT [SEED]]\n");
    return 2;
  }
  const std::string out = argv[1];
  quillmeretest::RunScript script;
  if (argc >= 4) {
    script.width = static_cast<uint16_t>(std::atoi(argv[2]));
    script.height = static_cast<uint16_t>(std::atoi(argv[3]));
  }
  const int64_t seed = argc == 5 ? std::atoll(argv[4]) : 2024;
  script.frames = 20000;  // a bound; the pilot stops the run itself
  script.clock = seed;

  std::string error;
  host::RecordingWriter writer;
  if (!writer.open(out, &error)) {
    std::fprintf(stderr, "quillmere_golden_pilot: %s\n", error.c_str());
    return 1;
  }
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
  int64_t frames = 0;
  script.afterFrame = [&](int64_t frame, const std::vector<GpuTraceCall>&) {
    const bool last = pilot.endFrame != 0 && frame >= pilot.endFrame;
    recorder.checked(last ? std::vector<uint64_t>{SYSUTIL_EXIT_GAME} : std::vector<uint64_t>{});
    if (last) {
      shutdownprogram = 1;
      frames = frame;
    }
  };
  script.onPicture = [&](const video::Frame& picture, uint64_t) { recorder.presented(host::frameChecksum(picture)); };
  quillmeretest::runQuillmere(script);

  if (!writer.finish(recorder.finish(), &error)) {
    std::fprintf(stderr, "quillmere_golden_pilot: %s\n", error.c_str());
    return 1;
  }
  if (pilot.endFrame == 0) {
    std::fprintf(stderr, "quillmere_golden_pilot: the ball never reached x %.1f\n", kEndX);
    return 1;
  }
  std::printf("quillmere_golden_pilot: %lld frames, %d zebra pushes, %d jumps, ball at x %.2f\n",
              static_cast<long long>(frames), pilot.pushes, pilot.jumps, playerposx);
  return 0;
}
