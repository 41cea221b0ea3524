/*
 * Checks the rules for writing output files: which paths may be written, and how a file is first
 * written as a draft and then put in place. createDraft opens a new file beside the target,
 * closeDraft finishes it, and installDraft moves it to the target's name. The tests work in a
 * scratch folder with real links, FIFOs and sockets, and compare the reasons given as well as the
 * results. Files named "victim" show whether something was written through a link.
 */
#include "host/output_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "scratch_folder.h"

namespace fs = std::filesystem;

namespace {

// The base class supplies file(), which gives a path in the scratch folder, and folder_.
class OutputFiles : public hosttest::ScratchFolderTest {};

std::string contents(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A socket node at the path (what a program listening there leaves).
void makeSocket(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path is a short fixed array; the path must be strictly shorter, so that strcpy has room
  // for the final zero.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
  // Closing the descriptor does not remove the node that bind() made, so the path stays a socket.
  close(fd);
}

struct TargetCase {
  const char* name;
  std::function<void(const std::string& path, const std::string& folder)> make;  // null: nothing there
  const char* refusal;  // null when the path may be written, else what the reason ends with
};

TEST_F(OutputFiles, OnlyANewPathARegularFileOrALinkMayBeWritten) {
  std::ofstream(file("victim")) << "precious";
  std::ofstream(file("plain")) << "a file";
  const TargetCase cases[] = {
      {"nothing there", nullptr, nullptr},
      {"a regular file", [](auto& p, auto&) { std::ofstream(p) << "old"; }, nullptr},
      {"a link to a file", [](auto& p, auto& f) { fs::create_symlink(f + "/victim", p); }, nullptr},
      {"a link to a device", [](auto& p, auto&) { fs::create_symlink("/dev/null", p); }, nullptr},
      {"a link to nothing", [](auto& p, auto& f) { fs::create_symlink(f + "/gone", p); }, nullptr},
      {"a folder", [](auto& p, auto&) { fs::create_directory(p); }, " is a folder, not a regular file"},
      {"a FIFO", [](auto& p, auto&) { mkfifo(p.c_str(), 0644); }, " is a FIFO, not a regular file"},
      {"a socket", [](auto& p, auto&) { makeSocket(p); }, " is a socket, not a regular file"},
  };
  for (const TargetCase& c : cases) {
    std::string path = file("target");
    // Clears what the case before left at the path. A link is removed itself, not followed, so
    // "victim" outlives the cases that point at it.
    fs::remove_all(path);
    if (c.make) c.make(path, folder_);
    std::string error;
    EXPECT_EQ(host::mayWriteOutput(path, &error), c.refusal == nullptr) << c.name;
    if (c.refusal) {
      EXPECT_EQ(error, path + c.refusal) << c.name;
    }
  }
  std::string error;
  // Named directly, the device is refused, though a link to it was accepted above.
  EXPECT_FALSE(host::mayWriteOutput("/dev/null", &error));
  EXPECT_EQ(error, "/dev/null is a character device, not a regular file");
  // "plain" is a regular file, so nothing can lie beneath it; the reason is the system's own text
  // after the path.
  EXPECT_FALSE(host::mayWriteOutput(file("plain/x.png"), &error));
  EXPECT_EQ(error, file("plain/x.png") + ": Not a directory");
  EXPECT_EQ(contents(file("victim")), "precious");
}

TEST_F(OutputFiles, ADraftNeverOpensANameThatIsTaken) {
  // A draft left by an earlier run, and a link where the next one would go.
  std::ofstream(file("victim")) << "precious";
  std::ofstream(file("run.rec.part")) << "an earlier run's";
  // Opening this name for writing would follow the link and overwrite "victim".
  fs::create_symlink(file("victim"), file("run.rec.2.part"));
  std::string draft, error;
  FILE* out = host::createDraft(file("run.rec"), &draft, &error);
  ASSERT_NE(out, nullptr) << error;
  // The first name and number 2 are taken, so the draft gets number 3.
  EXPECT_EQ(draft, file("run.rec.3.part"));
  std::fputs("new", out);
  ASSERT_TRUE(host::closeDraft(out));
  // Installing takes the draft's own name away, and leaves the earlier run's draft alone.
  ASSERT_TRUE(host::installDraft(draft, file("run.rec"), &error)) << error;
  EXPECT_EQ(contents(file("run.rec")), "new");
  EXPECT_FALSE(fs::exists(draft));
  EXPECT_EQ(contents(file("run.rec.part")), "an earlier run's");
  EXPECT_EQ(contents(file("victim")), "precious");
}

TEST_F(OutputFiles, ADraftIsNotInstalledOverWhatIsNoLongerAFile) {
  std::string draft, error;
  FILE* out = host::createDraft(file("shot.png"), &draft, &error);
  ASSERT_NE(out, nullptr) << error;
  ASSERT_TRUE(host::closeDraft(out));
  // Since the start, a FIFO has taken the name.
  ASSERT_EQ(mkfifo(file("shot.png").c_str(), 0644), 0);
  // The target is checked again at this point: the path was free when the draft was made.
  EXPECT_FALSE(host::installDraft(draft, file("shot.png"), &error));
  EXPECT_EQ(error, file("shot.png") + " is a FIFO, not a regular file");
  EXPECT_TRUE(fs::is_fifo(file("shot.png")));
  // A refused install keeps the draft, so what was written is not lost.
  EXPECT_TRUE(fs::is_regular_file(draft));
}

TEST_F(OutputFiles, ADraftBesideAMissingFolderNamesTheTarget) {
  std::string draft, error;
  EXPECT_EQ(host::createDraft(file("no/such/x.png"), &draft, &error), nullptr);
  // The message names the path that was asked for, not the draft's name beside it.
  EXPECT_EQ(error, file("no/such/x.png") + ": No such file or directory");
}

}  // namespace
