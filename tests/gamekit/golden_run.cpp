/*
 * Runs the game through a shell command and compares its screenshots with the reference pictures
 * pixel by pixel. The steps meet only in file names: withScreenshots asks for actual-N.png,
 * runGame makes the game draw them, and expectFramesMatchReferences reads them back, so all three
 * need the same folder and the same frames, in that order. A recording from writeUncheckedCopy can
 * be replayed in the same way.
 */
#include "golden_run.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "host/png_file.h"
#include "target_program.h"

namespace goldentest {

namespace {

// Single-quoted for the shell (the paths here hold no quote).
std::string quoted(const std::string& text) {
  std::string out(1, '\'');
  out.append(text).push_back('\'');
  return out;
}

// Unchanged pixels dimmed, changed ones in magenta.
host::PngPicture difference(const host::PngPicture& expected, const host::PngPicture& actual, int* changed) {
  // The loop indexes both pictures by the expected one's pixel count, so the caller must compare
  // the sizes first.
  host::PngPicture diff = expected;
  *changed = 0;
  for (size_t i = 0; i < diff.pixels.size(); i++) {
    // The mask drops the top byte, so pixels that differ only there count as equal.
    const uint32_t e = expected.pixels[i] & 0xffffff, a = actual.pixels[i] & 0xffffff;
    if (e == a) {
      // Divides each channel by four; the mask clears bits shifted in from the channel above. For
      // example 0xff8040 shifts to 0x3fe010 and is masked to 0x3f2010.
      diff.pixels[i] = 0xff000000 | ((e >> 2) & 0x3f3f3f);
    } else {
      diff.pixels[i] = 0xffff00ff;
      ++*changed;
    }
  }
  return diff;
}

}  // namespace

std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

fs::path GoldenRun::freshFolder(const std::string& name) const {
  const fs::path folder = output / name;
  // Pictures left by an earlier run would otherwise be taken for this run's.
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

int GoldenRun::runGame(const fs::path& folder, const std::vector<std::string>& args) const {
  fs::create_directories(folder / "data");
  std::string command = "cd ";
  command.append(quoted(folder.string())).append(" && ").append(testsupport::targetCommand(executable.string()));
  command.append(" --headless --data-dir ").append(quoted((folder / "data").string()));
  for (const std::string& arg : args) command.append(" ").append(quoted(arg));
  // The command has already changed to the folder, so run.log lands there; 2>&1 comes last so that
  // errors follow the output into it.
  command.append(" > run.log 2>&1");
  const int status = std::system(command.c_str());
  // std::system gives a wait status, not an exit code; -1 stands for a shell that did not exit
  // normally.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<uint64_t> GoldenRun::referenceFrames() const {
  std::vector<uint64_t> frames;
  for (const fs::directory_entry& entry : fs::directory_iterator(golden)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("frame-", 0) == 0 && entry.path().extension() == ".png") {
      // stoull stops at the first non-digit, so "120.png" gives 120; a name with no number there
      // throws.
      frames.push_back(std::stoull(name.substr(6)));
    }
  }
  // Directory order is unspecified, and sorting numbers puts 90 before 120, which sorting names
  // would not.
  std::sort(frames.begin(), frames.end());
  return frames;
}

void GoldenRun::writeUncheckedCopy(const fs::path& to) const {
  std::ifstream in(recording);
  std::ofstream out(to);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("frame ", 0) == 0) {
      // "frame N CHECKSUM ...": the third word becomes "-".
      const size_t start = line.find(' ', 6) + 1;
      // When the checksum is the last word, find returns npos and the end becomes the line's
      // length, so nothing follows the dash. "frame 12 9ab3 x" becomes "frame 12 - x".
      const size_t end = std::min(line.find(' ', start), line.size());
      std::string unchecked = line.substr(0, start);
      unchecked.append("-").append(line, end, std::string::npos);
      line = unchecked;
    }
    out << line << '\n';
  }
}

std::vector<std::string> GoldenRun::withScreenshots(std::vector<std::string> args, const std::vector<uint64_t>& frames,
                                                    const fs::path& folder) {
  for (uint64_t frame : frames) {
    args.push_back("--screenshot");
    args.push_back(std::to_string(frame) + ":" + (folder / ("actual-" + std::to_string(frame) + ".png")).string());
  }
  return args;
}

void GoldenRun::expectFramesMatchReferences(const std::vector<uint64_t>& frames, const fs::path& folder) const {
  for (uint64_t frame : frames) {
    const std::string n = std::to_string(frame);
    std::string error;
    const auto expected = host::readPng((golden / ("frame-" + n + ".png")).string(), &error);
    // A failed ASSERT leaves this function, so later frames are not compared; the ADD_FAILURE
    // below lets the loop go on to them.
    ASSERT_TRUE(expected) << error;
    const auto actual = host::readPng((folder / ("actual-" + n + ".png")).string(), &error);
    ASSERT_TRUE(actual) << error;
    ASSERT_EQ(actual->width, expected->width);
    ASSERT_EQ(actual->height, expected->height);
    int changed = 0;
    const host::PngPicture diff = difference(*expected, *actual, &changed);
    if (changed == 0) {
      fs::remove(folder / ("actual-" + n + ".png"));
      continue;
    }
    // Without overwrite_existing, a second comparison in the same folder would throw on the copy
    // left by the first.
    fs::copy_file(golden / ("frame-" + n + ".png"), folder / ("expected-" + n + ".png"),
                  fs::copy_options::overwrite_existing);
    host::writePng(diff.frame(), (folder / ("diff-" + n + ".png")).string(), host::WriteMode::Replace, &error);
    ADD_FAILURE() << "frame " << n << ": " << changed << " pixels differ; see expected-" << n << ".png, actual-"
                  << n << ".png and diff-" << n << ".png in " << folder;
  }
}

}  // namespace goldentest
