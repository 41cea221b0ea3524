/*
 * Sends the host's file calls on to the real ones in FileOps and keeps a log of the changes that
 * took effect. An overridden change first asks allowed(), which may refuse it with errno set, then
 * runs, and reaches logged() only if it succeeded, so the log keeps the order in which changes
 * were made. An open without O_CREAT and a close pass through unchecked and unlogged. Both helpers
 * share changesLeft_, so a stop counts logged changes, not calls.
 */
#include "disk_seam.h"

#include <fcntl.h>

#include <cerrno>
#include <utility>

namespace disktest {

const char* nameOf(Change change) {
  switch (change) {
    case Change::Create: return "create";
    case Change::Write: return "write";
    case Change::Sync: return "sync";
    case Change::Rename: return "rename";
    case Change::Link: return "link";
    case Change::Unlink: return "unlink";
    case Change::MakeFolder: return "mkdir";
    case Change::SyncFolder: return "sync folder";
  }
  return "?";
}

DiskSeam::DiskSeam(std::string root) : root_(std::move(root)) { host::setFileOps(this); }

DiskSeam::~DiskSeam() { host::setFileOps(nullptr); }

// The stored number is absolute: after 3 writes calls_ holds 3, so nth 0 is stored as 3 and meets
// the fourth write, whose call number is 3.
void DiskSeam::fail(Change kind, int nth, int error) { failures_.push_back({kind, calls_[kind] + nth, "", error}); }

void DiskSeam::failOn(Change kind, const std::string& suffix, int error) {
  failures_.push_back({kind, -1, suffix, error});
}

void DiskSeam::stopOn(Change kind, const std::string& suffix) {
  failures_.push_back({kind, -1, suffix, EIO, true});
}

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

// With 0 the very next change is refused; a negative count means no stop.
void DiskSeam::stopAfter(int changes) { changesLeft_ = changes; }

bool DiskSeam::allowed(Change kind, const std::string& path, const std::string& to) {
  // Counted before any refusal, so calls that fail also use up a number.
  const int call = calls_[kind]++;
  if (changesLeft_ == 0) {
    errno = EIO;
    return false;
  }
  for (Failure& failure : failures_) {
    if (failure.kind != kind || failure.done) continue;
    // The test on nth keeps failures set by fail() out of path matching: their suffix is empty,
    // and every path ends with that.
    const bool byPath = failure.nth < 0 && (endsWith(path, failure.suffix) || (!to.empty() && endsWith(to, failure.suffix)));
    if (failure.nth == call || byPath) {
      // A failure is used up by its first match, so a retry of the same call goes through unless
      // another failure or a stop refuses it.
      failure.done = true;
      if (failure.stops) changesLeft_ = 0;
      errno = failure.error;
      return false;
    }
  }
  return true;
}

void DiskSeam::logged(FileChange change) {
  changes_.push_back(std::move(change));
  // Only a positive count goes down: -1 must stay -1 (no stop), and 0 must stay 0 (stopped).
  if (changesLeft_ > 0) --changesLeft_;
}

std::string DiskSeam::relative(const std::string& path) const {
  if (path == root_) return "";
  // The slash test keeps sibling folders apart: under root /tmp/a, /tmp/a/b/c becomes b/c, but
  // /tmp/ab/c is left whole.
  if (path.size() > root_.size() && path.compare(0, root_.size(), root_) == 0 && path[root_.size()] == '/') {
    return path.substr(root_.size() + 1);
  }
  return path;
}

int DiskSeam::open(const std::string& path, int flags, mode_t mode) {
  const bool creates = (flags & O_CREAT) != 0;
  if (!creates) return FileOps::open(path, flags, mode);
  if (!allowed(Change::Create, path)) return -1;
  const int fd = FileOps::open(path, flags, mode);
  if (fd < 0) return fd;
  // write and fsync get only a descriptor, so the path is kept here for their checks and log
  // entries.
  openForWriting_[fd] = relative(path);
  FileChange change{Change::Create, relative(path)};
  change.truncates = (flags & O_TRUNC) != 0;
  logged(std::move(change));
  return fd;
}

ssize_t DiskSeam::write(int fd, const void* data, std::size_t size) {
  // The suffix is matched against the relative path here, while calls that take a path match it as
  // given.
  if (!allowed(Change::Write, openForWriting_[fd])) return -1;
  const ssize_t n = FileOps::write(fd, data, size);
  if (n > 0) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    FileChange change{Change::Write, openForWriting_[fd]};
    // A short write logs just the n bytes that were taken, not the whole buffer.
    change.bytes.assign(bytes, bytes + n);
    logged(std::move(change));
  }
  return n;
}

int DiskSeam::fsync(int fd) {
  if (!allowed(Change::Sync, openForWriting_[fd])) return -1;
  const int result = FileOps::fsync(fd);
  if (result == 0) logged({Change::Sync, openForWriting_[fd]});
  return result;
}

int DiskSeam::close(int fd) {
  // The system reuses descriptor numbers, so an old entry could give a later file the wrong name.
  openForWriting_.erase(fd);
  return FileOps::close(fd);
}

int DiskSeam::mkdir(const std::string& path, mode_t mode) {
  if (!allowed(Change::MakeFolder, path)) return -1;
  const int result = FileOps::mkdir(path, mode);
  if (result == 0) logged({Change::MakeFolder, relative(path)});
  return result;
}

int DiskSeam::rename(const std::string& from, const std::string& to) {
  if (!allowed(Change::Rename, from, to)) return -1;
  const int result = FileOps::rename(from, to);
  if (result == 0) logged({Change::Rename, relative(from), relative(to)});
  return result;
}

int DiskSeam::link(const std::string& from, const std::string& to) {
  if (!allowed(Change::Link, from, to)) return -1;
  const int result = FileOps::link(from, to);
  if (result == 0) logged({Change::Link, relative(from), relative(to)});
  return result;
}

int DiskSeam::unlink(const std::string& path) {
  if (!allowed(Change::Unlink, path)) return -1;
  const int result = FileOps::unlink(path);
  if (result == 0) logged({Change::Unlink, relative(path)});
  return result;
}

bool DiskSeam::syncFolder(const std::string& folder) {
  if (!allowed(Change::SyncFolder, folder)) return false;
  const bool synced = FileOps::syncFolder(folder);
  if (synced) logged({Change::SyncFolder, relative(folder)});
  return synced;
}

}  // namespace disktest
