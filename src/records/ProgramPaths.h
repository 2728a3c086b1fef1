// The two files the program keeps beside its own executable.
#pragma once

#include <string>
#include <string_view>

namespace mero {

inline constexpr std::string_view DataFileName = "MEROPAT.DAT";
inline constexpr std::string_view HelpFileName = "MEROPAT.HLP";

struct ProgramPaths {
    std::string dataFilePath;
    std::string helpFilePath;
};

// The directory of the executable is its path up to and including the last '/'; with no
// '/' it is empty and the files are looked for in the working directory. Paths are never
// cut: a path cut to a length limit would name another file.
ProgramPaths programPathsFrom(std::string_view executablePath);

// The running program's own path from /proc/self/exe; empty when it cannot be read.
std::string readExecutablePath();

} // namespace mero
