// The demo's console lines and exit status on the ways a run ends.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

#include "target_program.h"

namespace {

struct Child {
  pid_t pid;
  int output;  // read end of the child's standard output
};

Child start(const std::vector<std::string>& args) {
  std::vector<std::string> words = testsupport::targetArgv(DEMO_PATH, args);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

// Reads until the child closes its output, until `lines` lines were read,
// or until nothing came for ten seconds.
std::string readOutput(int fd, int lines = -1) {
  std::string text;
  char c;
  pollfd ready{fd, POLLIN, 0};
  while (lines != 0 && poll(&ready, 1, 10000) == 1 && read(fd, &c, 1) == 1) {
    text += c;
    if (c == '\n') --lines;
  }
  return text;
}

int waitStatus(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

const std::regex kStartLines("buffers will be 0x384000 bytes\nfrag_mem = 0x[0-9a-f]{8,}\n");
const std::regex kQuitLines("buffers will be 0x384000 bytes\nfrag_mem = 0x[0-9a-f]{8,}\n"
                            "Quit game requested\nExiting for real.\n");

TEST(DemoRun, HeadlessRunForSomeFramesPrintsTheDocumentedLines) {
  Child run = start({"--headless", "--frames", "5"});
  std::string output = readOutput(run.output);
  EXPECT_EQ(waitStatus(run.pid), 0);
  EXPECT_TRUE(std::regex_match(output, kQuitLines)) << output;
}

TEST(DemoRun, TerminationSignalEndsTheRunLikeAQuitRequest) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    Child run = start({"--headless"});
    // The start-up lines arrive as they are printed, before any quit.
    std::string output = readOutput(run.output, 2);
    if (!std::regex_search(output, kStartLines)) kill(run.pid, SIGKILL);
    ASSERT_TRUE(std::regex_search(output, kStartLines)) << output;
    kill(run.pid, signal);
    output += readOutput(run.output);
    EXPECT_EQ(waitStatus(run.pid), 0) << "signal " << signal;
    EXPECT_TRUE(std::regex_match(output, kQuitLines)) << output;
  }
}

}  // namespace
