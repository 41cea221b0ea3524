#include "host/session.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/gpu_debug.h"
#include "console/host.h"
#include "host/data_folder.h"
#include "host/gpu_threads.h"
#include "host/key_file_reader.h"
#include "host/output_file.h"
#include "host/pictures_folder.h"
#include "host/png_file.h"
#include "host/recording_limits.h"
#include "host/quit_signals.h"
#include "host/recording_reader.h"
#include "host/run_hooks.h"
#include "host/run_state.h"
#include "host/window_state_file.h"
#include "video/display.h"

namespace host {

namespace {

std::unique_ptr<RunState> run;

// A failed set-up step: its message and exit status.
struct Failure {
  int status;
  std::string message;
};

// The files the run will write are refused before its first frame when
// what stands at their path is not a regular file (output_file.h).
std::optional<Failure> checkOutputs(const Options& options) {
  std::string error;
  for (const ScreenshotRequest& shot : options.screenshots) {
    if (!mayWriteOutput(shot.path, &error)) return Failure{2, "--screenshot: " + error};
  }
  if (options.recordPath && !mayWriteOutput(*options.recordPath, &error)) return Failure{2, "--record: " + error};
  return std::nullopt;
}

std::optional<Failure> loadReplay(RunState& state) {
  if (!state.options.replayPath) return std::nullopt;
  state.replayPath = *state.options.replayPath;
  Recording recording;
  std::string error;
  if (!readRecordingFile(state.replayPath, &recording, &error)) return Failure{2, error};
  state.replayer = std::make_unique<Replayer>(std::move(recording));
  return std::nullopt;
}

// A replay's data folder is new and holds the recorded files: --data-dir
// names it (it must be empty), or it is made under the temporary folder.
std::optional<Failure> replayDataFolder(RunState& state, std::string* folder) {
  std::string error;
  if (state.options.dataDir) {
    *folder = *state.options.dataDir;
    std::error_code code;
    if (std::filesystem::exists(*folder, code) && !std::filesystem::is_empty(*folder, code)) {
      return Failure{2, "--data-dir: " + *folder + " is not empty; a replay needs a fresh folder"};
    }
    if (!ensureFolder(*folder, &error)) return Failure{2, "--data-dir: " + error};
  } else {
    if (!makeFreshFolder(state.options.programName, folder, &error)) return Failure{1, error};
    state.freshDataFolder = *folder;
  }
  if (!restoreFolder(state.replayer->recording().files, *folder, &error)) {
    return Failure{2, state.replayPath + ": " + error};
  }
  return std::nullopt;
}

std::optional<Failure> prepareDataFolder(RunState& state) {
  std::string folder;
  if (state.replayer) {
    if (auto failure = replayDataFolder(state, &folder)) return failure;
  } else {
    // Made when the game first saves, so that a game that saves nothing
    // needs no writable home.
    folder = state.options.dataDir ? *state.options.dataDir : defaultDataFolder(state.options.programName);
    std::error_code code;
    if (state.options.dataDir && std::filesystem::exists(folder, code) &&
        !std::filesystem::is_directory(folder, code)) {
      return Failure{2, "--data-dir: " + folder + " is not a folder"};
    }
  }
  // Absolute, so that it means the same folder whatever the working folder.
  std::error_code code;
  std::filesystem::path absolute = std::filesystem::absolute(folder, code);
  if (!code) folder = absolute.lexically_normal().string();
  hostSetDataFolder(folder);
  return std::nullopt;
}

// The mode and seed: a replay's own, or the options'. A recording always
// fixes the seed, so that it can write it down.
void fixModeAndSeed(RunState& state, int* width, int* height, std::optional<int64_t>* seed) {
  *width = state.options.width;
  *height = state.options.height;
  *seed = state.options.seed;
  if (state.replayer) {
    const Recording& recording = state.replayer->recording();
    *width = recording.width;
    *height = recording.height;
    *seed = recording.seed;
  } else if (!*seed && state.options.recordPath) {
    *seed = static_cast<int64_t>(std::time(nullptr));
  }
  hostSetVideoMode(static_cast<uint16_t>(*width), static_cast<uint16_t>(*height));
  if (*seed) hostSetFixedTime(**seed);
}

// The program's settings: a replay's own, as it recorded them, and the
// options' (which may draw a replay otherwise on purpose).
void applySettings(RunState& state) {
  state.settings.clear();
  if (state.replayer) state.settings = state.replayer->recording().settings;
  const bool named = std::find(state.settings.begin(), state.settings.end(), "original-camera") != state.settings.end();
  if (state.options.originalCamera && !named) state.settings.push_back("original-camera");
  hostClearSettings();
  for (const std::string& name : state.settings) hostSetSetting(name, true);
}

// The icon compiled into the program; a broken one only goes without.
void setIcon(const RunState& state, WindowHost& window) {
  if (!state.identity.iconPng) return;
  std::string error;
  std::optional<PngPicture> icon =
      decodePng(state.identity.iconPng, state.identity.iconPngSize, "the window icon", &error);
  if (!icon) {
    std::fprintf(stderr, "%s: %s\n", state.options.programName.c_str(), error.c_str());
    return;
  }
  window.setIcon(*icon);
}

// The player's keys, and the mouse for a game that turns its camera by the
// right stick. A replay is not steered: its mouse stays the pointer.
void setControls(const RunState& state, WindowHost& window) {
  std::vector<std::string> messages;
  pad::KeyBindings bindings = loadKeyBindings(keyFilePath(state.options.programName), &messages);
  for (const std::string& message : messages) {
    std::fprintf(stderr, "%s: %s\n", state.options.programName.c_str(), message.c_str());
  }
  window.setControls(std::move(bindings), state.identity.mouseTurnsRightStick && !state.replayer);
}

std::optional<Failure> openWindow(RunState& state, int width, int height) {
  if (state.options.headless) return std::nullopt;
  // How the player left the window last time; --mode is the console's, not
  // the window's, and --fullscreen wins over a window left windowed.
  video::WindowSettings settings{state.displayName, width, height, state.options.fullscreen,
                                 state.options.integerScale,
                                 readWindowState(windowStatePath(state.options.programName))};
  std::string error;
  state.window = WindowHost::open(settings, &error);
  if (!state.window) return Failure{1, error};
  setIcon(state, *state.window);
  setControls(state, *state.window);
  video::setPresenter(&state.window->presenter());
  state.keyScreenshots = std::make_unique<NumberedPng>(
      screenshotFolder(state.displayName, state.options.programName), state.displayName);
  return std::nullopt;
}

std::optional<Failure> startRecording(RunState& state, int width, int height, int64_t seed) {
  if (!state.options.recordPath) return std::nullopt;
  std::vector<DataFile> files;
  std::string error;
  if (!snapshotFolder(hostDataFolder(), &files, &error)) return Failure{1, error};
  if (!dataFilesFitRecording(files, &error)) return Failure{1, "--record: " + hostDataFolder() + ": " + error};
  state.writer = std::make_unique<RecordingWriter>();
  if (!state.writer->open(*state.options.recordPath, &error)) return Failure{2, "--record: " + error};
  state.writer->header(seed, width, height, state.settings, files);
  RecordingWriter* writer = state.writer.get();
  state.recorder = std::make_unique<Recorder>([writer](const FrameRecord& r) { writer->frame(r); });
  return std::nullopt;
}

std::optional<Failure> setUp(RunState& state) {
  // Before anything that takes time (the window, the data folder): a quit
  // signal from then on ends the run at its first frame, cleanly.
  installQuitSignals();
  if (auto failure = checkOutputs(state.options)) return failure;
  if (auto failure = loadReplay(state)) return failure;
  int width = 0, height = 0;
  std::optional<int64_t> seed;
  fixModeAndSeed(state, &width, &height, &seed);
  if (auto failure = openWindow(state, width, height)) return failure;
  if (auto failure = prepareDataFolder(state)) return failure;
  applySettings(state);
  if (auto failure = startRecording(state, width, height, seed.value_or(0))) return failure;
  gpuSetThreads(state.options.gpuThreads > 0 ? state.options.gpuThreads : defaultGpuThreads());
  // Headless, the GPU draws a frame while the game steps the next, as the
  // console's did: frames come faster where the GPU has threads to spare.
  // A window shows each frame in the frame it was stepped instead: paced at
  // the display's rate, the overlap would only cost a frame of latency.
  gpuSetPipelined(state.options.headless);
  state.screenshotsTaken.assign(state.options.screenshots.size(), false);
  installRunHooks(state);
  return std::nullopt;
}

void removeFreshFolder(RunState& state) {
  if (state.freshDataFolder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(state.freshDataFolder, ignored);
  state.freshDataFolder.clear();
}

// For the next run's window. A window that never opened has nothing to say.
void keepWindowState(const RunState& state) {
  if (!state.window) return;
  std::string error;
  if (!writeWindowState(windowStatePath(state.options.programName), state.window->windowState(),
                        &error)) {
    std::fprintf(stderr, "%s: the window's state is not kept: %s\n", state.options.programName.c_str(),
                 error.c_str());
  }
}

void closeWindow(RunState& state) {
  video::setPresenter(nullptr);
  state.window.reset();
}

// False, after one line naming them, when a --screenshot frame was never
// presented. Not asked when the run already failed for another reason: its
// own message says why it ended early.
bool screenshotsAllTaken(const RunState& state) {
  std::string missing;
  for (size_t i = 0; i < state.screenshotsTaken.size(); ++i) {
    if (state.screenshotsTaken[i]) continue;
    missing += (missing.empty() ? "" : ", ") + std::to_string(state.options.screenshots[i].frame);
  }
  if (missing.empty()) return true;
  bool several = missing.find(',') != std::string::npos;
  std::fprintf(stderr, "%s: --screenshot: frame%s %s %s never presented (the run presented %llu)\n",
               state.options.programName.c_str(), several ? "s" : "", missing.c_str(), several ? "were" : "was",
               static_cast<unsigned long long>(video::presentedFrames()));
  return false;
}

// False when the recording could not be completed: then the run failed.
bool finishRecording(RunState& state) {
  if (!state.recorder) return true;
  uint64_t frames = state.recorder->finish();
  std::string error;
  if (state.writer->finish(frames, &error)) return true;
  std::fprintf(stderr, "%s: --record: %s\n", state.options.programName.c_str(), error.c_str());
  return false;
}

// True unless the replay ended at another frame than the recording did
// without being told to (--frames, a quit from outside).
bool replayRanToItsEnd(const RunState& state) {
  if (!state.replayer || state.replayFailed) return true;
  const char* name = state.options.programName.c_str();
  auto presented = static_cast<unsigned long long>(video::presentedFrames());
  auto recorded = static_cast<unsigned long long>(state.replayer->recording().endFrame);
  auto checked = static_cast<unsigned long long>(state.framesVerified);
  const char* path = state.replayPath.c_str();
  if (state.replayStoppedOnPurpose && presented != recorded) {
    std::fprintf(stderr, "%s: %s: stopped after %llu of %llu frames, %llu checked, all as recorded\n", name,
                 path, presented, recorded, checked);
    return true;
  }
  if (presented != recorded) {
    std::fprintf(stderr, "%s: %s: the run ended after %llu frames, the recording after %llu\n", name, path,
                 presented, recorded);
    return false;
  }
  std::fprintf(stderr, "%s: %s: replayed %llu frames, %llu checked, all as recorded\n", name, path, presented,
               checked);
  return true;
}

}  // namespace

int startSession(const Options& options, const ProgramIdentity& identity) {
  run = std::make_unique<RunState>();
  run->options = options;
  run->identity = identity;
  bool named = identity.displayName && *identity.displayName;
  run->displayName = named ? identity.displayName : options.programName;
  if (std::optional<Failure> failure = setUp(*run)) {
    std::fprintf(stderr, "%s: %s\n", options.programName.c_str(), failure->message.c_str());
    closeWindow(*run);
    removeFreshFolder(*run);
    run.reset();
    return failure->status;
  }
  return 0;
}

void finishSession() {
  if (!run) return;
  // The last frame is still being drawn: its picture is checked, recorded
  // and shot like every other.
  run->finishing = true;
  gpuFinish();
  bool recorded = finishRecording(*run);
  bool failedAlready = run->replayFailed || run->screenshotFailed;
  bool complete = replayRanToItsEnd(*run) && recorded && !failedAlready;
  if (complete && !screenshotsAllTaken(*run)) complete = false;
  removeFreshFolder(*run);
  keepWindowState(*run);
  closeWindow(*run);
  if (!complete) {
    // Too late for exit(): this runs inside it. The streams are flushed by hand.
    std::fflush(nullptr);
    _exit(1);
  }
}

}  // namespace host
