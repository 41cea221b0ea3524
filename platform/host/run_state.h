// The state of the one run this process makes, shared by the set-up and
// the hooks the console calls every frame. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/program_identity.h"
#include "host/numbered_png.h"
#include "host/options.h"
#include "host/paused_picture.h"
#include "host/recorder.h"
#include "host/recording_writer.h"
#include "host/replayer.h"
#include "host/window_host.h"

namespace host {

struct RunState {
  std::vector<std::string> settings;  // on for this run (console/settings.h)
  Options options;
  ProgramIdentity identity{};
  std::string displayName;  // the game's name as players see it
  std::string replayPath;
  std::unique_ptr<WindowHost> window;  // null when headless
  std::unique_ptr<RecordingWriter> writer;
  std::unique_ptr<Recorder> recorder;
  std::unique_ptr<Replayer> replayer;
  std::unique_ptr<NumberedPng> keyScreenshots;
  PausedPicture pausedPicture;  // what the screenshot key takes while paused
  std::vector<bool> screenshotsTaken;  // one per --screenshot
  std::string freshDataFolder;          // made for a replay, removed at the end
  uint64_t framesVerified = 0;
  bool replayStoppedOnPurpose = false;  // --frames or a quit from outside
  bool replayFailed = false;
  bool screenshotFailed = false;  // a --screenshot file could not be written
  // The run is ending: a failure seen now is noted, not exited on (the exit
  // is under way), and ends the run with status 1.
  bool finishing = false;
};

}  // namespace host
