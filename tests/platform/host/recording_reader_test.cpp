#include "host/recording_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "console/sysutil.h"
#include "host/base64.h"
#include "host/data_folder.h"
#include "host/recording_limits.h"
#include "host/recording_writer.h"

namespace {

// A file line gives the escaped path, the size and the bytes in base64, or - for none. A frame
// line gives the number, the checksum, four pads and then events in hex; a pad is four hex digits
// of buttons and four decimal stick values, left stick before right. One line has a carriage
// return before its newline, the frame numbers jump from 1 to 5 and the end lies past the last
// frame, all of which must be accepted.
const char* kGood =
    "console-replay 1\n"
    "seed 1700000000\n"
    "mode 640 360\n"
    "file game/MASKOPOL1/USRDIR/maskopol.score 4 AAABLA==\n"
    "file empty%20file 0 -\n"
    "# a comment, and a blank line\n"
    "\n"
    "frame 0 - - - - -\n"
    "frame 1 0badcafe 0200,128,128,0,255 - 0000,0,255,128,128 -\r\n"
    "frame 5 - - - - - 0131 0132\n"
    "end 7\n";

bool read(const std::string& text, host::Recording* recording, std::string* error) {
  std::istringstream in(text);
  return host::readRecording(in, "run.rec", recording, error);
}

TEST(RecordingReader, ReadsEveryKindOfLine) {
  host::Recording r;
  std::string error;
  ASSERT_TRUE(read(kGood, &r, &error)) << error;
  EXPECT_EQ(r.seed, 1700000000);
  EXPECT_EQ(r.width, 640);
  EXPECT_EQ(r.height, 360);
  ASSERT_EQ(r.files.size(), 2u);
  EXPECT_EQ(r.files[0].path, "game/MASKOPOL1/USRDIR/maskopol.score");
  // AAAB decodes to 00 00 01 and LA== to 2c, together the 4 bytes that the line announces.
  EXPECT_EQ(r.files[0].bytes, (std::vector<uint8_t>{0, 0, 1, 0x2c}));
  EXPECT_EQ(r.files[1].path, "empty file");
  EXPECT_TRUE(r.files[1].bytes.empty());
  // Frames 2 to 4 have no line and get no record.
  ASSERT_EQ(r.frames.size(), 3u);
  EXPECT_EQ(r.frames[0].number, 0u);
  EXPECT_FALSE(r.frames[0].checksum);
  EXPECT_EQ(r.frames[1].checksum, 0x0badcafeu);
  EXPECT_TRUE(r.frames[1].pads[0].connected);
  EXPECT_EQ(r.frames[1].pads[0].data.buttons, PAD_BTN_CROSS);
  EXPECT_EQ(r.frames[1].pads[0].data.ANA_R_H, 0);
  EXPECT_EQ(r.frames[1].pads[0].data.ANA_R_V, 255);
  EXPECT_FALSE(r.frames[1].pads[1].connected);
  EXPECT_EQ(r.frames[1].pads[2].data.ANA_L_H, 0);
  EXPECT_EQ(r.frames[2].events, (std::vector<uint64_t>{SYSUTIL_MENU_OPEN, SYSUTIL_MENU_CLOSE}));
  EXPECT_EQ(r.endFrame, 7u);
}

TEST(RecordingReader, ReadsBackWhatTheWriterWrote) {
  host::Recording original;
  original.seed = 42;
  original.width = 1280;
  original.height = 720;
  original.settings = {"original-camera", "x-2"};
  // The space and the percent sign must survive escaping in the path, and the bytes include a
  // zero, a line feed, a carriage return and a space, which a text format could mangle.
  original.files = {{"a/b c%/d.bin", {0, 255, 10, 13, 32}}, {"z", {}}};
  host::FrameRecord first;
  host::FrameRecord second;
  second.number = 1;
  second.checksum = 0xffffffff;
  second.pads[0] = {true, PadData{24, 0xffff, 0, 255, 1, 254}};
  second.pads[3] = {true, PadData{24, 0x8001, 128, 128, 128, 128}};
  // The last event takes 16 hex digits, the most that fit in 64 bits.
  second.events = {SYSUTIL_EXIT_GAME, 0x140, 0xffffffffffffffffull};
  original.frames = {first, second};
  original.endFrame = 1;

  std::string folder, error;
  ASSERT_TRUE(host::makeFreshFolder("host_tests", &folder, &error)) << error;
  std::string path = folder + "/run.rec";
  {
    // The header goes in before the frames, and only finish puts the file under its final name.
    // The block ends the writer's life before the file is read back.
    host::RecordingWriter writer;
    ASSERT_TRUE(writer.open(path, &error)) << error;
    writer.header(original.seed, original.width, original.height, original.settings, original.files);
    for (const host::FrameRecord& frame : original.frames) writer.frame(frame);
    EXPECT_FALSE(std::filesystem::exists(path));  // only the .part so far
    ASSERT_TRUE(writer.finish(original.endFrame, &error)) << error;
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
  host::Recording back;
  ASSERT_TRUE(host::readRecordingFile(path, &back, &error)) << error;
  EXPECT_EQ(back.seed, original.seed);
  EXPECT_EQ(back.width, original.width);
  EXPECT_EQ(back.height, original.height);
  EXPECT_EQ(back.settings, original.settings);
  EXPECT_EQ(back.files, original.files);
  ASSERT_EQ(back.frames.size(), 2u);
  EXPECT_EQ(host::frameLine(back.frames[0]), host::frameLine(first));
  EXPECT_EQ(host::frameLine(back.frames[1]), host::frameLine(second));
  EXPECT_EQ(back.frames[1].events, second.events);
  EXPECT_EQ(back.endFrame, 1u);
  std::filesystem::remove_all(folder);
}

struct BadCase {
  const char* name;
  std::string text;
  // Counted from 1. For something absent at the end it is the line after the last one: three
  // header lines and one frame without an end give 5.
  int line;
};

std::string header(const std::string& rest) { return "console-replay 1\nseed 1\nmode 320 180\n" + rest; }

TEST(RecordingReader, AMalformedFileIsRefusedWithItsLine) {
  // Many cases have a single fault. %2E%2E/x only shows its .. once unescaped, AA== holds one byte
  // and not the 2 announced, and a repeated frame number is refused like a lower one.
  const BadCase cases[] = {
      {"empty file", "", 1},
      {"not a recording", "hello\n", 1},
      {"another version", "console-replay 2\n", 1},
      {"no seed", "console-replay 1\nmode 320 180\n", 2},
      {"negative seed", "console-replay 1\nseed -1\n", 2},
      {"mode too small", "console-replay 1\nseed 1\nmode 8 8\n", 3},
      {"mode too large", "console-replay 1\nseed 1\nmode 320 9000\n", 3},
      {"mode missing a side", "console-replay 1\nseed 1\nmode 320\n", 3},
      {"absolute file path", header("file /etc/passwd 1 AA==\nend 0\n"), 4},
      {"setting after a file", header("file z 0 -\nsetting a\nend 0\n"), 5},
      {"setting with no name", header("setting\nend 0\n"), 4},
      {"setting name with a slash", header("setting a/b\nend 0\n"), 4},
      {"setting name too long", header("setting " + std::string(65, 'a') + "\nend 0\n"), 4},
      {"setting twice", header("setting a\nsetting a\nend 0\n"), 5},
      {"escaping file path", header("file a/../../x 1 AA==\nend 0\n"), 4},
      {"escaping through escapes", header("file %2E%2E/x 1 AA==\nend 0\n"), 4},
      {"bad escape", header("file a%2 1 AA==\nend 0\n"), 4},
      {"file twice", header("file a 1 AA==\nfile a 1 AA==\nend 0\n"), 5},
      {"size does not match", header("file a 2 AA==\nend 0\n"), 4},
      {"bad base64", header("file a 1 A*==\nend 0\n"), 4},
      {"file after frames", header("frame 0 - - - - -\nfile a 1 AA==\nend 0\n"), 5},
      {"short frame line", header("frame 1 - - - -\nend 1\n"), 4},
      {"frame numbers going back", header("frame 2 - - - - -\nframe 2 - - - - -\nend 2\n"), 5},
      {"checksum of frame 0", header("frame 0 01234567 - - - -\nend 0\n"), 4},
      {"short checksum", header("frame 1 1234567 - - - -\nend 1\n"), 4},
      {"stick out of range", header("frame 1 - 0000,128,256,128,128 - - -\nend 1\n"), 4},
      {"buttons not four digits", header("frame 1 - 200,128,128,128,128 - - -\nend 1\n"), 4},
      {"pad missing a stick", header("frame 1 - 0000,128,128,128 - - -\nend 1\n"), 4},
      {"event not hex", header("frame 1 - - - - - 01z1\nend 1\n"), 4},
      {"event too long", header("frame 1 - - - - - 10000000000000000\nend 1\n"), 4},
      {"unknown line", header("jump 1\nend 0\n"), 4},
      {"end before the last frame", header("frame 5 - - - - -\nend 4\n"), 5},
      {"something after the end", header("end 0\nframe 1 - - - - -\n"), 5},
      {"no end line", header("frame 1 - - - - -\n"), 5},
  };
  for (const BadCase& c : cases) {
    host::Recording r;
    std::string error;
    ASSERT_FALSE(read(c.text, &r, &error)) << c.name;
    std::string where = "run.rec:" + std::to_string(c.line) + ": ";
    // rfind from position 0 can only match at the very start, so the error has to begin with the
    // name and the line.
    EXPECT_EQ(error.rfind(where, 0), 0u) << c.name << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.name;
  }
}

struct LimitCase {
  const char* name;
  std::string text;
  int line;
  uint64_t limit;
};

std::string repeated(const std::string& piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// The index keeps the names apart, since a repeated file is refused for that alone. With 1 byte
// and index 0 the line is: file f0 1 Bw==
std::string fileLine(int index, size_t bytes) {
  return "file f" + std::to_string(index) + " " + std::to_string(bytes) + " " +
         (bytes ? host::base64Encode(std::vector<uint8_t>(bytes, 7)) : "-") + "\n";
}

std::string dataFiles(int count, size_t bytes) {
  std::string text;
  for (int i = 0; i < count; ++i) text += fileLine(i, bytes);
  return text;
}

TEST(RecordingReader, AFilePastALimitIsRefusedWithItsLineAndTheLimit) {
  const std::string frame = "frame 1 - - - - -";
  const LimitCase cases[] = {
      {"endless first line", std::string(host::kMaxRecordingLineBytes + 1, '\0'), 1, host::kMaxRecordingLineBytes},
      {"long frame line", header(frame + std::string(host::kMaxRecordingLineBytes, ' ') + "\nend 1\n"), 4,
       host::kMaxRecordingLineBytes},
      {"a line full of events", header(frame + repeated(" 0131", 400'000) + "\nend 1\n"), 4,
       host::kMaxEventsPerFrame},
      {"one event too many", header(frame + repeated(" 0131", 65) + "\nend 1\n"), 4, host::kMaxEventsPerFrame},
      {"too many events in all",
       header([&] {
         std::string text;
         for (uint64_t n = 1; n <= host::kMaxRecordingEvents / 64 + 1; ++n) {
           text += "frame " + std::to_string(n) + " - - - - -" + repeated(" 0131", 64) + "\n";
         }
         return text;
       }()),
       4 + int(host::kMaxRecordingEvents / 64), host::kMaxRecordingEvents},
      {"large data-folder file", header("file a " + std::to_string(host::kMaxDataFileBytes + 1) + " AA==\nend 0\n"), 4,
       host::kMaxDataFileBytes},
      {"large data folder", header(dataFiles(16, host::kMaxDataFileBytes) + fileLine(16, 1) + "end 0\n"), 20,
       host::kMaxDataFolderBytes},
      {"many data-folder files", header(dataFiles(host::kMaxDataFiles + 1, 0) + "end 0\n"),
       4 + int(host::kMaxDataFiles), host::kMaxDataFiles},
  };
  for (const LimitCase& c : cases) {
    host::Recording r;
    std::string error;
    ASSERT_FALSE(read(c.text, &r, &error)) << c.name;
    std::string where = "run.rec:" + std::to_string(c.line) + ": ";
    EXPECT_EQ(error.rfind(where, 0), 0u) << c.name << ": " << error.substr(0, 200);
    const std::string limit = std::to_string(c.limit);
    // The spaces keep a limit such as 64 from matching inside a longer number.
    EXPECT_NE(error.find(" " + limit + " "), std::string::npos) << c.name << ": " << error;
    // The refused line can be huge, so the message must not repeat it whole.
    EXPECT_LT(error.size(), 200u) << c.name;
  }
}

TEST(RecordingReader, ARecordingAtEveryLimitIsRead) {
  // Sixteen full files reach the folder limit exactly. Their base64 text is a third longer than
  // the bytes, and such a line must still fit the line limit.
  std::string text = header(dataFiles(15, host::kMaxDataFileBytes) + fileLine(15, host::kMaxDataFileBytes));
  text += "frame 1 - - - - -" + repeated(" 0131", host::kMaxEventsPerFrame) + "\nend 1\n";
  host::Recording r;
  std::string error;
  ASSERT_TRUE(read(text, &r, &error)) << error.substr(0, 200);
  EXPECT_EQ(r.files.size(), 16u);
  EXPECT_EQ(r.frames.at(0).events.size(), host::kMaxEventsPerFrame);
}

TEST(RecordingReader, AMissingFileIsNamed) {
  host::Recording r;
  std::string error;
  EXPECT_FALSE(host::readRecordingFile("/nonexistent/run.rec", &r, &error));
  EXPECT_NE(error.find("/nonexistent/run.rec"), std::string::npos);
}

}  // namespace
