// Whole writes to an open file and syncing a folder's entries: the steps of
// the atomic save files and of the record that keeps two saves together.
#pragma once

#include <cstddef>
#include <string>

namespace host {

// Writes all `size` bytes, retrying after signals; false with errno set
// when the file takes no more.
bool writeFully(int fd, const void* data, std::size_t size);

// Makes the folder's entries (a rename into it) durable; best effort.
void syncFolder(const std::string& folder);

}  // namespace host
