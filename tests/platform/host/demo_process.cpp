/*
 * Starts the demo with fork and exec, then gathers how it ended and what it printed. The
 * constructor forks; the child moves to its folder, points its output at files there, takes on the
 * limits and environment and becomes the demo. wait() or waitAtMost() is to be called once: it
 * reaps the child and then reads the files, which are complete by then.
 */
#include "demo_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "target_program.h"

namespace hosttest {

namespace {

// Relative names: the child opens them after its chdir, and the parent puts folder_ in front to
// read them.
constexpr const char* kOut = ".demo-stdout";
constexpr const char* kErr = ".demo-stderr";

// A write past the limit then fails with EFBIG rather than killing the
// child with SIGXFSZ (an ignored signal stays ignored across exec).
bool limitFileSize(long bytes) {
  signal(SIGXFSZ, SIG_IGN);
  rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// The write end of a pipe nobody reads from any more.
int pipeWithoutReader() {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  close(ends[0]);
  return ends[1];
}

// `words`: the program and its arguments, as testsupport::targetArgv gives them.
[[noreturn]] void execChild(const std::vector<std::string>& words, const std::string& folder,
                            const Environment& env, const ChildLimits& limits, Output output) {
  // Failures leave by _exit, not exit: the child is a copy of the test process and must not run
  // its exit handlers or flush its copied stdio buffers. 127 is what a shell gives for a command
  // it cannot run.
  if (chdir(folder.c_str()) != 0) _exit(127);
  int out = output == Output::File ? open(kOut, O_WRONLY | O_CREAT | O_TRUNC, 0644) : pipeWithoutReader();
  int err = open(kErr, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
  if (limits.fileBytes && !limitFileSize(*limits.fileBytes)) _exit(127);
  // The program starts as from a shell, whatever this process ignores.
  signal(SIGPIPE, SIG_DFL);
  for (const auto& [name, value] : env) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  // Returns only on failure. The path is taken as it stands, without a search through PATH.
  execv(argv[0], argv.data());
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::string& folder,
                           const Environment& env, const ChildLimits& limits, Output output)
    : folder_(folder) {
  const std::vector<std::string> words = testsupport::targetArgv(DEMO_PROGRAM, args);
  pid_ = fork();
  if (pid_ == 0) execChild(words, folder, env, limits, output);
}

ProcessResult ChildProcess::wait() {
  ProcessResult result;
  int status = 0;
  // If the fork failed, pid_ is -1 and the result keeps its defaults, status -1 and signal 0.
  // There is no time limit here.
  if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) {
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  }
  // With PipeWithoutReader the child makes no such file, and `out` is empty in a fresh folder.
  result.out = readText(folder_ + "/" + kOut);
  result.err = readText(folder_ + "/" + kErr);
  return result;
}

ProcessResult ChildProcess::waitAtMost(std::chrono::seconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  pid_t ended = -1;
  // WNOHANG makes waitpid return 0 while the child still runs, so the loop polls every 10 ms until
  // the child ends or the deadline passes.
  while (pid_ > 0 && (ended = waitpid(pid_, &status, WNOHANG)) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid_, SIGKILL);  // killed: not exited, so the status stays -1
      // SIGKILL cannot be caught or ignored, so this blocking wait ends soon; it also keeps the
      // child from staying behind as a zombie.
      ended = waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ProcessResult result;
  // Unlike wait(), this does not fill in the signal, which stays 0.
  if (ended == pid_ && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  result.out = readText(folder_ + "/" + kOut);
  result.err = readText(folder_ + "/" + kErr);
  return result;
}

ProcessResult runDemo(const std::vector<std::string>& args, const std::string& folder, const Environment& env,
                      const ChildLimits& limits) {
  return ChildProcess(args, folder, env, limits).wait();
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace hosttest
