/*
 * Turns a window's size, position and fullscreen flag into short lines of text and back, and keeps
 * that text in one small file per program. Reading takes the file's bytes, splits them into lines
 * and words and fills a state line by line; one bad line discards the whole result. Writing
 * formats the state into a temporary file beside the target and renames it into place. No state is
 * held between calls.
 */
#include "host/window_state_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "host/home_folder.h"

namespace fs = std::filesystem;

namespace host {

namespace {

// The words are views into the line, so the text behind it must outlive them. A carriage return
// counts as a blank, so lines ending in CR LF parse too.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (at < line.size()) {
    size_t start = line.find_first_not_of(" \t\r", at);
    if (start == std::string_view::npos) break;
    size_t end = line.find_first_of(" \t\r", start);
    if (end == std::string_view::npos) end = line.size();
    out.push_back(line.substr(start, end - start));
    at = end;
  }
  return out;
}

// from_chars skips no blanks and takes no plus sign, and stop must reach the end of the word:
// "720" passes, "720px" and an empty word do not.
bool number(std::string_view word, int* value) {
  const char* end = word.data() + word.size();
  auto [stop, failure] = std::from_chars(word.data(), end, *value);
  return failure == std::errc() && stop == end && *value >= -kMaxWindowStateNumber &&
         *value <= kMaxWindowStateNumber;
}

// One line into the state; false when it is not one of the three, or
// repeats one already seen.
bool takeLine(const std::vector<std::string_view>& line, video::WindowState* state, bool* sized, bool* flagged) {
  // Both numbers land here first, so a line whose second number is bad leaves the state untouched.
  int a = 0, b = 0;
  if (line.size() == 3 && line[0] == "size" && !*sized && number(line[1], &a) && number(line[2], &b)) {
    state->width = a, state->height = b, *sized = true;
    return true;
  }
  // hasPosition doubles as the mark that a position line was already seen.
  if (line.size() == 3 && line[0] == "position" && !state->hasPosition && number(line[1], &a) &&
      number(line[2], &b)) {
    state->x = a, state->y = b, state->hasPosition = true;
    return true;
  }
  if (line.size() == 2 && line[0] == "fullscreen" && !*flagged && (line[1] == "0" || line[1] == "1")) {
    state->fullscreen = line[1] == "1", *flagged = true;
    return true;
  }
  return false;
}

// At most `limit` bytes from the descriptor; fewer at its end.
std::string readUpTo(int fd, size_t limit) {
  std::string text(limit, '\0');
  size_t got = 0;
  while (got < limit) {
    ssize_t n = read(fd, text.data() + got, limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += size_t(n);
  }
  text.resize(got);
  return text;
}

// A regular file that is no link, of at most kMaxWindowStateBytes; none
// otherwise.
std::optional<std::string> readSmallFile(const std::string& path) {
  // Non-blocking, so that a pipe left in its place does not hold the start.
  int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> text;
  struct stat info;
  // Checking the open descriptor, not the path, ties the answer to the very file being read. The
  // extra byte reveals an oversized file: 513 bytes read means too large, 512 still passes.
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) text = readUpTo(fd, kMaxWindowStateBytes + 1);
  close(fd);
  if (text && text->size() > kMaxWindowStateBytes) return std::nullopt;
  return text;
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += size_t(n);
  }
  return true;
}

}  // namespace

std::string windowStatePath(const std::string& programName) {
  const char* xdg = std::getenv("XDG_STATE_HOME");
  fs::path base = xdg && xdg[0] == '/' ? fs::path(xdg) : fs::path(homeFolder()) / ".local/state";
  return (base / programName / "window").string();
}

std::optional<video::WindowState> parseWindowState(std::string_view text) {
  if (text.size() > kMaxWindowStateBytes) return std::nullopt;
  video::WindowState state;
  bool sized = false, flagged = false;
  size_t at = 0;
  // With "fullscreen 0\n" (13 bytes) the newline is at 12, so a last pass at 13 sees an empty
  // line, which is skipped, and at becomes 14.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::vector<std::string_view> line = words(text.substr(at, end - at));
    if (!line.empty() && !takeLine(line, &state, &sized, &flagged)) return std::nullopt;
    at = end + 1;
  }
  if (!sized) return std::nullopt;
  return state;
}

std::string formatWindowState(const video::WindowState& state) {
  std::string text = "size " + std::to_string(state.width) + " " + std::to_string(state.height) + "\n";
  if (state.hasPosition) text += "position " + std::to_string(state.x) + " " + std::to_string(state.y) + "\n";
  text += std::string("fullscreen ") + (state.fullscreen ? "1" : "0") + "\n";
  return text;
}

std::optional<video::WindowState> readWindowState(const std::string& path) {
  std::optional<std::string> text = readSmallFile(path);
  if (!text) return std::nullopt;
  return parseWindowState(*text);
}

bool writeWindowState(const std::string& path, const video::WindowState& state, std::string* error) {
  fs::path target(path);
  std::error_code code;
  fs::create_directories(target.parent_path(), code);
  // symlink_status looks at the link itself, not its target, so a link is refused below.
  fs::file_status existing = fs::symlink_status(target, code);
  if (fs::exists(existing) && !fs::is_regular_file(existing)) {
    *error = path + ": not a regular file; left as it is";
    return false;
  }
  // The same folder means the same file system, which rename needs. mkostemp fills in the X's
  // within this string, so it then holds the real name.
  std::string temporary = path + ".XXXXXX";
  int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  // Synced before the rename, so the final name never points at contents not yet on the disk.
  bool written = writeAll(fd, formatWindowState(state)) && fsync(fd) == 0;
  // close stands first so that it runs even after a failed write.
  written = close(fd) == 0 && written;
  if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
    *error = path + ": " + std::strerror(errno);
    // Comes after the message is built, since unlink may change errno.
    unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace host
