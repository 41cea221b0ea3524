/*
 * Commits a save of several files through a journal: a text of console paths, one per line,
 * written under a temporary name, synced and renamed into place. The recovery pass reads it back,
 * renames each listed file's waiting bytes over the file, then unlinks the journal. Both sides
 * rely on the same temporary names, and the new files must be complete under them before the
 * record is written.
 */
#include "host/save_record.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "host/descriptor_writes.h"

namespace host {

namespace {

constexpr const char* kRecord = "/dev_hdd0/.saving";
// Far above the few paths of a save; a larger record is not ours.
constexpr off_t kLongestRecord = 64 * 1024;

// The folder a file's entry is in, synced.
void syncFolderOf(const std::string& hostPath) { syncFolder(std::filesystem::path(hostPath).parent_path().string()); }

// The record's text, or false when there is none that could be ours.
bool readRecord(const std::string& path, std::string* text) {
  // O_NONBLOCK keeps a pipe in the record's place from blocking the open, and O_NOFOLLOW refuses a
  // symbolic link. The checks then use the open descriptor, not the name.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  bool usable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLongestRecord;
  text->assign(usable ? static_cast<size_t>(info.st_size) : 0, '\0');
  size_t done = 0;
  while (usable && done < text->size()) {
    const ssize_t n = ::read(fd, text->data() + done, text->size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) usable = false;
    if (n > 0) done += static_cast<size_t>(n);
  }
  ::close(fd);
  return usable;
}

// Renames the file's waiting new bytes over it, if they are still there.
void moveIntoPlace(std::string_view consolePath) {
  const std::string hostPath = hostPathFor(std::string(consolePath).c_str());
  if (hostPath.empty()) return;
  const std::string temporary = temporaryPathFor(hostPath);
  struct stat info {};
  // A missing temporary is normal here: that file was replaced before the interruption, so a
  // repeated pass skips it.
  if (::lstat(temporary.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  if (::rename(temporary.c_str(), hostPath.c_str()) == 0) syncFolderOf(hostPath);
}

}  // namespace

std::string temporaryPathFor(const std::string& hostPath) { return hostPath + ".tmp"; }

bool writeSaveRecord(const std::vector<std::string>& consolePaths) {
  const std::string record = hostPathFor(kRecord);
  if (record.empty()) {
    errno = ENOENT;
    return false;
  }
  std::string text;
  for (const std::string& path : consolePaths) text += path + "\n";
  const std::string temporary = temporaryPathFor(record);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return false;
  // The bytes are synced before the rename, or a crash could leave the record's name on incomplete
  // contents.
  if (!writeFully(fd, text.data(), text.size()) || ::fsync(fd) != 0) {
    // Closing and unlinking may change errno, and the caller needs the first error.
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = error;
    return false;
  }
  if (::close(fd) != 0 || ::rename(temporary.c_str(), record.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return false;
  }
  syncFolderOf(record);
  return true;
}

void removeSaveRecord() {
  const std::string record = hostPathFor(kRecord);
  if (record.empty() || ::unlink(record.c_str()) != 0) return;
  syncFolderOf(record);
}

void finishRecordedSave() {
  const std::string record = hostPathFor(kRecord);
  if (record.empty()) return;
  std::string text;
  if (readRecord(record, &text)) {
    size_t start = 0;
    while (start < text.size()) {
      // Without a final newline find returns npos, which min clamps: for "a\nb" the ends are 1 and
      // 3, and start 4 stops the loop.
      size_t end = std::min(text.find('\n', start), text.size());
      moveIntoPlace(std::string_view(text).substr(start, end - start));
      start = end + 1;
    }
  }
  struct stat info {};
  // Also clears a record that could not be read.
  if (::lstat(record.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) removeSaveRecord();
  // A record cut short while being written: its save never began.
  ::unlink(temporaryPathFor(record).c_str());
}

}  // namespace host
