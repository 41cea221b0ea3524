// The golden replay: a recorded run of Quillmere (the ball rolls, jumps,
// bounces with Cross held, is pushed by two zebras and goes all the way past
// the closing line) played back by the real executable, headless. Every
// frame must come out with its recorded checksum, and chosen frames must
// equal the reference pictures; a picture that differs is written next to
// the expected one and their difference, as PNG, for a person to look at.
//
// Refreshing the golden data is done on purpose, with
//   cmake --build BUILD --target quillmere_golden_refresh
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play.h"
#include "game/script.h"
#include "game_fixture.h"
#include "generic/genericmath.h"
#include "generic/input.h"
#include "golden_run.h"
#include "host/recording_reader.h"
#include "host/replayer.h"
#include "projectsetup.h"

namespace quillmeretest {
namespace {

namespace fs = std::filesystem;

const fs::path kGolden = QUILLMERE_GOLDEN_DIR;
const fs::path kRecording = kGolden / "quillmere.rec";
const fs::path kOutput = QUILLMERE_GOLDEN_OUTPUT;

// The game's executable on the recordings in golden/, runs in golden-output/.
const goldentest::GoldenRun kRun{QUILLMERE_EXECUTABLE, kGolden, kRecording, kOutput};

using goldentest::readText;

host::Recording readRecording() {
  host::Recording recording;
  std::string error;
  EXPECT_TRUE(host::readRecordingFile(kRecording.string(), &recording, &error)) << error;
  return recording;
}

TEST(QuillmereGoldenReplay, TheRecordingGoesTheWholeWayAtASmallMode) {
  const host::Recording recording = readRecording();
  EXPECT_GE(recording.endFrame, 5000u);
  EXPECT_EQ(recording.width, 640);
  EXPECT_EQ(recording.height, 360);
}

TEST(QuillmereGoldenReplay, TheBallJumpsBouncesIsPushedAndPassesEveryLine) {
  // The recorded pads, stepped through the game's rules alone: frame k polls
  // after k frames were presented (the start-up picture and k - 1 of its own).
  const host::Recording recording = readRecording();
  host::Replayer replayer(recording);
  std::srand(static_cast<unsigned>(recording.seed));
  placebunnies();
  startOfThePiece();
  int jumps = 0, heldBounces = 0, pushes = 0;
  bool crossWas = false, touching = false;
  for (uint64_t k = 1; k < recording.endFrame; k++) {
    const pad::PortRecord pad0 = replayer.padsAfter(k)[0];
    if (pad0.connected) paddata[0] = pad0.data;
    const bool cross = pad0.connected && (pad0.data.buttons & PAD_BTN_CROSS) != 0;
    BTN_CROSS[0] = cross ? 1 : 0;
    const float h0 = playerposy;
    play(1.0f);
    const bool jumped = cross && h0 < 0.1105f;
    jumps += jumped;
    heldBounces += jumped && crossWas;
    crossWas = cross;
    const bool touches = zebraposx + 0.009f > 4.27f &&
                         dist2d(zebraposx + 0.009f, zebraposy, playerposx, playerposy) < 0.2601f;
    pushes += touches && !touching;
    touching = touches;
  }
  EXPECT_GE(jumps, 10);
  EXPECT_GE(heldBounces, 2);
  EXPECT_GE(pushes, 2);
  // The camera, and so the view, went past the closing line.
  EXPECT_GT(camposx, scriptlines[scriptlinecount - 1].x);
}

TEST(QuillmereGoldenReplay, EveryFrameMatchesItsChecksumAndTheReferencePictures) {
  const std::vector<uint64_t> frames = kRun.referenceFrames();
  ASSERT_GE(frames.size(), 3u) << "reference pictures in " << kGolden;
  const fs::path folder = kRun.freshFolder("replay");
  auto shots = [&](std::vector<std::string> args) {
    return goldentest::GoldenRun::withScreenshots(std::move(args), frames, folder);
  };
  const int status = kRun.runGame(folder, shots({"--replay", kRecording.string()}));
  EXPECT_EQ(status, 0) << readText(folder / "run.log")
                       << "(a frame that differs is written as PNG in " << folder << ")";
  if (status != 0) {
    // Draw every chosen frame, whatever differs, to compare them below.
    kRun.writeUncheckedCopy(folder / "unchecked.rec");
    ASSERT_EQ(kRun.runGame(folder, shots({"--replay", (folder / "unchecked.rec").string()})), 0)
        << readText(folder / "run.log");
  }
  kRun.expectFramesMatchReferences(frames, folder);
}

}  // namespace
}  // namespace quillmeretest
