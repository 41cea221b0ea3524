// Console disk files on the host: reads bounded by the caller's buffer;
// writes through a temporary file in the same folder that is synced and
// renamed over the old file, so a save is either all old or all new.
// Several files saved together follow the protocol of
// host/save_transaction.h. Every file-system call goes through the seam of
// host/file_ops.h.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "console/disk.h"
#include "console/host.h"
#include "host/descriptor_writes.h"
#include "host/file_ops.h"
#include "host/save_record.h"
#include "host/save_transaction.h"

namespace {

// Far above a save file; an old file larger than this is not copied.
constexpr off_t kLargestCopiedFile = 1 << 20;

void reportRead(const std::string& where, const char* what) {
  std::fprintf(stderr, "disk: cannot read %s: %s; not used\n", where.c_str(), what);
}

// Why a file that is there could not be opened.
const char* openProblem(int error) {
  if (error == ELOOP) return "a link, not a file";  // links are not followed
  return std::strerror(error);
}

// What an interrupted save of this file left behind: its temporary and its
// backup. Only called once no note of a save is left.
void removeLeftovers(const std::string& hostPath) {
  host::removeIfThere(host::temporaryPathFor(hostPath));
  host::removeIfThere(host::backupPathFor(hostPath));
}

// Up to capacity bytes of an open file; -1 on a read error.
int32_t readUpTo(int fd, uint8_t* buffer, uint32_t capacity) {
  uint32_t done = 0;
  while (done < capacity) {
    const ssize_t n = host::fileOps().read(fd, buffer + done, capacity - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<uint32_t>(n);
  }
  return static_cast<int32_t>(done);
}

// The bytes of a regular file of at most kLargestCopiedFile bytes.
bool readWhole(const std::string& path, std::vector<uint8_t>* bytes) {
  host::FileOps& ops = host::fileOps();
  const int fd = ops.open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0);
  if (fd < 0) return false;
  struct stat info {};
  bool whole = false;
  int error = EFBIG;
  if (ops.fstat(fd, &info) != 0) {
    error = errno;
  } else if (S_ISREG(info.st_mode) && info.st_size <= kLargestCopiedFile) {
    bytes->resize(static_cast<size_t>(info.st_size));
    const int32_t done = readUpTo(fd, bytes->data(), static_cast<uint32_t>(bytes->size()));
    whole = done == static_cast<int32_t>(info.st_size);
    error = done < 0 ? errno : EIO;
  }
  ops.close(fd);
  errno = error;
  return whole;
}

// A save on its way: the file it replaces, its new bytes beside it and,
// in a save of several, the old file kept as the way back.
struct Pending {
  host::SaveEntry entry;
  std::string temporary;
};

bool writeTemporary(const Pending& pending, const DiskFile& file) {
  const char* step = nullptr;
  if (host::writeSyncedFile(pending.temporary, file.data, file.size, &step)) return true;
  const int error = errno;
  host::reportSaveFailure(pending.entry.hostPath, std::strcmp(step, "creating") == 0 ? "creating the temporary file" : step,
                          error);
  return false;
}

// Links the old file as its backup, or copies it where links cannot be made.
bool keepTheOldFile(const std::string& hostPath) {
  struct stat info {};
  if (host::fileOps().lstat(hostPath, &info) != 0) {
    if (errno == ENOENT) return true;  // a first save: the way back is to remove it
    host::reportSaveFailure(hostPath, "looking at the old file", errno);
    return false;
  }
  if (S_ISDIR(info.st_mode)) {
    host::reportSaveFailure(hostPath, "a folder is in its place", EISDIR);
    return false;
  }
  const std::string backup = host::backupPathFor(hostPath);
  host::removeIfThere(backup);  // a stale one
  if (host::fileOps().link(hostPath, backup) == 0) return true;
  std::vector<uint8_t> bytes;
  const char* step = nullptr;
  if (readWhole(hostPath, &bytes) && host::writeSyncedFile(backup, bytes.data(), bytes.size(), &step)) return true;
  host::reportSaveFailure(hostPath, "keeping the old file as the way back", errno);
  return false;
}

bool prepare(const DiskFile& file, bool together, Pending* pending) {
  pending->entry = {file.path ? file.path : "", hostPathFor(file.path)};
  if (pending->entry.hostPath.empty()) {
    std::fprintf(stderr, "disk: cannot save %s: not a path on the disk\n", file.path ? file.path : "(null)");
    return false;
  }
  std::string folderError;
  if (!hostMakeFoldersFor(file.path, &folderError)) {
    std::fprintf(stderr, "disk: cannot save %s: %s\n", pending->entry.hostPath.c_str(), folderError.c_str());
    return false;
  }
  pending->temporary = host::temporaryPathFor(pending->entry.hostPath);
  if (!writeTemporary(*pending, file)) return false;
  if (!together || keepTheOldFile(pending->entry.hostPath)) return true;
  host::fileOps().unlink(pending->temporary);
  return false;
}

// Removes what the prepared files left beside their old files.
void discard(const std::vector<Pending>& pending) {
  for (const Pending& p : pending) {
    host::removeIfThere(p.temporary);
    host::removeIfThere(host::backupPathFor(p.entry.hostPath));
  }
}

// One file: its temporary renamed over it, the folder synced.
bool replaceOne(const Pending& pending) {
  if (host::fileOps().rename(pending.temporary, pending.entry.hostPath) != 0) {
    const int error = errno;
    host::fileOps().unlink(pending.temporary);
    host::reportSaveFailure(pending.entry.hostPath, "replacing the old file", error);
    return false;
  }
  if (host::syncFolder(host::folderOf(pending.entry.hostPath))) return true;
  host::reportSaveFailure(pending.entry.hostPath, "syncing its folder", errno);
  return false;
}

// Steps 3 and 4 of a save of several: the prepared files made durable, then
// the save committed by its note.
bool commit(const std::vector<Pending>& pending) {
  std::vector<host::SaveEntry> entries;
  for (const Pending& p : pending) entries.push_back(p.entry);
  for (const Pending& p : pending) {
    if (host::syncFolder(host::folderOf(p.entry.hostPath))) continue;
    host::reportSaveFailure(p.entry.hostPath, "syncing its folder (the old files are kept)", errno);
    return false;
  }
  std::vector<std::string> paths;
  for (const Pending& p : pending) paths.push_back(p.entry.consolePath);
  if (host::writeNote(host::SaveNote::Saving, paths)) return true;
  const int error = errno;
  host::removeNote(host::SaveNote::Saving);
  host::reportSaveFailure(host::notePath(host::SaveNote::Saving), "recording the save (the old files are kept)", error);
  return false;
}

}  // namespace

int32_t diskReadFile(const char* path, uint8_t* buffer, uint32_t capacity) {
  const std::string hostPath = hostPathFor(path);
  if (hostPath.empty()) return -1;
  host::recoverInterruptedSave();
  removeLeftovers(hostPath);
  host::FileOps& ops = host::fileOps();
  // Without blocking: opening a pipe for reading would wait for a writer.
  const int fd = ops.open(hostPath, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) {
    if (errno != ENOENT) reportRead(hostPath, openProblem(errno));
    return -1;
  }
  struct stat info {};
  if (ops.fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ops.close(fd);
    reportRead(hostPath, "not a regular file");
    return -1;
  }
  const int32_t done = readUpTo(fd, buffer, capacity);
  if (done < 0) reportRead(hostPath, std::strerror(errno));
  ops.close(fd);
  return done;
}

void diskReportDamagedFile(const char* path, const char* what) {
  const std::string hostPath = hostPathFor(path);
  std::fprintf(stderr, "disk: %s: %s\n", hostPath.empty() ? (path ? path : "(null)") : hostPath.c_str(), what);
}

int32_t diskWriteFile(const char* path, const uint8_t* data, uint32_t size) {
  const DiskFile file{path, data, size};
  return diskWriteFiles(&file, 1);
}

int32_t diskWriteFiles(const DiskFile* files, uint32_t count) {
  host::recoverInterruptedSave();
  const bool together = count > 1;
  std::vector<Pending> pending;
  for (uint32_t i = 0; i < count; ++i) {
    Pending next;
    if (!prepare(files[i], together, &next)) {
      discard(pending);
      return -1;
    }
    pending.push_back(std::move(next));
  }
  if (!together) return pending.empty() || replaceOne(pending[0]) ? 0 : -1;
  if (!commit(pending)) {
    discard(pending);
    return -1;
  }
  std::vector<host::SaveEntry> entries;
  for (const Pending& p : pending) entries.push_back(p.entry);
  return host::completeSave(entries) ? 0 : -1;
}
