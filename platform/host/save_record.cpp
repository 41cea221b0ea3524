/*
 * Writes, reads and removes the small notes by which a later start finishes a save or takes it
 * back. A note is first written whole to a temporary, then renamed into place, so a reader finds
 * the old note or the new one, never half of one. The folder sync that follows each rename or
 * unlink makes the change last. With no data folder set, writing and reading fail, while removing
 * succeeds because there is nothing to remove.
 */
#include "host/save_record.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <vector>

#include "console/host.h"
#include "host/descriptor_writes.h"
#include "host/file_ops.h"

namespace host {

namespace {

// Far above the few paths of a save; a larger note is not ours.
constexpr off_t kLongestNote = 64 * 1024;

const char* consolePathOf(SaveNote note) {
  return note == SaveNote::Saving ? "/dev_hdd0/.saving" : "/dev_hdd0/.undoing";
}

// The whole of a small regular file, or false.
bool readSmallFile(const std::string& path, std::string* text) {
  FileOps& ops = fileOps();
  // Whatever stands at the path is opened without harm: a symbolic link is refused and a FIFO does
  // not block. The type and size are then checked on the descriptor, so they describe the very
  // file that is read.
  const int fd = ops.open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0);
  if (fd < 0) return false;
  struct stat info {};
  bool usable = ops.fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kLongestNote;
  text->assign(usable ? static_cast<size_t>(info.st_size) : 0, '\0');
  size_t done = 0;
  while (usable && done < text->size()) {
    const ssize_t n = ops.read(fd, text->data() + done, text->size() - done);
    if (n < 0 && errno == EINTR) continue;
    // End of file before the expected size means the file shrank while being read, so it is
    // refused rather than used in part.
    if (n <= 0) usable = false;
    if (n > 0) done += static_cast<size_t>(n);
  }
  ops.close(fd);
  return usable;
}

// Blank lines are dropped and a last line without a newline still counts: "a\n\nb" gives "a" and
// "b".
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string temporaryPathFor(const std::string& hostPath) { return hostPath + ".tmp"; }

std::string backupPathFor(const std::string& hostPath) { return hostPath + ".old"; }

std::string notePath(SaveNote note) { return hostPathFor(consolePathOf(note)); }

bool writeNote(SaveNote note, const std::vector<std::string>& lines) {
  const std::string path = notePath(note);
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  const std::string temporary = temporaryPathFor(path);
  const char* step = nullptr;
  if (!writeSyncedFile(temporary, text.data(), text.size(), &step)) return false;
  if (fileOps().rename(temporary, path) != 0) {
    // The unlink may change errno, and the caller reports the rename's error.
    const int error = errno;
    fileOps().unlink(temporary);
    errno = error;
    return false;
  }
  return syncFolder(folderOf(path));
}

bool readNote(SaveNote note, std::vector<std::string>* lines) {
  const std::string path = notePath(note);
  std::string text;
  if (path.empty() || !readSmallFile(path, &text)) return false;
  *lines = linesOf(text);
  return true;
}

bool noteIsThere(SaveNote note) {
  const std::string path = notePath(note);
  struct stat info {};
  // lstat also sees a symbolic link, which readNote refuses; recovery removes a note that is there
  // but unreadable.
  return !path.empty() && fileOps().lstat(path, &info) == 0 && !S_ISDIR(info.st_mode);
}

bool removeNote(SaveNote note) {
  const std::string path = notePath(note);
  if (path.empty()) return true;
  // A note already gone counts as removed, so removal can be repeated.
  if (fileOps().unlink(path) != 0) return errno == ENOENT;
  return syncFolder(folderOf(path));
}

void removeNoteLeftovers() {
  for (SaveNote note : {SaveNote::Saving, SaveNote::Undoing}) {
    const std::string path = notePath(note);
    if (!path.empty()) removeIfThere(temporaryPathFor(path));
  }
}

}  // namespace host
