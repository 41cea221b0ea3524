#include "host/save_transaction.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "console/host.h"
#include "host/descriptor_writes.h"
#include "host/file_ops.h"
#include "host/save_record.h"

namespace host {

namespace {

constexpr std::string_view kKeep = "keep ";
constexpr std::string_view kRestore = "restore ";
constexpr std::string_view kRemove = "remove ";

// Syncs each folder the entries are in, once; false with errno and the
// folder when one cannot be synced.
bool syncFoldersOf(const std::vector<SaveEntry>& entries, std::string* failed) {
  std::vector<std::string> folders;
  for (const SaveEntry& entry : entries) {
    std::string folder = folderOf(entry.hostPath);
    if (std::find(folders.begin(), folders.end(), folder) != folders.end()) continue;
    if (!syncFolder(folder)) {
      *failed = folder;
      return false;
    }
    folders.push_back(std::move(folder));
  }
  return true;
}

// For each file, how to get its old state back, decided before anything
// changes: a file whose temporary is still there was not replaced.
std::vector<std::string> planTheWayBack(const std::vector<SaveEntry>& entries) {
  std::vector<std::string> plan;
  for (const SaveEntry& entry : entries) {
    std::string_view action = kRemove;
    if (isThere(temporaryPathFor(entry.hostPath))) {
      action = kKeep;
    } else if (isThere(backupPathFor(entry.hostPath))) {
      action = kRestore;
    }
    plan.push_back(std::string(action) + entry.consolePath);
  }
  return plan;
}

// One action of the plan; repeating it does no harm.
bool carryOutAction(std::string_view line, std::string* hostPath) {
  std::string_view action = line.substr(0, line.find(' ') + 1);
  *hostPath = hostPathFor(std::string(line.substr(action.size())).c_str());
  if (hostPath->empty()) return true;
  const std::string backup = backupPathFor(*hostPath);
  if (action == kRestore && isThere(backup) && fileOps().rename(backup, *hostPath) != 0) return false;
  if (action == kRemove && !removeIfThere(*hostPath)) return false;
  return removeIfThere(temporaryPathFor(*hostPath)) && removeIfThere(backup);
}

// Carries out the plan of a ".undoing" note, then removes the note. False
// after one line; the note then stays for the next start.
bool carryOutPlan(const std::vector<std::string>& plan) {
  std::vector<SaveEntry> entries;
  for (const std::string& line : plan) {
    std::string hostPath;
    if (!carryOutAction(line, &hostPath)) {
      reportSaveFailure(hostPath, "taking back a save (tried again at the next start)", errno);
      return false;
    }
    if (!hostPath.empty()) entries.push_back({"", hostPath});
  }
  std::string folder;
  if (!syncFoldersOf(entries, &folder) || !removeNote(SaveNote::Undoing)) {
    reportSaveFailure(folder.empty() ? notePath(SaveNote::Undoing) : folder, "taking back a save", errno);
    return false;
  }
  return true;
}

// The save of a ".saving" note that could not be finished, taken back.
void takeBack(const std::vector<SaveEntry>& entries) {
  const std::vector<std::string> plan = planTheWayBack(entries);
  if (!writeNote(SaveNote::Undoing, plan)) {
    reportSaveFailure(notePath(SaveNote::Undoing), "recording the way back (tried again at the next start)", errno);
    return;
  }
  removeNote(SaveNote::Saving);  // ".undoing" wins while both are there
  carryOutPlan(plan);
}

std::vector<SaveEntry> entriesOf(const std::vector<std::string>& consolePaths) {
  std::vector<SaveEntry> entries;
  for (const std::string& path : consolePaths) {
    std::string hostPath = hostPathFor(path.c_str());
    if (!hostPath.empty()) entries.push_back({path, std::move(hostPath)});
  }
  return entries;
}

}  // namespace

void reportSaveFailure(const std::string& hostPath, const std::string& what, int error) {
  std::fprintf(stderr, "disk: cannot save %s: %s: %s\n", hostPath.c_str(), what.c_str(), std::strerror(error));
}

bool completeSave(const std::vector<SaveEntry>& entries) {
  for (const SaveEntry& entry : entries) {
    const std::string temporary = temporaryPathFor(entry.hostPath);
    if (!isThere(temporary) || fileOps().rename(temporary, entry.hostPath) == 0) continue;
    reportSaveFailure(entry.hostPath, "replacing the old file (the save is taken back, the old files kept)", errno);
    takeBack(entries);
    return false;
  }
  std::string folder;
  if (!syncFoldersOf(entries, &folder)) {
    reportSaveFailure(folder, "syncing the folder (finished again at the next start)", errno);
    return false;
  }
  // The new files are in place and durable: a note that stays is finished
  // again, harmlessly, at the next start.
  removeNote(SaveNote::Saving);
  for (const SaveEntry& entry : entries) removeIfThere(backupPathFor(entry.hostPath));
  return true;
}

void recoverInterruptedSave() {
  std::vector<std::string> lines;
  if (readNote(SaveNote::Undoing, &lines)) {
    removeNote(SaveNote::Saving);
    carryOutPlan(lines);
  } else if (readNote(SaveNote::Saving, &lines)) {
    completeSave(entriesOf(lines));
  }
  // A note that could not be read is not ours to follow.
  for (SaveNote note : {SaveNote::Undoing, SaveNote::Saving}) {
    if (noteIsThere(note) && !readNote(note, &lines)) removeNote(note);
  }
  removeNoteLeftovers();
}

}  // namespace host
