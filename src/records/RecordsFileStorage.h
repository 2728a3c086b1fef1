// Reading and writing "MEROPAT.DAT".
#pragma once

#include "records/RecordsFile.h"

#include <string>

namespace mero {

// The record from the file at path; the defaults when it is missing, short, of another
// version, or no regular file at all (a named pipe or a device there is never waited on).
// The result is always usable.
RecordsFile loadRecordsFile(const std::string& path);

struct SaveResult {
    std::string failure; // why the file could not be saved; empty when it was
    explicit operator bool() const { return failure.empty(); }
};

// Saves the record so that no failure can cost the old file or anything else:
// - a symbolic link at path is followed, and its target saved;
// - a target the player may not write (read-only, or another's; one that no one may write,
//   also for the superuser) is left alone and the save fails, whether it is reached directly
//   or through a link;
// - the 392 bytes go to a new file beside the target, made exclusively (never through a
//   link planted under its name; a stale file or link from an interrupted save is removed
//   first, and where a folder takes the name another name is used), synced, given the old
//   file's permissions and renamed over it; the folder is synced too;
// - where the folder cannot be written but the file can (a shared install), the file itself
//   is rewritten, once the new bytes are complete;
// - a folder, named pipe or device in the file's place is left alone and the save fails.
SaveResult saveRecordsFile(const RecordsFile& record, const std::string& path);

// The name of the new file a save writes before renaming it over the file at path, unless
// something it may not remove takes that name.
std::string pendingSavePath(const std::string& path);

} // namespace mero
