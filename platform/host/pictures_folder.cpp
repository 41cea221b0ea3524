#include "host/pictures_folder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "host/home_folder.h"
#include "host/input_file.h"

namespace fs = std::filesystem;

namespace host {

namespace {

// A relative value counts as unset, since its meaning would change with the current folder.
std::optional<std::string> absoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value && value[0] == '/') return std::string(value);
  return std::nullopt;
}

// The value of a line XDG_PICTURES_DIR="$HOME/..." or ="/...": the two
// forms the file may hold. Anything else is not used.
std::optional<std::string> picturesLineValue(std::string_view line, const std::string& home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
  if (!line.starts_with(kKey) || !line.ends_with('"')) return std::nullopt;
  std::string_view value = line.substr(kKey.size(), line.size() - kKey.size() - 1);
  if (value.find('"') != std::string_view::npos) return std::nullopt;
  if (value == "$HOME") return home;
  // Drops the 5 characters of $HOME but keeps the slash: with the home folder /home/me, $HOME/Pics
  // gives /home/me/Pics.
  if (value.starts_with("$HOME/")) return home + std::string(value.substr(5));
  if (value.starts_with('/')) return std::string(value);
  return std::nullopt;
}

// The file's first bytes, when it is a regular file: it is a few short
// lines, so no more is read, and nothing else (a FIFO, a device) is.
std::string userDirsText(const fs::path& path) {
  constexpr size_t kMostBytes = size_t{64} << 10;
  std::string reason;
  int fd = openInputFile(path.string(), &reason);
  if (fd < 0) return {};
  InputFileBuffer buffer(fd);
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return {};
  std::string text(kMostBytes, '\0');
  text.resize(static_cast<size_t>(buffer.sgetn(text.data(), static_cast<std::streamsize>(kMostBytes))));
  return text;
}

std::optional<std::string> userDirsPictures(const std::string& home) {
  fs::path config = absoluteVariable("XDG_CONFIG_HOME").value_or(home + "/.config");
  std::istringstream in(userDirsText(config / "user-dirs.dirs"));
  std::string line;
  // A line past any sane length is not used.
  constexpr size_t kLongestLine = 4096;
  while (std::getline(in, line)) {
    if (line.size() > kLongestLine) continue;
    if (auto value = picturesLineValue(line, home)) return value;
  }
  return std::nullopt;
}

// The name must stay one path component: ".." or a slash could lead out of the pictures folder,
// and a zero byte would cut the path short in system calls.
bool isPlainFolderName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

std::string picturesFolder() {
  if (auto variable = absoluteVariable("XDG_PICTURES_DIR")) return *variable;
  std::string home = homeFolder();
  if (auto configured = userDirsPictures(home)) return *configured;
  return home + "/Pictures";
}

std::string screenshotFolder(const std::string& gameName, const std::string& fallbackName) {
  const std::string& name = isPlainFolderName(gameName) ? gameName : fallbackName;
  return (fs::path(picturesFolder()) / name).string();
}

}  // namespace host
