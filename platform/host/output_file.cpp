#include "host/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

namespace {

// What a node that is not a regular file is, for the reason given.
const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  return "something else";
}

// Names tried for a draft before giving up: enough for the drafts left by
// runs that were killed, few enough to stop soon in a folder full of them.
constexpr int kDraftNames = 100;

std::string draftName(const std::string& target, int attempt) {
  return attempt == 1 ? target + ".part" : target + "." + std::to_string(attempt) + ".part";
}

}  // namespace

bool mayWriteOutput(const std::string& path, std::string* error) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return true;
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return true;
  *error = path + " is " + kindOf(status.st_mode) + ", not a regular file";
  return false;
}

FILE* createDraft(const std::string& target, std::string* draftPath, std::string* error) {
  for (int attempt = 1; attempt <= kDraftNames; ++attempt) {
    std::string name = draftName(target, attempt);
    // O_EXCL: an existing name, a link among them, is never opened.
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      *error = target + ": " + std::strerror(errno);
      return nullptr;
    }
    FILE* file = fdopen(fd, "wb");
    if (!file) {
      *error = target + ": " + std::strerror(errno);
      close(fd);
      unlink(name.c_str());
      return nullptr;
    }
    *draftPath = name;
    return file;
  }
  *error = target + ": " + std::to_string(kDraftNames) + " files named " + target +
           ".part and on are in the way of the file being written";
  return nullptr;
}

bool closeDraft(FILE* draft) {
  bool flushed = std::fflush(draft) == 0 && fsync(fileno(draft)) == 0;
  bool closed = std::fclose(draft) == 0;
  return flushed && closed;
}

bool installDraft(const std::string& draftPath, const std::string& target, std::string* error) {
  if (!mayWriteOutput(target, error)) return false;
  if (std::rename(draftPath.c_str(), target.c_str()) != 0) {
    *error = target + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace host
