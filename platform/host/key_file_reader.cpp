#include "host/key_file_reader.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "host/host_keys.h"
#include "pad/key_file.h"

namespace host {

namespace {

// Problems shown one per line; the rest are counted.
constexpr size_t kShownProblems = 10;

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user && user->pw_dir ? user->pw_dir : ".";
}

// The file's first bytes, up to one past the bound (so that a longer file is
// seen to be longer). Null, with the reason, when it cannot be read; an
// empty reason when it does not exist. Never blocks on a pipe or a device.
std::optional<std::string> readBounded(const std::string& path, std::string* reason) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    *reason = errno == ENOENT ? "" : std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    *reason = "not a regular file";
    close(fd);
    return std::nullopt;
  }
  std::string text(pad::kKeyFileMaxBytes + 1, '\0');
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *reason = std::strerror(errno);
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  text.resize(done);
  return text;
}

}  // namespace

std::string keyFilePath(const std::string& programName) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base = xdg && xdg[0] == '/' ? std::filesystem::path(xdg)
                                                    : std::filesystem::path(homeFolder()) / ".config";
  return (base / programName / "keys.conf").string();
}

pad::KeyBindings loadKeyBindings(const std::string& path, std::vector<std::string>* messages) {
  std::string reason;
  std::optional<std::string> text = readBounded(path, &reason);
  if (!text) {
    if (!reason.empty()) messages->push_back(path + ": " + reason + "; using the default keys");
    return pad::defaultKeyBindings();
  }
  constexpr SDL_Scancode kReserved[] = {kMenuKey, kFullscreenKey, kScreenshotKey};
  pad::KeyFileResult result = pad::applyKeyFile(*text, pad::defaultKeyBindings(), kReserved);
  for (size_t i = 0; i < result.problems.size() && i < kShownProblems; ++i) {
    const pad::KeyFileProblem& problem = result.problems[i];
    if (problem.line > 0) {
      messages->push_back(path + ":" + std::to_string(problem.line) + ": " + problem.message + "; line skipped");
    } else {
      messages->push_back(path + ": " + problem.message);
    }
  }
  if (result.problems.size() > kShownProblems) {
    messages->push_back(path + ": " + std::to_string(result.problems.size() - kShownProblems) +
                        " more bad lines skipped");
  }
  return result.bindings;
}

}  // namespace host
