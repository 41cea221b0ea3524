/*
 * Works out and makes the folders that hold a program's data, and copies such a folder into memory
 * and back out as a list of relative paths with their bytes. snapshotFolder makes the list;
 * restoreFolder writes one under a root, passing each path through isSafeRelativePath first.
 * Restoring creates files and never replaces one, so the root must exist and hold none of them
 * yet.
 */
#include "host/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/home_folder.h"

namespace fs = std::filesystem;

namespace host {

namespace {

bool readWholeFile(const fs::path& path, std::vector<uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// O_EXCL makes an existing name fail, a link included, so nothing is overwritten. A failure part
// way leaves the partial file in place.
bool writeNewFile(const fs::path& path, const std::vector<uint8_t>& bytes, std::string* error) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = path.string() + ": " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal before any byte was written is not a failure; a short write just moves done on and
    // the loop sends the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *error = path.string() + ": " + std::strerror(errno);
      close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return close(fd) == 0;
}

}  // namespace

std::string defaultDataFolder(const std::string& programName) {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME counts as unset. With /srv/data and the program name game the result
  // is /srv/data/game.
  fs::path base = xdg && xdg[0] == '/' ? fs::path(xdg) : fs::path(homeFolder()) / ".local/share";
  return (base / programName).string();
}

bool ensureFolder(const std::string& path, std::string* error) {
  std::error_code code;
  fs::create_directories(path, code);
  if (code || !fs::is_directory(path, code)) {
    *error = path + ": cannot create the folder" + (code ? ": " + code.message() : "");
    return false;
  }
  return true;
}

bool snapshotFolder(const std::string& root, std::vector<DataFile>* files, std::string* error) {
  files->clear();
  std::error_code code;
  // A folder not made yet holds nothing: no game has saved there.
  if (fs::symlink_status(root, code).type() == fs::file_type::not_found) return true;
  for (fs::recursive_directory_iterator it(root, code), end; !code && it != end; it.increment(code)) {
    // Links are skipped, and folders get no entry of their own, so an empty folder is missing
    // after a restore.
    if (it->symlink_status(code).type() != fs::file_type::regular) continue;
    DataFile file{fs::relative(it->path(), root, code).generic_string(), {}};
    if (code || !readWholeFile(it->path(), &file.bytes)) {
      *error = it->path().string() + ": cannot read the file";
      return false;
    }
    files->push_back(std::move(file));
  }
  // An iterator error ends the loop with code set, so this test tells a broken walk from a
  // complete one.
  if (code) {
    *error = root + ": " + code.message();
    return false;
  }
  // Directory order is unspecified; sorting by path makes equal folders give equal lists.
  std::sort(files->begin(), files->end(),
            [](const DataFile& a, const DataFile& b) { return a.path < b.path; });
  return true;
}

bool isSafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The <= gives a trailing slash one more round: for "a/" start reaches 2, the part is empty and
  // the path is refused. "a/../b" fails at its second part.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

bool restoreFolder(const std::vector<DataFile>& files, const std::string& root, std::string* error) {
  for (const DataFile& file : files) {
    if (!isSafeRelativePath(file.path)) {
      *error = file.path + ": not a path inside the data folder";
      return false;
    }
    fs::path target = fs::path(root) / file.path;
    // Folders on the way are made one by one, so none of them can be a link.
    fs::path folder = root;
    fs::path relative = fs::path(file.path).parent_path();
    for (const fs::path& part : relative) {
      folder /= part;
      if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
        *error = folder.string() + ": " + std::strerror(errno);
        return false;
      }
      std::error_code code;
      // EEXIST also comes back for a file or a link, so the kind is checked here without following
      // links.
      if (fs::symlink_status(folder, code).type() != fs::file_type::directory) {
        *error = folder.string() + ": not a folder";
        return false;
      }
    }
    if (!writeNewFile(target, file.bytes, error)) return false;
  }
  return true;
}

bool makeFreshFolder(const std::string& programName, std::string* path, std::string* error) {
  std::error_code code;
  fs::path base = fs::temp_directory_path(code);
  if (code) base = "/tmp";
  std::string pattern = (base / (programName + "-replay-XXXXXX")).string();
  // mkdtemp replaces the six X's in place, so pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) {
    *error = pattern + ": " + std::strerror(errno);
    return false;
  }
  *path = pattern;
  return true;
}

}  // namespace host
