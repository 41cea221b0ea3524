#include "host/run_hooks.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "console/host.h"
#include "console/sysutil.h"
#include "host/frame_checksum.h"
#include "host/png_file.h"
#include "host/quit_signals.h"
#include "host/recording_tokens.h"
#include "pad/pad_ports.h"
#include "sysutil/event_hooks.h"
#include "video/display.h"

namespace host {

namespace {

RunState* run = nullptr;

const char* program() { return run->options.programName.c_str(); }

void publishPorts(const pad::PortRecords& ports) {
  for (uint32_t p = 0; p < ports.size(); ++p) hostSetPad(p, ports[p].connected, ports[p].data);
}

pad::PortRecords currentPorts() {
  pad::PortRecords ports{};
  for (uint32_t p = 0; p < ports.size(); ++p) {
    pad::Port port = pad::port(p);
    ports[p] = {port.connected, port.data};
  }
  return ports;
}

// Called at the start of every pad poll.
void beforePadPoll() {
  if (run->window) run->window->pump();
  if (run->replayer) {
    publishPorts(run->replayer->padsAfter(video::presentedFrames()));
  } else if (run->window) {
    publishPorts(run->window->pollPads());
  } else {
    // Headless with no replay: pad 0 is a pad left untouched, so that a
    // game reads centred sticks rather than the zeros of a pad never seen.
    pad::PortRecords ports{};
    ports[0] = {true, hostPadAtRest()};
    publishPorts(ports);
  }
  if (run->recorder) run->recorder->polled(currentPorts());
}

// A replay delivers the recorded events; from outside only a quit gets
// through (closing the window, a signal, --frames), so a replay can be
// stopped but not steered.
std::vector<uint64_t> replayedEvents(const std::vector<uint64_t>& live) {
  std::vector<uint64_t> events = run->replayer->takeEventsAfter(video::presentedFrames());
  bool quitFromOutside = std::find(live.begin(), live.end(), SYSUTIL_EXIT_GAME) != live.end();
  bool quitRecorded = std::find(events.begin(), events.end(), SYSUTIL_EXIT_GAME) != events.end();
  if (quitFromOutside && !quitRecorded) {
    events.push_back(SYSUTIL_EXIT_GAME);
    run->replayStoppedOnPurpose = true;
  }
  return events;
}

// The window follows the menu as the game sees it (a replay's menu too),
// and so does the paused picture that the screenshot key takes.
void followMenu(const std::vector<uint64_t>& events) {
  std::optional<bool> open;
  for (uint64_t code : events) {
    if (code == SYSUTIL_MENU_OPEN) open = true;
    if (code == SYSUTIL_MENU_CLOSE) open = false;
  }
  if (!open) return;
  run->window->setMenuShown(*open);
  run->pausedPicture.menuTold(*open, video::presentedFrames());
}

// Gives sysCheckCallback the events this check delivers.
std::vector<uint64_t> eventsForCheck() {
  if (run->window) run->window->pump();
  if (takeQuitSignal()) hostPostSystemEvent(SYSUTIL_EXIT_GAME);
  std::vector<uint64_t> events = sysutil::takePending();
  if (run->replayer) events = replayedEvents(events);
  if (run->recorder) run->recorder->checked(events);
  if (run->window) followMenu(events);
  return events;
}

// A failure ends the run with status 1: at once, or at its end when it is
// ending already.
void failRun() {
  if (!run->finishing) std::exit(1);
}

void stopReplay(const std::string& message) {
  std::fprintf(stderr, "%s: %s: %s\n", program(), run->replayPath.c_str(), message.c_str());
  run->replayFailed = true;
  failRun();
}

void verifyFrame(const video::Frame& frame, uint64_t number, uint32_t checksum) {
  uint32_t expected = 0;
  switch (run->replayer->check(number, checksum, &expected)) {
    case Replayer::Verdict::Match: ++run->framesVerified; return;
    case Replayer::Verdict::Unchecked: return;
    case Replayer::Verdict::PastEnd:
      stopReplay("the run goes on past the recording's last frame, " +
                 std::to_string(run->replayer->recording().endFrame));
      return;
    case Replayer::Verdict::Mismatch: break;
  }
  std::string stem = std::filesystem::path(run->replayPath).stem().string();
  std::string picture = stem + "-frame-" + std::to_string(number) + ".png";
  std::string error;
  std::string where = writePng(frame, picture, WriteMode::Replace, &error)
                          ? "the frame as drawn is in " + picture
                          : "the frame could not be saved: " + error;
  stopReplay("frame " + std::to_string(number) + " differs from the recording (checksum " +
             formatChecksum(checksum) + ", recorded " + formatChecksum(expected) + "); " + where);
}

std::string absolutePath(const std::string& path) {
  std::error_code code;
  std::filesystem::path absolute = std::filesystem::absolute(path, code);
  return code ? path : absolute.lexically_normal().string();
}

void takeScreenshots(const video::Frame& frame, uint64_t number) {
  const std::vector<ScreenshotRequest>& requests = run->options.screenshots;
  for (size_t i = 0; i < requests.size(); ++i) {
    if (requests[i].frame != number) continue;
    std::string error;
    if (!writePng(frame, requests[i].path, WriteMode::Replace, &error)) {
      std::fprintf(stderr, "%s: --screenshot: %s\n", program(), error.c_str());
      run->screenshotFailed = true;
      failRun();
      continue;
    }
    run->screenshotsTaken[i] = true;
  }
  if (run->window && run->window->takeScreenshotRequest()) {
    // While paused, the game's picture rather than the overlay's frames.
    const video::Frame* paused = run->pausedPicture.picture();
    std::string error;
    std::optional<std::string> path = run->keyScreenshots->write(paused ? *paused : frame, &error);
    if (path) {
      std::fprintf(stderr, "%s: screenshot %s\n", program(), absolutePath(*path).c_str());
      run->window->screenshotSaved(*path);
    } else {
      std::fprintf(stderr, "%s: screenshot not saved: %s\n", program(), error.c_str());
    }
  }
}

// A flip as the GPU takes it: the frame is presented from here on.
void observeFlip(uint64_t number) {
  if (run->recorder) run->recorder->flipped();
  if (run->options.frames && number == *run->options.frames) {
    hostPostSystemEvent(SYSUTIL_EXIT_GAME);
  }
}

// A presented frame's picture, once drawn.
void observeFrame(const video::Frame& frame, uint64_t number) {
  if (run->replayFailed) return;  // the run is over; its report is out
  bool needsChecksum = run->recorder || (run->replayer && run->replayer->checks(number));
  uint32_t checksum = needsChecksum ? frameChecksum(frame) : 0;
  if (run->replayer) verifyFrame(frame, number, checksum);
  if (run->recorder) run->recorder->drawn(number, checksum);
  if (run->window) run->pausedPicture.observe(frame, number);
  takeScreenshots(frame, number);
}

}  // namespace

void installRunHooks(RunState& state) {
  run = &state;
  pad::setPollHook(beforePadPoll);
  sysutil::setCheckHook(eventsForCheck);
  video::addFlipObserver(observeFlip);
  video::addFrameObserver(observeFrame);
}

}  // namespace host
