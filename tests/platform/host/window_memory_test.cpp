// The demo in a real window on an X server with no window manager: the
// window comes back as it was left, headless runs and replays are untouched
// by it, and the screenshot key while paused takes the game's picture.
// Moving the window and pressing keys take xdotool; those tests are skipped
// where it is not installed.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "bare_x_server.h"
#include "console/sysutil.h"
#include "demo_process.h"
#include "host/data_folder.h"
#include "host/frame_checksum.h"
#include "host/png_file.h"
#include "host/recording_reader.h"

namespace fs = std::filesystem;

namespace {

constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 600;

bool xdotoolInstalled() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

std::string writeText(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file) {
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  return path;
}

// Polls until the condition holds, for at most a few seconds; no timing
// is asserted, it only gives the window time to come and go.
template <typename Condition>
bool eventually(Condition condition) {
  for (int i = 0; i < 200; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  return condition();
}

class WindowMemory : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!hosttest::BareXServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
    std::string error;
    ASSERT_TRUE(host::makeFreshFolder("host_tests", &folder_, &error)) << error;
    server_.emplace(kScreenWidth, kScreenHeight);
    ASSERT_TRUE(server_->running());
  }
  void TearDown() override {
    server_.reset();
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  std::string stateFile() const { return path("state/demo/window"); }
  hosttest::Environment windowed() const {
    return {{"XDG_DATA_HOME", path("xdg")},
            {"XDG_STATE_HOME", path("state")},
            {"XDG_PICTURES_DIR", path("pictures")},
            {"DISPLAY", server_->display()},
            {"SDL_VIDEODRIVER", "x11"}};
  }
  // xdotool's output, on this test's X server.
  std::string xdotool(const std::string& arguments) const {
    std::string command = "DISPLAY=" + server_->display() + " xdotool " + arguments + " 2>/dev/null";
    std::string out;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
      pclose(pipe);
    }
    return out;
  }
  std::string demoWindow() const {
    std::string id = xdotool("search --onlyvisible --name '^Demo$'");
    return id.substr(0, id.find('\n'));
  }
  // Ends a windowed demo as closing the window would, and waits for it.
  hosttest::ProcessResult quit(hosttest::ChildProcess& demo) const {
    kill(demo.pid(), SIGTERM);
    return demo.wait();
  }

  std::string folder_;
  std::optional<hosttest::BareXServer> server_;
};

struct ComeBackCase {
  const char* name;
  std::optional<std::string> left;  // the file before the run; none: no file
  std::vector<std::string> options;
  std::string expected;             // the file after it
};

TEST_F(WindowMemory, TheWindowComesBackAsItWasLeft) {
  const std::string asLeft = "size 400 300\nposition 30 40\nfullscreen 0\n";
  const std::string firstTime = "size 320 180\nposition 240 210\nfullscreen 0\n";  // the mode's size, centred
  const ComeBackCase cases[] = {
      {"no file: the mode's size, centred", std::nullopt, {}, firstTime},
      {"as left", asLeft, {}, asLeft},
      {"damaged: as the first time", "size 400\nposition 30 40\n", {}, firstTime},
      {"larger than the bound: as the first time", asLeft + std::string(600, '\n'), {}, firstTime},
      {"off every display: centred at its size", "size 400 300\nposition 5000 40\n", {},
       "size 400 300\nposition 200 150\nfullscreen 0\n"},
      {"larger than the display: the display's size", "size 99999 99999\nposition 0 0\n", {},
       "size 800 600\nposition 0 0\nfullscreen 0\n"},
      {"too small and negative: the smallest window", "size -40 2\nposition 30 40\n", {},
       "size 320 180\nposition 30 40\nfullscreen 0\n"},
      {"--mode is the console's, not the window's", asLeft, {"--mode", "640x360"}, asLeft},
      {"fullscreen as left", "size 400 300\nposition 30 40\nfullscreen 1\n", {},
       "size 400 300\nposition 30 40\nfullscreen 1\n"},
      {"--fullscreen wins over a window left windowed", asLeft, {"--fullscreen"},
       "size 400 300\nposition 30 40\nfullscreen 1\n"},
  };
  for (const ComeBackCase& c : cases) {
    fs::remove_all(path("state"));
    if (c.left) writeText(stateFile(), *c.left);
    std::vector<std::string> options = {"--mode", "320x180", "--frames", "10"};
    options.insert(options.end(), c.options.begin(), c.options.end());
    hosttest::ProcessResult run = hosttest::runDemo(options, folder_, windowed());
    EXPECT_EQ(run.status, 0) << c.name << ": " << run.err;
    EXPECT_EQ(hosttest::readText(stateFile()), c.expected) << c.name;
  }
}

TEST_F(WindowMemory, AWindowMovedAndResizedOpensThereNextTime) {
  if (!xdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
  hosttest::ChildProcess first({"--mode", "320x180"}, folder_, windowed());
  std::string window;
  ASSERT_TRUE(eventually([&] { return !(window = demoWindow()).empty(); }));
  xdotool("windowsize " + window + " 500 320");
  xdotool("windowmove " + window + " 50 60");
  const std::string moved = "Position: 50,60 (screen: 0)\n  Geometry: 500x320\n";
  EXPECT_TRUE(eventually([&] { return xdotool("getwindowgeometry " + window).find(moved) != std::string::npos; }));
  hosttest::ProcessResult firstRun = quit(first);
  EXPECT_EQ(firstRun.status, 0) << firstRun.err;
  EXPECT_EQ(hosttest::readText(stateFile()), "size 500 320\nposition 50 60\nfullscreen 0\n");

  hosttest::ChildProcess second({"--mode", "320x180"}, folder_, windowed());
  ASSERT_TRUE(eventually([&] { return !(window = demoWindow()).empty(); }));
  EXPECT_TRUE(eventually([&] { return xdotool("getwindowgeometry " + window).find(moved) != std::string::npos; }))
      << xdotool("getwindowgeometry " + window);
  hosttest::ProcessResult secondRun = quit(second);
  EXPECT_EQ(secondRun.status, 0) << secondRun.err;
}

TEST_F(WindowMemory, HeadlessRunsAndReplaysLeaveItAlone) {
  const std::string left = "size 333 222\nposition 7 9\nfullscreen 1\n";
  const hosttest::Environment headless = {{"XDG_DATA_HOME", path("xdg")}, {"XDG_STATE_HOME", path("state")}};
  // With no file, a headless run makes none, nor its folder.
  hosttest::ProcessResult plain =
      hosttest::runDemo({"--headless", "--frames", "30", "--seed", "5", "--record", "plain.rec"}, folder_, headless);
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_FALSE(fs::exists(path("state")));
  // With one, it neither reads nor rewrites it: the same run, byte for byte.
  writeText(stateFile(), left);
  fs::last_write_time(stateFile(), fs::file_time_type::clock::now() - std::chrono::hours(1));
  const fs::file_time_type before = fs::last_write_time(stateFile());
  hosttest::ProcessResult withFile =
      hosttest::runDemo({"--headless", "--frames", "30", "--seed", "5", "--record", "with.rec"}, folder_, headless);
  ASSERT_EQ(withFile.status, 0) << withFile.err;
  EXPECT_EQ(hosttest::readText(path("with.rec")), hosttest::readText(path("plain.rec")));
  EXPECT_EQ(hosttest::readText(stateFile()), left);
  EXPECT_EQ(fs::last_write_time(stateFile()), before);
  hosttest::ProcessResult replayed = hosttest::runDemo({"--headless", "--replay", "plain.rec"}, folder_, headless);
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_EQ(fs::last_write_time(stateFile()), before);
  // A replay in a window restored fullscreen at another size still shows
  // every frame as recorded.
  hosttest::ProcessResult windowedReplay = hosttest::runDemo({"--replay", "plain.rec"}, folder_, windowed());
  EXPECT_EQ(windowedReplay.status, 0) << windowedReplay.err;
  EXPECT_NE(windowedReplay.err.find("replayed 30 frames, 30 checked, all as recorded"), std::string::npos)
      << windowedReplay.err;
  EXPECT_EQ(hosttest::readText(stateFile()), left);
}

TEST_F(WindowMemory, TheScreenshotKeyWhilePausedTakesTheGamesPicture) {
  if (!xdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
  hosttest::ChildProcess demo({"--mode", "320x180", "--record", "run.rec"}, folder_, windowed());
  std::string window;
  ASSERT_TRUE(eventually([&] { return !(window = demoWindow()).empty(); }));
  // Keys go where the pointer is (no window manager gives the focus).
  xdotool("mousemove --window " + window + " 100 100");
  xdotool("key --window " + window + " Escape");
  // Well into the pause, when the frames are the overlay's.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  xdotool("key --window " + window + " F10");
  const std::string shot = path("pictures/Demo/Demo-0001.png");
  EXPECT_TRUE(eventually([&] { return fs::exists(shot); }));
  hosttest::ProcessResult run = quit(demo);
  ASSERT_EQ(run.status, 0) << run.err;

  host::Recording recording;
  std::string error;
  ASSERT_TRUE(host::readRecordingFile(path("run.rec"), &recording, &error)) << error;
  std::optional<uint64_t> opened;
  std::map<uint64_t, uint32_t> checksums;
  for (const host::FrameRecord& frame : recording.frames) {
    if (frame.checksum) checksums[frame.number] = *frame.checksum;
    for (uint64_t code : frame.events) {
      if (code == SYSUTIL_MENU_OPEN && !opened) opened = frame.number;
    }
  }
  ASSERT_TRUE(opened) << "the menu never opened";
  ASSERT_TRUE(checksums.count(*opened + 2));
  // The overlay's frames differ from the game's, or this would prove nothing.
  EXPECT_NE(checksums[*opened + 1], checksums[*opened + 2]);
  std::optional<host::PngPicture> picture = host::readPng(shot, &error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(picture->width, 320);
  EXPECT_EQ(picture->height, 180);
  // The game's last step before the pause, not the overlay's frame.
  EXPECT_EQ(host::frameChecksum(picture->frame()), checksums[*opened + 1]);
}

}  // namespace
