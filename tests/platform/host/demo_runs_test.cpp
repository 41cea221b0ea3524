// Whole runs of the demo program: recording, replaying in another process
// on another number of GPU threads, and the ways a run can fail.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <thread>

#include "console/sysutil.h"
#include "demo_process.h"
#include "host/data_folder.h"
#include "host/frame_checksum.h"
#include "host/png_file.h"
#include "host/recording_limits.h"
#include "host/recording_reader.h"
#include "host/recording_writer.h"

namespace fs = std::filesystem;
using hosttest::ProcessResult;
using hosttest::runDemo;

namespace {

// The number of the script's last frame, where it asks to quit. Tests below spell it out in
// expected texts such as "replayed 90 frames" and "end 90", and damage frames 45, 60 and 90, so a
// change here means changing those too.
constexpr uint64_t kScriptFrames = 90;

// Gives each test a new folder that serves as the demo's working folder, so relative names in the
// arguments and path() in the test mean the same files.
class DemoRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(host::makeFreshFolder("host_tests", &folder_, &error)) << error;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return folder_ + "/" + name; }

  // The default data folder goes to a folder of the test's own.
  ProcessResult demo(std::vector<std::string> args) {
    return runDemo(args, folder_, {{"XDG_DATA_HOME", folder_ + "/xdg"}});
  }

  // A function that returns a value cannot use ASSERT, so after a failed read the test goes on
  // with what the recording holds; callers that index its frames check the size first where it
  // matters.
  host::Recording load(const std::string& name) {
    host::Recording recording;
    std::string error;
    EXPECT_TRUE(host::readRecordingFile(path(name), &recording, &error)) << error;
    return recording;
  }

  std::string folder_;
};

// A hand-written input script: pads on ports 0 and 2 changing over time,
// the menu opened and closed, a file in the data folder, quit at the end.
// No checksums: the first run through it makes them.
host::Recording inputScript() {
  host::Recording script;
  script.seed = 7;
  script.width = 320;
  script.height = 180;
  script.files = {{"game/DEMO00001/USRDIR/save.bin", {0, 0, 1, 44}}};
  // Runs up to and including kScriptFrames: 91 records, numbered 0 to 90, so a record's index in
  // the list is also its frame number.
  for (uint64_t n = 0; n <= kScriptFrames; ++n) {
    host::FrameRecord frame;
    frame.number = n;
    // Different in every frame, so a record applied a frame early or late would show. At n = 45
    // the button is 1 << (45 % 16) = 1 << 13 and the stick values are 90, 210, 128 and 0. Up to n
    // = 90 they stay within 0 to 255 (n * 2 reaches 180, 255 - n goes down to 165).
    frame.pads[0] = {true, PadData{24, static_cast<uint16_t>(1u << (n % 16)), static_cast<uint16_t>(n * 2),
                                   static_cast<uint16_t>(255 - n), 128, static_cast<uint16_t>(n % 3 * 127)}};
    // Port 2 is connected in frames 0 to 9, 30 to 39, 60 to 69 and in 90, so the script also
    // covers a pad coming and going.
    if (n % 30 < 10) frame.pads[2] = {true, PadData{24, PAD_BTN_START, 128, 128, 0, 255}};
    if (n == 20) frame.events = {SYSUTIL_MENU_OPEN};
    if (n == 40) frame.events = {SYSUTIL_MENU_CLOSE, SYSUTIL_DRAW_BEGIN};
    if (n == kScriptFrames) frame.events = {SYSUTIL_EXIT_GAME};
    script.frames.push_back(frame);
  }
  script.endFrame = kScriptFrames;
  return script;
}

// The writer's calls have a fixed order: open, the header once, the frames in turn, then finish
// with the end frame. A failed ASSERT returns from this helper only; the calling test goes on and
// fails at its next step.
void writeRecording(const host::Recording& recording, const std::string& path) {
  host::RecordingWriter writer;
  std::string error;
  ASSERT_TRUE(writer.open(path, &error)) << error;
  writer.header(recording.seed, recording.width, recording.height, recording.settings, recording.files);
  for (const host::FrameRecord& frame : recording.frames) writer.frame(frame);
  ASSERT_TRUE(writer.finish(recording.endFrame, &error)) << error;
}

std::string gpuThreads(int n) { return "--gpu-threads=" + std::to_string(n); }

// Replaces the checksum on one frame line of a recording.
void corruptChecksum(const std::string& from, const std::string& to, uint64_t frame) {
  // The whole text is read before anything is written, so `from` and `to` may be the same file.
  std::string text = hosttest::readText(from);
  // The newline in front and the space behind tie the match to one frame: 9 does not match the
  // line of frame 90. A line without an eight-digit checksum is left as it is.
  std::regex line("\nframe " + std::to_string(frame) + " [0-9a-f]{8} ");
  text = std::regex_replace(text, line, "\nframe " + std::to_string(frame) + " 00000000 ");
  std::ofstream(to) << text;
}

// The GPU thread counts for the recording run and for the replay run.
struct ThreadCounts {
  int record;
  int replay;
};

class RecordThenReplay : public DemoRuns, public ::testing::WithParamInterface<ThreadCounts> {};

// The script has no checksums, so the first run replays it and records at once, which makes them.
// The second run, a new process with another thread count, must then draw the same pictures.
TEST_P(RecordThenReplay, ReproducesEveryChecksumInAnotherProcess) {
  writeRecording(inputScript(), path("script.rec"));
  ProcessResult recorded = demo({"--headless", "--replay", "script.rec", "--record", "run.rec",
                                 gpuThreads(GetParam().record)});
  ASSERT_EQ(recorded.status, 0) << recorded.err;

  // The recording holds what the script fed, and a checksum for every frame.
  host::Recording script = inputScript();
  host::Recording run = load("run.rec");
  EXPECT_EQ(run.seed, script.seed);
  EXPECT_EQ(run.width, script.width);
  EXPECT_EQ(run.height, script.height);
  EXPECT_EQ(run.files, script.files);
  // These two are ASSERTs because the loop below indexes run.frames up to kScriptFrames.
  ASSERT_EQ(run.endFrame, kScriptFrames);
  ASSERT_EQ(run.frames.size(), kScriptFrames + 1);
  for (uint64_t n = 0; n <= kScriptFrames; ++n) {
    const host::FrameRecord& frame = run.frames[n];
    EXPECT_EQ(frame.number, n);
    // Record 0 comes before the first presented frame, so there is no picture to take a checksum
    // of.
    EXPECT_EQ(frame.checksum.has_value(), n > 0) << n;
    EXPECT_EQ(frame.events, script.frames[n].events) << n;
    // Pads are polled after each frame but the last (the quit comes first);
    // the records without a poll keep the ports as they were.
    if (n == 0 || n == kScriptFrames) continue;
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(frame.pads[p].connected, script.frames[n].pads[p].connected) << n << " " << p;
      EXPECT_EQ(frame.pads[p].data.buttons, script.frames[n].pads[p].data.buttons) << n << " " << p;
    }
  }

  ProcessResult replayed = demo({"--headless", "--replay", "run.rec", gpuThreads(GetParam().replay)});
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  // The count of checked frames matters: a replay that compared nothing could also end with status
  // 0.
  EXPECT_NE(replayed.err.find("replayed 90 frames, 90 checked, all as recorded"), std::string::npos)
      << replayed.err;
  // The game saw the quit request from the recording.
  EXPECT_NE(replayed.out.find("Quit game requested"), std::string::npos) << replayed.out;
}

// One count is never used for both runs, as agreement would then say nothing about threads. The
// lambda makes names such as Record1Replay2; GoogleTest wants them unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(GpuThreads, RecordThenReplay, ::testing::Values(ThreadCounts{1, 2}, ThreadCounts{2, 1}),
                         [](const auto& info) {
                           return "Record" + std::to_string(info.param.record) + "Replay" +
                                  std::to_string(info.param.replay);
                         });

TEST_F(DemoRuns, OneAndTwoGpuThreadsRecordTheSameFile) {
  writeRecording(inputScript(), path("script.rec"));
  ASSERT_EQ(demo({"--headless", "--replay", "script.rec", "--record", "one.rec", gpuThreads(1)}).status, 0);
  ASSERT_EQ(demo({"--headless", "--replay", "script.rec", "--record", "two.rec", gpuThreads(2)}).status, 0);
  // Compares the files whole, which is stricter than the checksums: nothing that varies from run
  // to run, the thread count included, may get into a recording.
  EXPECT_EQ(hosttest::readText(path("one.rec")), hosttest::readText(path("two.rec")));
}

TEST_F(DemoRuns, AHeadlessRecordingWithFramesAndSeedReplays) {
  // No script here: --frames makes the quit request, and it is recorded as an event like any
  // other, so the replay needs neither --frames nor --seed.
  ProcessResult recorded = demo({"--headless", "--frames", "25", "--seed", "12", "--mode", "256x144",
                                 "--record", "plain.rec"});
  ASSERT_EQ(recorded.status, 0) << recorded.err;
  host::Recording plain = load("plain.rec");
  EXPECT_EQ(plain.seed, 12);
  EXPECT_EQ(plain.width, 256);
  EXPECT_EQ(plain.endFrame, 25u);
  ASSERT_FALSE(plain.frames.empty());
  EXPECT_EQ(plain.frames.back().events, std::vector<uint64_t>{SYSUTIL_EXIT_GAME});
  // With no window and no replay, pad 0 is a pad left untouched: centred
  // sticks, nothing pressed; the other ports are empty.
  const pad::PortRecords& pads = plain.frames.back().pads;
  ASSERT_TRUE(pads[0].connected);
  EXPECT_EQ(pads[0].data.buttons, 0);
  EXPECT_EQ(pads[0].data.ANA_L_H, 128);
  EXPECT_EQ(pads[0].data.ANA_R_V, 128);
  EXPECT_FALSE(pads[1].connected || pads[2].connected || pads[3].connected);
  ProcessResult replayed = demo({"--headless", "--replay", "plain.rec"});
  EXPECT_EQ(replayed.status, 0) << replayed.err;
}

TEST_F(DemoRuns, AScreenshotIsTheFrameAsPresented) {
  ASSERT_EQ(demo({"--headless", "--frames", "12", "--mode", "160x90", "--record", "r.rec",
                  "--screenshot", "10:ten.png", "--screenshot", "3:three.png"})
                .status,
            0);
  host::Recording recording = load("r.rec");
  // The shots were asked for as 10 and then 3, so they need not be given in frame order. Each PNG,
  // decoded again, must have the checksum recorded for that frame; a frame without a checksum
  // would compare unequal.
  for (const auto& [frame, name] : {std::pair{10, "ten.png"}, std::pair{3, "three.png"}}) {
    std::string error;
    std::optional<host::PngPicture> picture = host::readPng(path(name), &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 160);
    EXPECT_EQ(picture->height, 90);
    EXPECT_EQ(host::frameChecksum(picture->frame()), recording.frames[frame].checksum) << name;
  }
}

TEST_F(DemoRuns, ScreenshotsThatCannotBeTakenFailTheRunWithOneLine) {
  struct Case {
    const char* name;
    std::vector<std::string> shots;
    const char* line;
  };
  // In the last case two things go wrong, a file that cannot be written and a frame never reached;
  // only the first of them is reported.
  const Case cases[] = {
      {"a frame never reached", {"50:x.png"}, "demo: --screenshot: frame 50 was never presented (the run presented 3)\n"},
      {"several frames never reached",
       {"2:two.png", "50:x.png", "70:y.png"},
       "demo: --screenshot: frames 50, 70 were never presented (the run presented 3)\n"},
      {"a file that cannot be written", {"2:no/such/folder/x.png", "50:x.png"},
       "demo: --screenshot: no/such/folder/x.png: No such file or directory\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--headless", "--frames", "3", "--mode", "160x90"};
    for (const std::string& shot : c.shots) args.insert(args.end(), {"--screenshot", shot});
    ProcessResult result = demo(args);
    EXPECT_EQ(result.status, 1) << c.name;
    // The one line, and no other about screenshots.
    EXPECT_NE(result.err.find(c.line), std::string::npos) << c.name << ": " << result.err;
    // Looks for the option's name a second time after the first find, so that a further line about
    // screenshots fails the case.
    size_t first = result.err.find("--screenshot");
    EXPECT_EQ(result.err.find("--screenshot", first + 1), std::string::npos) << c.name << ": " << result.err;
  }
}

TEST_F(DemoRuns, AMismatchNamesTheFirstDifferingFrameAndSavesIt) {
  writeRecording(inputScript(), path("script.rec"));
  ASSERT_EQ(demo({"--headless", "--replay", "script.rec", "--record", "run.rec"}).status, 0);
  // Two frames are damaged, the second in place, to show that the replay reports the first
  // difference and says nothing of the later one.
  corruptChecksum(path("run.rec"), path("broken.rec"), 45);
  corruptChecksum(path("broken.rec"), path("broken.rec"), 60);

  ProcessResult result = demo({"--headless", "--replay", "broken.rec"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("broken.rec: frame 45 differs from the recording"), std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("frame 60"), std::string::npos) << result.err;
  std::string error;
  std::optional<host::PngPicture> picture = host::readPng(path("broken-frame-45.png"), &error);
  ASSERT_TRUE(picture) << error;
  // Only the recorded checksum was damaged, not the input, so the saved picture is the right frame
  // 45 and matches the undamaged run.rec.
  EXPECT_EQ(host::frameChecksum(picture->frame()), load("run.rec").frames[45].checksum);
}

// The last frame is still being drawn when the game quits: it is checked
// and shot all the same.
TEST_F(DemoRuns, TheLastFrameIsCheckedAndShotLikeEveryOther) {
  writeRecording(inputScript(), path("script.rec"));
  ASSERT_EQ(demo({"--headless", "--replay", "script.rec", "--record", "run.rec"}).status, 0);
  host::Recording run = load("run.rec");
  ASSERT_EQ(run.endFrame, 90u);
  // An ASSERT, because the checksum is dereferenced further down.
  ASSERT_TRUE(run.frames[90].checksum);

  ProcessResult shot = demo({"--headless", "--replay", "run.rec", "--screenshot", "90:last.png"});
  EXPECT_EQ(shot.status, 0) << shot.err;
  EXPECT_NE(shot.err.find("replayed 90 frames, 90 checked"), std::string::npos) << shot.err;
  std::string error;
  std::optional<host::PngPicture> picture = host::readPng(path("last.png"), &error);
  ASSERT_TRUE(picture) << error;
  EXPECT_EQ(host::frameChecksum(picture->frame()), *run.frames[90].checksum);

  // Damage in the last frame alone: a replay that finished without waiting for its drawing would
  // report success here.
  corruptChecksum(path("run.rec"), path("broken.rec"), 90);
  ProcessResult broken = demo({"--headless", "--replay", "broken.rec"});
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("broken.rec: frame 90 differs from the recording"), std::string::npos) << broken.err;
  EXPECT_EQ(broken.err.find("all as recorded"), std::string::npos) << broken.err;
}

TEST_F(DemoRuns, AReplayThatEndsAtAnotherFrameFails) {
  writeRecording(inputScript(), path("script.rec"));
  ASSERT_EQ(demo({"--headless", "--replay", "script.rec", "--record", "run.rec"}).status, 0);
  std::string text = hosttest::readText(path("run.rec"));
  // Only the end line changes. The script's quit event is still in frame 90, so the run ends 5
  // frames before the recording claims to.
  std::ofstream(path("longer.rec")) << std::regex_replace(text, std::regex("\nend 90\n"), "\nend 95\n");
  // A screenshot of a frame past the early end is not reported on top.
  ProcessResult result = demo({"--headless", "--replay", "longer.rec", "--screenshot", "93:late.png"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("the run ended after 90 frames, the recording after 95"), std::string::npos)
      << result.err;
  EXPECT_EQ(result.err.find("--screenshot"), std::string::npos) << result.err;
}

TEST_F(DemoRuns, AReplayRunsInAFreshDataFolderThatIsRemovedAfterwards) {
  writeRecording(inputScript(), path("script.rec"));
  // The fresh folder is made under $TMPDIR and gone at the end.
  fs::create_directories(path("tmp"));
  // Calls runDemo directly, because demo() sets nothing but XDG_DATA_HOME. With TMPDIR inside the
  // test's folder, anything left behind can be seen.
  ProcessResult result =
      runDemo({"--headless", "--replay", "script.rec"}, folder_, {{"XDG_DATA_HOME", path("xdg")}, {"TMPDIR", path("tmp")}});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(fs::is_empty(path("tmp")));
  EXPECT_FALSE(fs::exists(path("xdg")));

  // With --data-dir the folder is kept, and must start empty.
  ASSERT_EQ(demo({"--headless", "--replay", "script.rec", "--data-dir", "kept"}).status, 0);
  // The file comes from the recording's own list of files; its last byte, 44 there, is 0x2c here.
  EXPECT_EQ(hosttest::readText(path("kept/game/DEMO00001/USRDIR/save.bin")), std::string("\0\0\x01\x2c", 4));
  // The same command again: the first run filled "kept", and a replay must not start from files
  // that its recording does not account for.
  ProcessResult again = demo({"--headless", "--replay", "script.rec", "--data-dir", "kept"});
  EXPECT_EQ(again.status, 2);
  EXPECT_NE(again.err.find("--data-dir"), std::string::npos) << again.err;
}

TEST_F(DemoRuns, ANormalStartPrintsTheStatusLinesOnlyAndMakesNoDataFolder) {
  ProcessResult result = demo({"--headless", "--frames", "1", "--mode", "160x90"});
  EXPECT_EQ(result.status, 0);
  // The two start-up lines, then the quit that --frames asks for.
  EXPECT_TRUE(std::regex_match(result.out, std::regex("buffers will be 0xe100 bytes\n"
                                                      "frag_mem = 0x[0-9a-f]{8,16}\n"
                                                      "Quit game requested\n"
                                                      "Exiting for real\\.\n")))
      << result.out;
  // Compared whole, so a stray warning on standard error fails the test as well.
  EXPECT_EQ(result.err, "");
  EXPECT_FALSE(fs::exists(path("xdg")));
}

TEST_F(DemoRuns, AGameThatSavesNothingNeedsNoWritableHome) {
  // A file where the data folder's parents would go: nothing can be made
  // there, whoever runs the test.
  std::ofstream(path("home")) << "not a folder";
  // With XDG_DATA_HOME removed the default folder falls back to one under HOME, and HOME is a file
  // here.
  hosttest::Environment env = {{"HOME", path("home")}, {"XDG_DATA_HOME", std::nullopt}};
  ProcessResult result = runDemo({"--headless", "--frames", "2", "--mode", "160x90"}, folder_, env);
  EXPECT_EQ(result.status, 0) << result.err;
  // Recording reads the data folder, which holds nothing yet.
  ProcessResult recorded =
      runDemo({"--headless", "--frames", "2", "--mode", "160x90", "--record", "r.rec"}, folder_, env);
  EXPECT_EQ(recorded.status, 0) << recorded.err;
  EXPECT_TRUE(load("r.rec").files.empty());
  // --data-dir naming a file is still a bad option value.
  ProcessResult file = demo({"--headless", "--frames", "1", "--data-dir", "home"});
  EXPECT_EQ(file.status, 2);
  EXPECT_NE(file.err.find("--data-dir: home is not a folder"), std::string::npos) << file.err;
}

// One command line that must fail, with its exit status and a text that standard error must
// contain. In these tests status 2 goes with options or input files that cannot be used, and 1
// with a run that fails for another reason.
struct FailingRun {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* says;
};

TEST_F(DemoRuns, BadCommandLinesAndFilesStopWithOneLine) {
  // In this file and the next the bad line is the fourth, which is where the ":4:" in the expected
  // messages comes from. A line added above it would move that number.
  std::ofstream(path("malformed.rec")) << "console-replay 1\nseed 1\nmode 320 180\nframe 1 - - - -\nend 1\n";
  std::ofstream(path("escaping.rec")) << "console-replay 1\nseed 1\nmode 320 180\nfile ../../evil 1 AA==\nend 0\n";
  fs::create_directories(path("big"));
  // One byte over the limit. The expected message spells the limit out as 1048576, so a change of
  // the constant has to be made there too.
  std::ofstream(path("big/save.bin")) << std::string(host::kMaxDataFileBytes + 1, 'x');
  const FailingRun cases[] = {
      {"bad frame count", {"--headless", "--frames", "zero"}, 2, "demo: --frames: 'zero' is not"},
      {"unknown option", {"--headless", "--turbo"}, 2, "demo: unknown option --turbo"},
      {"an option where a value goes", {"--headless", "--data-dir", "--frames", "5"}, 2,
       "demo: --data-dir: '--frames' is an option, not a value"},
      {"missing replay", {"--headless", "--replay", "none.rec"}, 2, "none.rec: cannot open"},
      {"malformed replay", {"--headless", "--replay", "malformed.rec"}, 2, "malformed.rec:4: "},
      {"escaping path in a replay", {"--headless", "--replay", "escaping.rec"}, 2, "escaping.rec:4: "},
      {"endless replay", {"--headless", "--replay", "/dev/zero"}, 2, "/dev/zero:1: the line is longer than 2097152"},
      {"a folder as the replay", {"--headless", "--replay", "big"}, 2,
       "demo: big: cannot open the recording: it is a folder\n"},
      {"unwritable recording", {"--headless", "--record", "no/such/run.rec"}, 2, "demo: --record: "},
      {"data folder too large to record", {"--headless", "--data-dir", "big", "--record", "big.rec"}, 1,
       "save.bin is larger than 1048576 bytes"},
  };
  for (const FailingRun& c : cases) {
    ProcessResult result = demo(c.args);
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << c.name << ": " << result.err;
    // No status lines: these runs stop before the game has printed any.
    EXPECT_EQ(result.out, "") << c.name;
  }
  EXPECT_FALSE(fs::exists(path("../../evil")));
}

TEST_F(DemoRuns, ARecordingThatCannotBeWrittenFailsTheRun) {
  // A full disk: past its first 4 KiB, every write to the recording fails
  // (the console's status lines and the error line stay well below).
  ProcessResult result = runDemo({"--headless", "--frames", "200", "--mode", "160x90", "--record", "full.rec"},
                                 folder_, {{"XDG_DATA_HOME", folder_ + "/xdg"}}, {.fileBytes = 4096});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("demo: --record: full.rec.part: the recording could not be written"), std::string::npos)
      << result.err;
  // The recording is written under the name with ".part" and gets its own name only when complete,
  // so a failed run leaves nothing that looks like a finished recording.
  EXPECT_FALSE(fs::exists(path("full.rec")));
}

// What stands at an output's path before the run; false when it cannot be
// made here (a device node needs root).
struct OutputNode {
  const char* name;
  // A plain function pointer, so the lambdas below cannot capture. On false, the test prints errno
  // as the reason.
  bool (*make)(const std::string& path);
  fs::file_type type;
  const char* is;  // as the refusal says it
};

const OutputNode kNodes[] = {
    {"a folder", [](const std::string& p) { return fs::create_directory(p); }, fs::file_type::directory,
     "a folder"},
    {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0644) == 0; }, fs::file_type::fifo, "a FIFO"},
    {"a device", [](const std::string& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
     fs::file_type::character, "a character device"},
};

// Runs both options against each kind of node. The refusal must come before the console starts,
// and the node must be left as it was.
TEST_F(DemoRuns, AnOutputThatIsNotAFileIsRefusedBeforeAnyFrame) {
  for (const char* option : {"--screenshot", "--record"}) {
    for (const OutputNode& node : kNodes) {
      std::string name = std::string(option) + " to " + node.name;
      // The cases share the path "out", so the node of the case before has to go first.
      fs::remove_all(path("out"));
      if (!node.make(path("out"))) {
        // GTEST_SKIP would end the whole test; this passes over one kind of node and goes on with
        // the rest.
        std::printf("[ SKIPPED  ] %s: cannot be made here (%s)\n", name.c_str(), std::strerror(errno));
        continue;
      }
      // A reader, so that a write into the FIFO would not wait for one.
      int reader = node.type == fs::file_type::fifo ? open(path("out").c_str(), O_RDONLY | O_NONBLOCK) : -1;
      // --screenshot takes the frame number and the path, --record the path alone.
      std::string value = std::string(option) == "--screenshot" ? "2:out" : "out";
      ProcessResult result = demo({"--headless", "--frames", "3", "--mode", "160x90", option, value});
      EXPECT_EQ(result.status, 2) << name;
      EXPECT_EQ(result.err, "demo: " + std::string(option) + ": out is " + node.is + ", not a regular file\n")
          << name;
      EXPECT_EQ(result.out, "") << name << ": the console started";
      // symlink_status looks at the node itself, so this shows that it was not replaced by a
      // regular file.
      EXPECT_EQ(fs::symlink_status(path("out")).type(), node.type) << name;
      EXPECT_FALSE(fs::exists(path("out.part"))) << name;
      if (reader >= 0) {
        char byte;
        // Opened without blocking, an empty FIFO reads as 0 when it has no writer and as -1 when
        // one has it open; 1 would mean that the run wrote into it.
        EXPECT_LE(read(reader, &byte, 1), 0) << name << ": written into";
        close(reader);
      }
    }
  }
}

TEST_F(DemoRuns, AnOutputLinkIsReplacedAndWhatItPointsToLeftAlone) {
  for (const char* victim : {"shot-victim", "record-victim", "draft-victim"}) std::ofstream(path(victim)) << "precious";
  fs::create_symlink(path("shot-victim"), path("shot.png"));
  fs::create_symlink(path("record-victim"), path("r.rec"));
  // The name a recording's draft would take first, held by a link.
  fs::create_symlink(path("draft-victim"), path("r.rec.part"));
  ProcessResult result =
      demo({"--headless", "--frames", "3", "--mode", "160x90", "--screenshot", "2:shot.png", "--record", "r.rec"});
  EXPECT_EQ(result.status, 0) << result.err;
  // symlink_status does not follow links, so "regular" means that the link is gone and a file
  // stands in its place.
  EXPECT_EQ(fs::symlink_status(path("shot.png")).type(), fs::file_type::regular);
  std::string error;
  EXPECT_TRUE(host::readPng(path("shot.png"), &error)) << error;
  EXPECT_EQ(fs::symlink_status(path("r.rec")).type(), fs::file_type::regular);
  EXPECT_EQ(load("r.rec").endFrame, 3u);
  // The draft went to another name, as this one was taken; the link is neither followed nor
  // removed.
  EXPECT_TRUE(fs::is_symlink(path("r.rec.part")));
  for (const char* victim : {"shot-victim", "record-victim", "draft-victim"}) {
    EXPECT_EQ(hosttest::readText(path(victim)), "precious") << victim;
  }
}

TEST_F(DemoRuns, AReplayFromAFifoNoOneWritesToDoesNotHoldUpTheStart) {
  ASSERT_EQ(mkfifo(path("fifo.rec").c_str(), 0644), 0);
  // Started directly instead of through demo(), whose wait has no time limit.
  hosttest::ChildProcess child({"--headless", "--replay", "fifo.rec"}, folder_, {{"XDG_DATA_HOME", folder_ + "/xdg"}});
  // Bounded, so that a start held up fails rather than hangs the test.
  ProcessResult result = child.waitAtMost(std::chrono::seconds(60));
  EXPECT_EQ(result.status, 2) << "held up or failed otherwise: " << result.err;
  EXPECT_EQ(result.err, "demo: fifo.rec:1: the recording stops before its end line (was the run cut short?)\n");
}

TEST_F(DemoRuns, WithoutADisplayAWindowedRunSaysToUseHeadless) {
  // All three variables are removed, because the tests may themselves run in a desktop session
  // whose display the demo would otherwise use.
  ProcessResult result = runDemo({"--frames", "1"}, folder_,
                                 {{"DISPLAY", std::nullopt},
                                  {"WAYLAND_DISPLAY", std::nullopt},
                                  {"SDL_VIDEODRIVER", std::nullopt},
                                  {"XDG_DATA_HOME", folder_ + "/xdg"}});
  EXPECT_EQ(result.status, 1);
  std::smatch line;
  // An ASSERT, since `line` holds a match for the next check only if the search succeeded.
  ASSERT_TRUE(std::regex_search(result.err, line, std::regex("demo: no display[^\n]*\n"))) << result.err;
  EXPECT_NE(line.str().find("use --headless"), std::string::npos) << line.str();
}

TEST_F(DemoRuns, HelpListsOptionsAndKeys) {
  ProcessResult result = demo({"--help"});
  EXPECT_EQ(result.status, 0);
  EXPECT_NE(result.out.find("--replay PATH"), std::string::npos);
  EXPECT_NE(result.out.find("left stick up"), std::string::npos);
}

struct QuitSignal {
  const char* name;
  int number;
};

// No --frames here: without the signal the run would not end by itself. Each signal must come out
// as an ordinary quit request, so the recording is finished and can be replayed.
TEST_F(DemoRuns, AQuitSignalEndsTheRunCleanlyAndCompletesTheRecording) {
  // Interrupted at the terminal, terminated, the terminal closed.
  const QuitSignal cases[] = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
  for (const QuitSignal& c : cases) {
    std::string name = std::string(c.name) + ".rec";
    hosttest::ChildProcess child({"--headless", "--mode", "160x90", "--record", name}, folder_,
                                 {{"XDG_DATA_HOME", folder_ + "/xdg"}});
    // Wait until the run is well under way (bounded, in case it never starts).
    for (int i = 0; i < 3000; ++i) {
      // The growing recording is the sign of progress. A file not there yet reads as empty, so
      // polling may start before the child has made it. The space after the 5 keeps frame 50 from
      // matching. 3000 tries of 10 ms give about 30 seconds at most.
      if (hosttest::readText(path(name + ".part")).find("\nframe 5 ") != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The child has not been waited for yet, so its process id still belongs to it even if it has
    // already ended.
    kill(child.pid(), c.number);
    ProcessResult result = child.wait();
    // A child killed by the signal has status -1, so 0 means that it handled the signal and left
    // normally.
    EXPECT_EQ(result.status, 0) << c.name << ": ended by signal " << result.signal << "; " << result.err;
    EXPECT_NE(result.out.find("Quit game requested\nExiting for real."), std::string::npos)
        << c.name << ": " << result.out;
    ASSERT_TRUE(fs::exists(path(name))) << c.name;
    host::Recording recording = load(name);
    ASSERT_FALSE(recording.frames.empty()) << c.name;
    // The signal is recorded as the same exit event that --frames gives, which is why the replay
    // below stops at the same frame.
    EXPECT_EQ(recording.frames.back().events, std::vector<uint64_t>{SYSUTIL_EXIT_GAME}) << c.name;
    EXPECT_EQ(demo({"--headless", "--replay", name}).status, 0) << c.name;
  }
}

// `game | head -1`: the reader of the status lines goes away. The lines are
// lost, the run is not.
TEST_F(DemoRuns, AStandardOutputNobodyReadsNeitherStopsNorHoldsUpTheRun) {
  hosttest::ChildProcess child({"--headless", "--frames", "30", "--mode", "160x90", "--record", "piped.rec"}, folder_,
                               {{"XDG_DATA_HOME", folder_ + "/xdg"}}, {}, hosttest::Output::PipeWithoutReader);
  ProcessResult result = child.wait();
  // Writing to a pipe without a reader raises SIGPIPE, which ends a process by default, and the
  // child starts with that default. Status 0 shows that the demo gets past it by itself.
  EXPECT_EQ(result.status, 0) << "ended by signal " << result.signal;
  // Nothing to say about the lost lines either.
  EXPECT_EQ(result.err, "");
  // The draft must be gone and the finished file there: the lost output may not cut the recording
  // short.
  EXPECT_FALSE(fs::exists(path("piped.rec.part")));
  ASSERT_TRUE(fs::exists(path("piped.rec")));
  host::Recording recording = load("piped.rec");
  EXPECT_EQ(recording.endFrame, 30u);
  // Record 0 and the 30 presented frames make 31.
  ASSERT_EQ(recording.frames.size(), 31u);
  EXPECT_EQ(recording.frames.back().events, std::vector<uint64_t>{SYSUTIL_EXIT_GAME});
  ProcessResult replayed = demo({"--headless", "--replay", "piped.rec"});
  EXPECT_EQ(replayed.status, 0) << replayed.err;
  EXPECT_NE(replayed.err.find("replayed 30 frames, 30 checked, all as recorded"), std::string::npos) << replayed.err;
}

}  // namespace
