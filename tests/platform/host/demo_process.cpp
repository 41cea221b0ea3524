#include "demo_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "target_program.h"

namespace hosttest {

namespace {

constexpr const char* kOut = ".demo-stdout";
constexpr const char* kErr = ".demo-stderr";

// `words`: the program and its arguments, as testsupport::targetArgv gives them.
[[noreturn]] void execChild(const std::vector<std::string>& words, const std::string& folder,
                            const Environment& env) {
  if (chdir(folder.c_str()) != 0) _exit(127);
  int out = open(kOut, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int err = open(kErr, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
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
  execv(argv[0], argv.data());
  _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::string& folder,
                           const Environment& env)
    : folder_(folder) {
  const std::vector<std::string> words = testsupport::targetArgv(DEMO_PROGRAM, args);
  pid_ = fork();
  if (pid_ == 0) execChild(words, folder, env);
}

ProcessResult ChildProcess::wait() {
  ProcessResult result;
  int status = 0;
  if (pid_ > 0 && waitpid(pid_, &status, 0) == pid_ && WIFEXITED(status)) {
    result.status = WEXITSTATUS(status);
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
