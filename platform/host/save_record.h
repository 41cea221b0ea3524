// The record of a save of several files in progress. It goes on the disk
// once every new file of the save is complete beside its old one, and is
// removed when all of them have replaced the old ones: a save cut short
// with its record on the disk is finished at the next disk access, one cut
// short before is dropped. So files saved together are all new or all old.
#pragma once

#include <string>
#include <vector>

namespace host {

// Where the new bytes of a file wait until they replace it.
std::string temporaryPathFor(const std::string& hostPath);

// Puts the record on the disk, whole or not at all: the console paths of
// the save's files. False, with errno, when it cannot be written.
bool writeSaveRecord(const std::vector<std::string>& consolePaths);

void removeSaveRecord();

// Moves into place the new files of a recorded save that were not yet,
// then removes the record. Nothing when there is no record.
void finishRecordedSave();

}  // namespace host
