#include "host/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace host {

namespace {

constexpr size_t kBufferBytes = size_t{64} << 10;

int refuse(int fd, const char* why, std::string* reason) {
  *reason = why;
  close(fd);
  return -1;
}

}  // namespace

int openInputFile(const std::string& path, std::string* reason) {
  // O_NONBLOCK: opening a FIFO does not wait for a writer.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *reason = std::strerror(errno);
    return -1;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0) return refuse(fd, std::strerror(errno), reason);
  if (S_ISDIR(status.st_mode)) return refuse(fd, "it is a folder", reason);
  // Reads wait for data again, as with any file: a FIFO's writer is read
  // to its end.
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return refuse(fd, std::strerror(errno), reason);
  return fd;
}

InputFileBuffer::InputFileBuffer(int fd) : fd_(fd), buffer_(kBufferBytes) {}

InputFileBuffer::~InputFileBuffer() {
  if (fd_ >= 0) close(fd_);
}

InputFileBuffer::int_type InputFileBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fd_ < 0 || readError_ != 0) return traits_type::eof();
  ssize_t n;
  do {
    n = read(fd_, buffer_.data(), buffer_.size());
  } while (n < 0 && errno == EINTR);
  if (n < 0) readError_ = errno;
  if (n <= 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
  return traits_type::to_int_type(*gptr());
}

}  // namespace host
