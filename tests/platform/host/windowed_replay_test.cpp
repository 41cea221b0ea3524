// A replay in a window on an X server with no window manager: the host's
// paused panel is drawn into the window only, so every frame, with the
// menu open or closed, matches the run recorded headless.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bare_x_server.h"
#include "console/pad.h"
#include "console/sysutil.h"
#include "demo_process.h"
#include "host/data_folder.h"
#include "host/recording.h"
#include "host/recording_writer.h"

namespace {

constexpr uint64_t kFrames = 60;

// Pad 0 at rest; the menu open from frame 10 to frame 40; quit at the end.
host::Recording menuScript() {
  host::Recording script;
  script.seed = 3;
  script.width = 320;
  script.height = 180;
  for (uint64_t n = 0; n <= kFrames; ++n) {
    host::FrameRecord frame;
    frame.number = n;
    frame.pads[0] = {true, PadData{24, 0, 128, 128, 128, 128}};
    if (n == 10) frame.events = {SYSUTIL_MENU_OPEN};
    if (n == 40) frame.events = {SYSUTIL_MENU_CLOSE};
    if (n == kFrames) frame.events = {SYSUTIL_EXIT_GAME};
    script.frames.push_back(frame);
  }
  script.endFrame = kFrames;
  return script;
}

TEST(WindowedReplay, ThePausedPanelNeverReachesTheFrames) {
  if (!hosttest::BareXServer::installed()) GTEST_SKIP() << "Xvfb is not installed";
  std::string folder, error;
  ASSERT_TRUE(host::makeFreshFolder("host_tests", &folder, &error)) << error;
  host::Recording script = menuScript();
  host::RecordingWriter writer;
  ASSERT_TRUE(writer.open(folder + "/script.rec", &error)) << error;
  writer.header(script.seed, script.width, script.height, {}, script.files);
  for (const host::FrameRecord& frame : script.frames) writer.frame(frame);
  ASSERT_TRUE(writer.finish(script.endFrame, &error)) << error;
  const hosttest::Environment dataHome{{"XDG_DATA_HOME", folder + "/xdg"}};
  hosttest::ProcessResult recorded =
      hosttest::runDemo({"--headless", "--replay", "script.rec", "--record", "run.rec"}, folder, dataHome);
  ASSERT_EQ(recorded.status, 0) << recorded.err;

  hosttest::BareXServer server(640, 360);
  ASSERT_TRUE(server.running());
  hosttest::ProcessResult windowed = hosttest::runDemo(
      {"--replay", "run.rec"}, folder,
      {{"XDG_DATA_HOME", folder + "/xdg"},
       {"XDG_STATE_HOME", folder + "/state"},
       {"DISPLAY", server.display()},
       {"SDL_VIDEODRIVER", "x11"}});
  EXPECT_EQ(windowed.status, 0) << windowed.err;
  EXPECT_NE(windowed.err.find("replayed 60 frames, 60 checked, all as recorded"), std::string::npos)
      << windowed.err;
  std::filesystem::remove_all(folder);
}

}  // namespace
