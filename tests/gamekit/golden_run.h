// What every game's golden replay test does with the real executable: runs
// it headless on a recording in a scratch folder, finds the reference
// pictures (golden/frame-N.png), and compares frames drawn by a run with
// them, writing the expected, actual and difference pictures of any frame
// that differs, as PNG, for a person to look at.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace goldentest {

namespace fs = std::filesystem;

std::string readText(const fs::path& path);

struct GoldenRun {
  fs::path executable;  // the game
  fs::path golden;      // the recording and the reference pictures
  fs::path recording;   // the main recording in `golden`
  fs::path output;      // where the runs' scratch folders go

  // A fresh, empty folder under the output folder.
  fs::path freshFolder(const std::string& name) const;

  // Runs the game headless in `folder`, with its data folder there, and
  // the arguments; its output goes to run.log there. The exit status.
  int runGame(const fs::path& folder, const std::vector<std::string>& args) const;

  // Frames with a reference picture, in order.
  std::vector<uint64_t> referenceFrames() const;

  // The recording with every checksum taken out: it replays the same run
  // but checks nothing, so every chosen frame is drawn even after a
  // difference.
  void writeUncheckedCopy(const fs::path& to) const;

  // `args` followed by a --screenshot of each frame as actual-N.png in `folder`.
  static std::vector<std::string> withScreenshots(std::vector<std::string> args, const std::vector<uint64_t>& frames,
                                                  const fs::path& folder);

  // Fails the test for each frame whose actual-N.png in `folder` differs
  // from its reference picture (leaving the pictures to look at), and
  // removes the ones that match.
  void expectFramesMatchReferences(const std::vector<uint64_t>& frames, const fs::path& folder) const;
};

}  // namespace goldentest
