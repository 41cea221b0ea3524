// The notes that keep a save of several files together (see
// host/save_transaction.h for the protocol they serve), and the names of the
// files a save leaves beside each file it replaces. Notes live in the data
// folder itself, one line per entry.
#pragma once

#include <string>
#include <vector>

namespace host {

enum class SaveNote {
  Saving,   // ".saving": the console paths of a save that is to be finished
  Undoing,  // ".undoing": the plan of a save that is being taken back
};

// Where the new bytes of a file wait until they replace it.
std::string temporaryPathFor(const std::string& hostPath);

// The old file, linked under a second name while a save of several files
// may still have to be taken back.
std::string backupPathFor(const std::string& hostPath);

// The note's host path; empty while no data folder is set.
std::string notePath(SaveNote note);

// Puts the note on the disk whole or not at all, and durably: written
// beside, synced, renamed into place, the data folder synced. False, with
// errno, when it cannot.
bool writeNote(SaveNote note, const std::vector<std::string>& lines);

// The note's lines, or false when there is none that could be ours (a note
// too long, not a regular file, unreadable is not ours).
bool readNote(SaveNote note, std::vector<std::string>* lines);

// True when something that is not a folder is in the note's place.
bool noteIsThere(SaveNote note);

// Removes the note durably (the data folder synced). False, with errno,
// when it may still be there after a power cut.
bool removeNote(SaveNote note);

// Removes what writing a note left when it was cut short.
void removeNoteLeftovers();

}  // namespace host
