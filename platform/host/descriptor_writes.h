// Whole, durable writes of small files and their folders' entries: the
// steps of the save files and of the notes that keep a save of several
// files together. Every call goes through the disk's seam (host/file_ops.h).
#pragma once

#include <cstddef>
#include <string>

namespace host {

// Writes all `size` bytes, retrying after signals; false with errno set
// when the file takes no more.
bool writeFully(int fd, const void* data, std::size_t size);

// Creates or truncates the file (never through a link), writes the bytes
// and syncs them. False with errno, the file removed, when any step fails;
// `step` then says which ("creating", "writing", "syncing", "closing").
bool writeSyncedFile(const std::string& path, const void* data, std::size_t size, const char** step);

// Makes the folder's entries durable; false with errno when it cannot.
bool syncFolder(const std::string& folder);

// True when something that is not a folder is at the path (links are not
// followed).
bool isThere(const std::string& path);

// Removes a file that may not be there; false with errno only when it is
// there and stays (a folder in its place stays too).
bool removeIfThere(const std::string& path);

// The folder a host path's entry is in.
std::string folderOf(const std::string& hostPath);

}  // namespace host
