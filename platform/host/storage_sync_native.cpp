#include "host/storage_sync.h"

namespace host {

// A desktop file system's own sync already made it durable.
bool syncStorage() { return true; }

}  // namespace host
