// Files read at start where the command line or the desktop says (--replay,
// the desktop's user-dirs.dirs). Opening one never waits, so that a FIFO no
// one writes to cannot hold up the start, and a read error is reported, not
// thrown (std::filebuf throws one out of every read).
#pragma once

#include <streambuf>
#include <string>
#include <vector>

namespace host {

// Opens the file for reading: a descriptor, or -1 and the reason. A folder
// is refused. A FIFO is opened without waiting for a writer; with none, it
// reads as empty.
int openInputFile(const std::string& path, std::string* reason);

// Reads a descriptor, which it closes. A read error ends the input as the
// end of the file does; readError() tells the two apart.
class InputFileBuffer : public std::streambuf {
 public:
  explicit InputFileBuffer(int fd);
  InputFileBuffer(const InputFileBuffer&) = delete;
  InputFileBuffer& operator=(const InputFileBuffer&) = delete;
  ~InputFileBuffer() override;

  // 0, or the errno of the read that failed.
  int readError() const { return readError_; }

 protected:
  int_type underflow() override;

 private:
  int fd_;
  int readError_ = 0;
  std::vector<char> buffer_;
};

}  // namespace host
