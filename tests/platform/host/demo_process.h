// Runs the demo program as a child process in a folder of its own, with its
// output kept in files there.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hosttest {

struct ProcessResult {
  int status = -1;  // exit status, or -1 if it did not exit normally
  int signal = 0;   // the signal that ended it, if one did
  std::string out;
  std::string err;
};

// Environment changes: a value sets the variable, null removes it.
using Environment = std::vector<std::pair<std::string, std::optional<std::string>>>;

// What the child may not exceed.
struct ChildLimits {
  // The size a file may grow to, as on a full disk: a write past it fails.
  std::optional<long> fileBytes;
};

// Where the child's standard output goes: a file in its folder, or a pipe
// whose reader has gone before the child starts.
enum class Output { File, PipeWithoutReader };

class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& args, const std::string& folder, const Environment& env = {},
               const ChildLimits& limits = {}, Output output = Output::File);
  pid_t pid() const { return pid_; }
  ProcessResult wait();
  // As wait(), but a child still running after `limit` is taken for hung:
  // it is killed, and the status is -1.
  ProcessResult waitAtMost(std::chrono::seconds limit);

 private:
  pid_t pid_ = -1;
  std::string folder_;
};

// Starts the demo with these arguments and waits for it.
ProcessResult runDemo(const std::vector<std::string>& args, const std::string& folder,
                      const Environment& env = {}, const ChildLimits& limits = {});

std::string readText(const std::string& path);

}  // namespace hosttest
