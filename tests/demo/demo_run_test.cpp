// The demo's console lines and exit status on the ways a run ends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <string>
#include <vector>

namespace {

struct Run {
  pid_t pid;
  int output;  // read end of the child's standard output
};

Run start(std::vector<std::string> args) {
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    close(pipeFds[0]);
    std::vector<char*> argv{const_cast<char*>(DEMO_PATH)};
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(DEMO_PATH, argv.data());
    _exit(127);
  }
  close(pipeFds[1]);
  return {pid, pipeFds[0]};
}

// Reads until the child closes its output, or until `lines` lines were read.
std::string readOutput(int fd, int lines = -1) {
  std::string text;
  char c;
  while (lines != 0 && read(fd, &c, 1) == 1) {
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
  Run run = start({"--headless", "--frames", "5"});
  std::string output = readOutput(run.output);
  EXPECT_EQ(waitStatus(run.pid), 0);
  EXPECT_TRUE(std::regex_match(output, kQuitLines)) << output;
}

TEST(DemoRun, TerminationSignalEndsTheRunLikeAQuitRequest) {
  for (int signal : {SIGTERM, SIGINT}) {
    Run run = start({"--headless"});
    // The start-up lines arrive as they are printed, before any quit.
    std::string output = readOutput(run.output, 2);
    ASSERT_TRUE(std::regex_search(output, kStartLines)) << output;
    kill(run.pid, signal);
    output += readOutput(run.output);
    EXPECT_EQ(waitStatus(run.pid), 0) << "signal " << signal;
    EXPECT_TRUE(std::regex_match(output, kQuitLines)) << output;
  }
}

}  // namespace
