// Console disk files on the host: reads bounded by the caller's buffer,
// writes through a temporary file in the same folder that is synced and
// renamed over the old file, so a save is either all old or all new.
// Several files saved together are all written and synced, then recorded
// as one save (host/save_record.h), before the first rename.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "console/disk.h"
#include "console/host.h"
#include "host/descriptor_writes.h"
#include "host/disk_faults.h"
#include "host/save_record.h"

namespace host {
namespace {
DiskFault injectedFault = DiskFault::None;
}  // namespace

void setDiskFault(DiskFault fault) { injectedFault = fault; }
DiskFault diskFault() { return injectedFault; }

}  // namespace host

namespace {

void reportSave(const std::string& where, const char* what, int error) {
  std::fprintf(stderr, "disk: cannot save %s: %s: %s\n", where.c_str(), what, std::strerror(error));
}

void reportRead(const std::string& where, const char* what) {
  std::fprintf(stderr, "disk: cannot read %s: %s; not used\n", where.c_str(), what);
}

// Why a file that is there could not be opened.
const char* openProblem(int error) {
  if (error == ELOOP) return "a link, not a file";  // links are not followed
  return std::strerror(error);
}

bool writeAll(int fd, const uint8_t* data, uint32_t size) {
  if (host::diskFault() == host::DiskFault::WriteFails) {
    errno = ENOSPC;
    return false;
  }
  return host::writeFully(fd, data, size);
}

// A temporary file left by a save that was interrupted before its rename.
void removeLeftover(const std::string& hostPath) {
  const std::string temporary = host::temporaryPathFor(hostPath);
  struct stat info {};
  if (::lstat(temporary.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) ::unlink(temporary.c_str());
}

// Up to capacity bytes of an open file; -1 on a read error.
int32_t readUpTo(int fd, uint8_t* buffer, uint32_t capacity) {
  uint32_t done = 0;
  while (done < capacity) {
    const ssize_t n = ::read(fd, buffer + done, capacity - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return -1;
    if (n == 0) break;
    done += static_cast<uint32_t>(n);
  }
  return static_cast<int32_t>(done);
}

// A save on its way: the file it replaces and the new bytes beside it.
struct Pending {
  std::string hostPath;
  std::string temporary;
};

// Writes the new bytes to the temporary file and syncs them.
bool writeTemporary(const Pending& pending, const DiskFile& file) {
  const int fd = ::open(pending.temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    reportSave(pending.hostPath, "creating the temporary file", errno);
    return false;
  }
  if (!writeAll(fd, file.data, file.size) || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(pending.temporary.c_str());
    reportSave(pending.hostPath, "writing", error);
    return false;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(pending.temporary.c_str());
    reportSave(pending.hostPath, "closing", error);
    return false;
  }
  return true;
}

bool prepare(const DiskFile& file, Pending* pending) {
  pending->hostPath = hostPathFor(file.path);
  if (pending->hostPath.empty()) {
    std::fprintf(stderr, "disk: cannot save %s: not a path on the disk\n", file.path ? file.path : "(null)");
    return false;
  }
  std::string folderError;
  if (!hostMakeFoldersFor(file.path, &folderError)) {
    std::fprintf(stderr, "disk: cannot save %s: %s\n", pending->hostPath.c_str(), folderError.c_str());
    return false;
  }
  pending->temporary = host::temporaryPathFor(pending->hostPath);
  return writeTemporary(*pending, file);
}

void discard(const std::vector<Pending>& pending, size_t from) {
  for (size_t i = from; i < pending.size(); ++i) ::unlink(pending[i].temporary.c_str());
}

// Renames every temporary file over its old file; false after the first
// failure, with the temporaries not yet renamed removed.
bool replaceAll(const std::vector<Pending>& pending) {
  for (size_t i = 0; i < pending.size(); ++i) {
    if (i == 1 && host::diskFault() == host::DiskFault::StopBetweenRenames) return false;
    if (::rename(pending[i].temporary.c_str(), pending[i].hostPath.c_str()) != 0) {
      const int error = errno;
      discard(pending, i);
      reportSave(pending[i].hostPath, "replacing the old file", error);
      return false;
    }
  }
  std::vector<std::string> folders;
  for (const Pending& p : pending) {
    std::string folder = std::filesystem::path(p.hostPath).parent_path().string();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  for (const std::string& folder : folders) host::syncFolder(folder);
  return true;
}

// A save of several files is recorded before its first rename, so that one
// cut short from then on is finished at the next disk access.
bool recordSave(const DiskFile* files, const std::vector<Pending>& pending) {
  if (pending.size() < 2) return true;
  std::vector<std::string> paths;
  for (size_t i = 0; i < pending.size(); ++i) paths.emplace_back(files[i].path);
  if (host::writeSaveRecord(paths)) return true;
  const int error = errno;
  discard(pending, 0);
  for (const Pending& p : pending) reportSave(p.hostPath, "recording the save", error);
  return false;
}

}  // namespace

int32_t diskReadFile(const char* path, uint8_t* buffer, uint32_t capacity) {
  const std::string hostPath = hostPathFor(path);
  if (hostPath.empty()) return -1;
  host::finishRecordedSave();
  removeLeftover(hostPath);
  // Without blocking: opening a pipe for reading would wait for a writer.
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno != ENOENT) reportRead(hostPath, openProblem(errno));
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    reportRead(hostPath, "not a regular file");
    return -1;
  }
  const int32_t done = readUpTo(fd, buffer, capacity);
  if (done < 0) reportRead(hostPath, std::strerror(errno));
  ::close(fd);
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
  host::finishRecordedSave();
  std::vector<Pending> pending;
  for (uint32_t i = 0; i < count; ++i) {
    Pending next;
    if (!prepare(files[i], &next)) {
      discard(pending, 0);
      return -1;
    }
    pending.push_back(std::move(next));
  }
  if (host::diskFault() == host::DiskFault::StopBeforeRename) return -1;
  if (!recordSave(files, pending)) return -1;
  const bool replaced = replaceAll(pending);
  if (!replaced && host::diskFault() == host::DiskFault::StopBetweenRenames) return -1;
  if (pending.size() > 1) host::removeSaveRecord();
  return replaced ? 0 : -1;
}
