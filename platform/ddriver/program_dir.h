#pragma once
// Where the program's own files sit: the folder of the running executable, found also when no
// QCoreApplication exists (tests of other subsystems call the driver without one).
#include <string>

namespace ddriver {

std::string ProgramDir();
// Looks a file name up beside the program, then in the working directory; an absolute path is
// taken as it is. Empty when the file is in neither place.
std::string FindProgramFile(const std::string& name, bool workingDirFirst = false);

}  // namespace ddriver
