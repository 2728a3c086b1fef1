// Where the records file lives: beside the program, as it always did, when that folder can
// be written (a portable copy keeps its records with it); otherwise in the user's data
// folder, $XDG_DATA_HOME/merovantile (~/.local/share/merovantile by default).
#pragma once

#include <string>

namespace mero {

struct RecordsPlace {
    std::string filePath;    // read at start and written at exit
    std::string earlierPath; // read instead while filePath holds nothing: the file the records
                             // were kept in beside the program before; empty when none
    bool makeFolder = false; // the file's folder is made, with its parents, at the first save
};

// Whether this build may keep the records beside the program (the MERO_RECORDS_BESIDE_PROGRAM
// build option; off for a build whose folder is thrown away, such as ./play's).
bool recordsBesideProgramAllowed();

// $XDG_DATA_HOME/merovantile/MEROPAT.DAT, or $HOME/.local/share/merovantile/MEROPAT.DAT when
// XDG_DATA_HOME is unset, empty or not absolute. Empty when there is no home either.
std::string userRecordsPath(const char* xdgDataHome, const char* home);

// besidePath is MEROPAT.DAT in the program's folder; besideWritable says whether that folder,
// or the file already there, can be written.
RecordsPlace chooseRecordsPlace(const std::string& besidePath, bool besideAllowed,
                                bool besideWritable, const std::string& userPath);

// The same, with the build's choice, the file system and the environment asked.
RecordsPlace findRecordsPlace(const std::string& besidePath);

} // namespace mero
