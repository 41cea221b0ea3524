// A save of several files that is all new or all old after a crash, a power
// cut or a failure at any one step. The order of its steps:
//
//  1. Each folder made on the way is synced into its parent.
//  2. For each file, its new bytes are written to "<file>.tmp" and synced,
//     and its old file, if any, is linked (or copied and synced) as
//     "<file>.old": the way back.
//  3. The folders of the files are synced: the temporaries and the backups
//     now survive a power cut.
//  4. The note ".saving" (the files' console paths) is written beside,
//     synced, renamed into place and the data folder synced. This is the
//     commit: from here on a start that finds the note finishes the save.
//  5. Each temporary is renamed over its file.
//  6. The folders of the files are synced: the new files are durable.
//  7. The note is removed and the data folder synced: the save is over.
//  8. The backups are removed (one left behind goes at the next start).
//
// If a rename of step 5 fails, the save is taken back: a plan (for each
// file: keep it, restore it from its backup, or remove it when it had no old
// file) is written as the note ".undoing" as in step 4, ".saving" is
// removed, the plan is carried out, the folders are synced and ".undoing"
// is removed.
//
// Why it holds. Until the note is durable no old file has been touched:
// a start without the note removes the temporaries and backups and finds
// the old pair. Once the note is durable, so is every temporary (step 3
// came first), and a rename is atomic, so a file whose temporary is gone
// has been replaced: the start renames the rest. The note goes only after
// the renames are durable (6 before 7), so no start sees it gone while a
// rename can still be lost. Taking back is as safe: its plan is durable
// before the first change, every action in it can be repeated, and the
// backups it needs go only once it is done.
#pragma once

#include <string>
#include <vector>

namespace host {

// One file of a save: how the console and the host name it.
struct SaveEntry {
  std::string consolePath;
  std::string hostPath;
};

// Steps 5 to 8, from a durable ".saving" note, taking the save back when a
// rename fails. False after one line on the error stream.
bool completeSave(const std::vector<SaveEntry>& entries);

// What a start finds of a save cut short: taken back when ".undoing" is
// there, finished when ".saving" is, else nothing. Called before every
// access to the disk.
void recoverInterruptedSave();

// "disk: cannot save PATH: WHAT: REASON", one line on the error stream.
void reportSaveFailure(const std::string& hostPath, const std::string& what, int error);

}  // namespace host
