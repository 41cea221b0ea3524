/*
 * Runs PNG writing, reading and screenshot numbering on real files in a scratch folder. The tests
 * hand a small padded frame to writePng or NumberedPng::write, then look at the result, the error
 * text or what is left on disk. Replace is tried on links, a folder, a FIFO and a device,
 * NewFileOnly on a file that exists. The numbering tests plant files first and expect the next
 * name to follow from the folder's contents.
 */
#include "host/png_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "scratch_folder.h"
#include "host/numbered_png.h"

namespace fs = std::filesystem;

namespace {

class PngFiles : public hosttest::ScratchFolderTest {};

// A 3x2 frame inside rows of 5 words; the padding and the X byte hold junk
// that must not reach the file.
struct PaddedFrame {
  // Row 0 is words 0 to 2 and row 1 is words 5 to 7, as a row is 5 words apart from the next;
  // stepping by the width of 3 would put 0xdeadbeef into row 1.
  uint32_t words[10] = {0xff102030, 0x00405060, 0x12708090, 0xdeadbeef, 0xdeadbeef,
                        0x80a0b0c0, 0x00d0e0f0, 0x7f000000, 0xdeadbeef, 0xdeadbeef};
  video::Frame frame() const { return {words, 3, 2, 5}; }
};

TEST_F(PngFiles, WriteThenReadGivesTheShownColours) {
  PaddedFrame padded;
  std::string error;
  ASSERT_TRUE(host::writePng(padded.frame(), file("f.png"), host::WriteMode::Replace, &error)) << error;
  std::optional<host::PngPicture> picture = host::readPng(file("f.png"), &error);
  ASSERT_TRUE(picture) << error;
  ASSERT_EQ(picture->width, 3);
  ASSERT_EQ(picture->height, 2);
  const uint32_t expected[6] = {0xff102030, 0xff405060, 0xff708090, 0xffa0b0c0, 0xffd0e0f0, 0xff000000};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(picture->pixels[i], expected[i]) << i;
}

TEST_F(PngFiles, NewFileOnlyNeverReplacesAFile) {
  std::ofstream(file("taken.png")) << "precious";
  PaddedFrame padded;
  std::string error;
  EXPECT_FALSE(host::writePng(padded.frame(), file("taken.png"), host::WriteMode::NewFileOnly, &error));
  std::ifstream in(file("taken.png"));
  std::string content;
  in >> content;
  EXPECT_EQ(content, "precious");
  // The same frame and path work in the other mode, so the refusal above came from the mode.
  EXPECT_TRUE(host::writePng(padded.frame(), file("taken.png"), host::WriteMode::Replace, &error));
}

// What stands at the path before a Replace write; null when the node
// cannot be made here (a device node needs root).
struct ReplaceCase {
  const char* name;
  bool (*make)(const std::string& path, const std::string& folder);
  fs::file_type kept;  // what is at the path afterwards: a regular file when written
  const char* refusal;  // null when written, else what the reason ends with
};

// create_symlink throws when it fails, so a link that cannot be made fails the test and is not
// skipped.
bool linkToVictim(const std::string& path, const std::string& folder) {
  fs::create_symlink(folder + "/victim", path);
  return true;
}
// Writes to /dev/full fail with ENOSPC, so a write that followed the link could not succeed;
// success shows that the link itself was replaced.
bool linkToFullDevice(const std::string& path, const std::string&) {
  fs::create_symlink("/dev/full", path);
  return true;
}
bool makeFolder(const std::string& path, const std::string&) { return fs::create_directory(path); }
bool makeFifo(const std::string& path, const std::string&) { return mkfifo(path.c_str(), 0644) == 0; }
// Character device 1,3 is the null device on Linux. It swallows what is written without an error,
// so a failed write cannot be what brings about the refusal.
bool makeNullDevice(const std::string& path, const std::string&) {
  return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

TEST_F(PngFiles, ReplaceNeverWritesThroughALinkOrIntoWhatIsNotAFile) {
  std::ofstream(file("victim")) << "precious";
  const ReplaceCase cases[] = {
      {"a link to a file", linkToVictim, fs::file_type::regular, nullptr},
      {"a link to a full disk", linkToFullDevice, fs::file_type::regular, nullptr},
      {"a folder", makeFolder, fs::file_type::directory, " is a folder, not a regular file"},
      {"a FIFO that is read", makeFifo, fs::file_type::fifo, " is a FIFO, not a regular file"},
      {"a device", makeNullDevice, fs::file_type::character, " is a character device, not a regular file"},
  };
  PaddedFrame padded;
  for (const ReplaceCase& c : cases) {
    std::string path = file("shot.png");
    // Takes a link away without following it, so the victim outlives its case, and clears the
    // folder, FIFO or device left by the case before.
    fs::remove_all(path);
    if (!c.make(path, folder_)) {
      std::printf("[ SKIPPED  ] %s: cannot be made here (%s)\n", c.name, std::strerror(errno));
      continue;
    }
    // A reader, so that a write into the FIFO would not wait for one.
    int reader = c.kept == fs::file_type::fifo ? open(path.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    std::string error;
    EXPECT_EQ(host::writePng(padded.frame(), path, host::WriteMode::Replace, &error), c.refusal == nullptr)
        << c.name;
    if (c.refusal) {
      EXPECT_EQ(error, path + c.refusal) << c.name;
    }
    // symlink_status does not follow links; with status, a link still pointing to the victim would
    // also count as a regular file.
    EXPECT_EQ(fs::symlink_status(path).type(), c.kept) << c.name;
    if (c.kept == fs::file_type::regular) {
      EXPECT_TRUE(host::readPng(path, &error)) << c.name << ": " << error;
    }
    if (reader >= 0) {
      char byte;
      // With no data in the FIFO the non-blocking read gives 0 or -1; a 1 would mean that part of
      // the picture went into it.
      EXPECT_LE(read(reader, &byte, 1), 0) << c.name << ": written into";
      close(reader);
    }
    EXPECT_FALSE(fs::exists(path + ".part")) << c.name;
  }
  EXPECT_TRUE(fs::exists("/dev/full"));
  std::ifstream in(file("victim"));
  std::string content;
  in >> content;
  EXPECT_EQ(content, "precious");
}

TEST_F(PngFiles, FailuresSayWhichFile) {
  PaddedFrame padded;
  std::string error;
  // writePng does not make missing parent folders, unlike NumberedPng::write further down.
  EXPECT_FALSE(host::writePng(padded.frame(), file("no/such/folder.png"), host::WriteMode::Replace, &error));
  EXPECT_NE(error.find("no/such/folder.png"), std::string::npos);
  EXPECT_FALSE(host::writePng({nullptr, 0, 0, 0}, file("empty.png"), host::WriteMode::Replace, &error));
  std::ofstream(file("bad.png")) << "not a png";
  EXPECT_FALSE(host::readPng(file("bad.png"), &error));
  EXPECT_NE(error.find("bad.png"), std::string::npos);
  EXPECT_FALSE(host::readPng(file("missing.png"), &error));
}

TEST_F(PngFiles, NumberedScreenshotsTakeOnePastTheHighestNumber) {
  // Gaps left by deleted screenshots are never filled: 0002 was deleted.
  std::ofstream(file("shot-0001.png")) << "earlier";
  std::ofstream(file("shot-0003.png")) << "earlier";
  // Other names do not count.
  for (const char* other : {"shot-9999.jpg", "other-0050.png", "shot-12x.png", "shot-.png", "shot0060.png"}) {
    // Each name breaks the pattern in one place: the extension, the prefix, a letter after the
    // digits, no digits, no dash. Had shot-9999.jpg counted, the highest number would be 9999.
    std::ofstream(file(other)) << "other";
  }
  host::NumberedPng shots(folder_, "shot");
  EXPECT_EQ(shots.highestNumberTaken(), 3u);
  PaddedFrame padded;
  std::string error;
  EXPECT_EQ(shots.write(padded.frame(), &error), file("shot-0004.png"));
  EXPECT_EQ(shots.write(padded.frame(), &error), file("shot-0005.png"));
  EXPECT_EQ(fs::file_size(file("shot-0001.png")), 7u);
  EXPECT_EQ(fs::file_size(file("shot-0003.png")), 7u);
  // Only what is in the folder counts: the number of the highest one,
  // deleted, comes back; a higher one placed by hand is counted from.
  fs::remove(file("shot-0005.png"));
  EXPECT_EQ(shots.write(padded.frame(), &error), file("shot-0005.png"));
  std::ofstream(file("shot-0041.png")) << "placed by hand";
  host::NumberedPng again(folder_, "shot");
  EXPECT_EQ(again.write(padded.frame(), &error), file("shot-0042.png"));
  // Past four digits the names grow.
  std::ofstream(file("shot-12345.png")) << "many";
  // The same object picks up a file added since its last write, so the number cannot come from a
  // counter kept in it.
  EXPECT_EQ(again.write(padded.frame(), &error), file("shot-12346.png"));
}

TEST_F(PngFiles, NumberedScreenshotsMakeTheirFolder) {
  // Neither Pictures nor the folder inside it exists yet, so both have to be made; with no
  // screenshots there the numbers start at 1.
  host::NumberedPng shots(folder_ + "/Pictures/Coilrun", "Coilrun");
  PaddedFrame padded;
  std::string error;
  EXPECT_EQ(shots.write(padded.frame(), &error), file("Pictures/Coilrun/Coilrun-0001.png")) << error;
}

TEST_F(PngFiles, NumberedScreenshotsReportAFolderThatCannotBeMade) {
  // A regular file in the middle of the path stops the folder from being made even for root, whom
  // permissions would not stop.
  std::ofstream(file("blocked")) << "a file where the folder should be";
  host::NumberedPng shots(folder_ + "/blocked/shots", "shot");
  PaddedFrame padded;
  std::string error;
  EXPECT_FALSE(shots.write(padded.frame(), &error).has_value());
  EXPECT_NE(error.find("blocked/shots"), std::string::npos) << error;
}

TEST_F(PngFiles, NumberedScreenshotsStopAtTheLastNumber) {
  std::ofstream(file("shot-999999.png")) << "last";
  host::NumberedPng shots(folder_, "shot");
  PaddedFrame padded;
  std::string error;
  EXPECT_FALSE(shots.write(padded.frame(), &error).has_value());
  EXPECT_NE(error.find("no free screenshot number"), std::string::npos) << error;
}

}  // namespace
