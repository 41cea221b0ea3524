// Start-up order, the frame loop, the system's events and the ways a run ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "console/gpu_debug.h"
#include "console/host.h"
#include "console/sysutil.h"
#include "generic/dashboard/dashps3.h"
#include "generic/generic.h"
#include "generic/genericsettings.h"
#include "generic/initvideo.h"
#include "test_game.h"

namespace {

using testgame::Hooks;
using testgame::Script;

std::vector<int64_t> range(int64_t first, int64_t last) {
  std::vector<int64_t> frames;
  for (int64_t f = first; f <= last; ++f) frames.push_back(f);
  return frames;
}

std::vector<int64_t> concat(std::vector<int64_t> a, const std::vector<int64_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { testgame::reset(); }
};

TEST_F(Lifecycle, MenuOpenedAndClosedInOneCheckNeverPausesTheGame) {
  Hooks hooks;
  hooks.loop = [] {
    if (frame == 6) shutdownprogram = 1;
  };
  Script script;
  script.events[2] = {SYSUTIL_MENU_OPEN, SYSUTIL_MENU_CLOSE};
  EXPECT_EQ(testgame::run(hooks, script), 0);
  EXPECT_EQ(xmbup, 0);
  EXPECT_EQ(testgame::loopFrames(), range(1, 6));
}

TEST_F(Lifecycle, GameStepRunsOneFrameAfterOpeningAndResumesOneFrameAfterClosing) {
  // Opened in frame 3's check, closed in frame 7's.
  std::vector<float> percentAtPoll;
  Hooks hooks;
  hooks.poll = [&] {
    percentAtPoll.push_back(dashonpercent);
    if (frame == 10) shutdownprogram = 1;
  };
  Script script;
  script.events[3] = {SYSUTIL_MENU_OPEN};
  script.events[7] = {SYSUTIL_MENU_CLOSE};
  testgame::run(hooks, script);
  // Frame 4 still runs the game and ends with the overlay on; 5 to 8 are skipped.
  EXPECT_EQ(testgame::loopFrames(), concat(range(1, 4), range(9, 10)));
  // Each poll sees how the previous frame ended: frames 4 to 7 end with the overlay on.
  EXPECT_EQ(percentAtPoll, (std::vector<float>{0, 0, 0, 0, 100, 100, 100, 100, 0, 0}));
}

TEST_F(Lifecycle, GameSettingShutdownFinishesTheFrame) {
  // The frame in which the game stops is still presented and its events handled.
  Hooks hooks;
  hooks.loop = [] {
    if (frame == 3) shutdownprogram = 1;
  };
  Script script;
  script.events[3] = {SYSUTIL_MENU_OPEN};
  gpuTraceEnable(true);
  EXPECT_EQ(testgame::run(hooks, script), 0);
  std::vector<GpuTraceCall> calls = gpuTraceTake();
  gpuTraceEnable(false);
  int flips = 0;
  for (const GpuTraceCall& call : calls) flips += call.name == "gcmSetFlip";
  EXPECT_EQ(flips, 1 + 3);  // the start-up flip, then one per frame
  EXPECT_EQ(calls.back().name, "gcmSetWaitFlip");
  EXPECT_EQ(xmbup, 1);
  EXPECT_EQ(testgame::loopFrames(), range(1, 3));
}

TEST_F(Lifecycle, ProjectsetupSeesNoScreenSizeAndTheFirstStepSeesTheMode) {
  struct Mode {
    uint16_t width, height;
  };
  for (Mode mode : {Mode{1280, 720}, Mode{1920, 1080}, Mode{640, 480}}) {
    SCOPED_TRACE(std::to_string(mode.width) + "x" + std::to_string(mode.height));
    testgame::reset(mode.width, mode.height);
    screenw = screenh = screena = 0.0f;
    float setupSize[2] = {-1, -1}, loopSize[3] = {};
    Hooks hooks;
    hooks.setup = [&] {
      setupSize[0] = screenw;
      setupSize[1] = screenh;
    };
    hooks.loop = [&] {
      loopSize[0] = screenw, loopSize[1] = screenh, loopSize[2] = screena;
      shutdownprogram = 1;
    };
    testgame::run(hooks);
    EXPECT_EQ(setupSize[0], 0.0f);
    EXPECT_EQ(setupSize[1], 0.0f);
    EXPECT_EQ(loopSize[0], float(mode.width));
    EXPECT_EQ(loopSize[1], float(mode.height));
    EXPECT_EQ(loopSize[2], float(mode.width) / float(mode.height));
  }
}

TEST_F(Lifecycle, SetupSeesSeededRandomGeneratorAndTheSettings) {
  // The generator is seeded from the console clock (fixed to 1234 by the test host).
  srand(1234);
  int expected = rand();
  int seen = 0;
  Hooks hooks;
  hooks.setup = [&] { seen = rand(); };
  hooks.loop = [] { shutdownprogram = 1; };
  testgame::run(hooks);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(usersx, 1);
  EXPECT_EQ(usesdl + useopengl + usegx, 0);
  EXPECT_EQ(screenfov, 45.0f);
}

TEST(EventHandle, PrintsOnlyForUnknownCodes) {
  struct Case {
    uint64_t code;
    const char* printed;
  };
  const Case cases[] = {
      {0x0121, ""},
      {0x0122, ""},
      {0x0140, "Unhandled event: 00000140\n"},
      {0x123456789aULL, "Unhandled event: 123456789A\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    int32_t before = xmbup;
    eventHandle(c.code, 0, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.printed) << std::hex << c.code;
    EXPECT_EQ(xmbup, before);
  }
}

TEST(EventHandle, MenuEventsSetTheFlag) {
  eventHandle(SYSUTIL_MENU_OPEN, 0, nullptr);
  EXPECT_EQ(xmbup, 1);
  eventHandle(SYSUTIL_MENU_CLOSE, 0, nullptr);
  EXPECT_EQ(xmbup, 0);
}

// The quit request ends the process from inside drawscreen, after the frame
// was presented; the child's standard output goes to its error stream so
// the lines can be matched.
void runUntilQuitInFrame(int64_t quitFrame) {
  dup2(2, 1);
  testgame::reset();
  gpuTraceEnable(true);
  Hooks hooks;
  hooks.check = [quitFrame] {
    if (frame == quitFrame) {
      int flips = 0;
      for (const GpuTraceCall& call : gpuTraceTake()) flips += call.name == "gcmSetFlip";
      printf("flips when the quit arrives: %d\n", flips);
    }
  };
  Script script;
  script.events[quitFrame] = {SYSUTIL_EXIT_GAME};
  testgame::run(hooks, script);
  printf("main returned\n");
}

TEST(LifecycleDeathTest, QuitRequestPrintsBothLinesAndExitsWithZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Frame 3 was flipped (after the start-up flip and frames 1 and 2) before the quit.
  EXPECT_EXIT(runUntilQuitInFrame(3), ::testing::ExitedWithCode(0),
              "flips when the quit arrives: 4\nQuit game requested\nExiting for real.\n$");
}

TEST(LifecycleDeathTest, DisabledVideoOutputStopsStartUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  auto start = [] {
    testgame::reset();
    hostSetVideoOutputEnabled(false);
    testgame::run(Hooks{});
  };
  EXPECT_DEATH(start(), "init_screen: Assertion `state.state == 0' failed");
}

}  // namespace
