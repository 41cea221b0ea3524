// Where a file system's sync is not yet durable by itself: the browser keeps
// the data folder in memory and copies it to its own storage (IndexedDB)
// only when asked. Called by every sync of the disk's files and folders
// (file_ops.h), so that a sync means the same there as on a desktop.
#pragma once

namespace host {

// Makes everything written so far durable: at once true on the desktop,
// where the sync itself did it; in the browser, true once the storage holds
// the whole data folder as it is now, in one transaction.
bool syncStorage();

}  // namespace host
