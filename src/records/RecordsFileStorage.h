// Reading and writing "MEROPAT.DAT". Neither reports anything to the player.
#pragma once

#include "records/RecordsFile.h"

#include <string>

namespace mero {

// The record from the file at path; the defaults when it is missing, short or of another
// version. The result is always usable.
RecordsFile loadRecordsFile(const std::string& path);

// Writes the 392 bytes to a new file beside path and renames it over the old one, so a
// save that fails at any point leaves the old file whole. Returns whether the file was
// replaced; the game itself ignores the answer.
bool saveRecordsFile(const RecordsFile& record, const std::string& path);

// The name of the new file a save writes before renaming it over path.
std::string pendingSavePath(const std::string& path);

} // namespace mero
