#pragma once
// Where the program's own files sit: the folder of the running executable, found also when no
// QCoreApplication exists (tests of other subsystems call the driver without one).
#include <optional>
#include <string>

namespace ddriver {

std::string ProgramDir();
// Makes ProgramDir answer this folder (tests that need a command file damaged or missing);
// std::nullopt goes back to the running executable's folder.
void UseProgramDir(std::optional<std::string> dir);
// Looks a file name up beside the program, then in the working directory; an absolute path is
// taken as it is. Empty when the file is in neither place.
std::string FindProgramFile(const std::string& name, bool workingDirFirst = false);

}  // namespace ddriver
