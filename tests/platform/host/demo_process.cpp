#include "demo_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace hosttest {

namespace {

constexpr const char* kOut = ".demo-stdout";
constexpr const char* kErr = ".demo-stderr";

// The write end of a pipe nobody reads from any more.
int pipeWithoutReader() {
  int ends[2];
  if (pipe(ends) != 0) return -1;
  close(ends[0]);
  return ends[1];
}

[[noreturn]] void execChild(const std::vector<std::string>& args, const std::string& folder,
                            const Environment& env, Output output) {
  if (chdir(folder.c_str()) != 0) _exit(127);
  int out = output == Output::File ? open(kOut, O_WRONLY | O_CREAT | O_TRUNC, 0644) : pipeWithoutReader();
  int err = open(kErr, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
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
  argv.push_back(const_cast<char*>(DEMO_PROGRAM));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  execv(DEMO_PROGRAM, argv.data());
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::string& folder,
                           const Environment& env, Output output)
    : folder_(folder) {
  pid_ = fork();
  if (pid_ == 0) execChild(args, folder, env, output);
}

ProcessResult ChildProcess::wait() {
  ProcessResult result;
  int status = 0;
  if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_) {
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  }
  result.out = readText(folder_ + "/" + kOut);
  result.err = readText(folder_ + "/" + kErr);
  return result;
}

ProcessResult runDemo(const std::vector<std::string>& args, const std::string& folder, const Environment& env) {
  return ChildProcess(args, folder, env).wait();
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace hosttest
