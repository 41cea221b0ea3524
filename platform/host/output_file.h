// Files written where the command line says (--screenshot, --record, the
// picture of a replay's first differing frame): which paths may be written,
// and how. A file is written as a draft beside its target, in the same
// folder, and renamed over the target once complete, so that nothing at the
// target is ever truncated, written through or removed.
#pragma once

#include <cstdio>
#include <string>

namespace host {

// True when the path may be written as an output: nothing is there yet, or
// a regular file (replaced), or a symbolic link (the link is replaced; what
// it points to is left alone). A folder, a device, a FIFO or a socket is
// never written or replaced: false and a one-line reason naming the path.
bool mayWriteOutput(const std::string& path, std::string* error);

// Opens a new draft for `target`: TARGET.part, or TARGET.2.part and on when
// that name is taken. Created exclusively, so nothing that exists is ever
// opened. Null and a reason naming the target on failure.
FILE* createDraft(const std::string& target, std::string* draftPath, std::string* error);

// Flushes the draft to the disk and closes it; false when any step fails.
bool closeDraft(FILE* draft);

// Renames the closed draft over the target, when the target may still be
// written (it may have changed since the start). On failure the draft is
// left where it is and the reason names the target.
bool installDraft(const std::string& draftPath, const std::string& target, std::string* error);

}  // namespace host
