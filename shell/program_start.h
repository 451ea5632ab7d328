#pragma once
// The whole program started from a tool, a benchmark or a test as an operator's earlier run left
// it: in a data folder of its own, English stored so that start-up asks nothing, and every GPIB
// address and COM port served by the simulator's in-process bench. The screens' platform (e.g.
// offscreen) is the caller's to choose.
#include <filesystem>
#include <string>

// Empties and enters the scratch data folder temp/orvanta_<name>, stores English in its config.bin
// and hands every address and port to the simulator. Returns the folder it was called in.
std::filesystem::path EnterScratchFolder(const std::string& name);
// Goes back to `previous`, removes the scratch folder and lets the driver read its settings files
// again.
void LeaveScratchFolder(const std::filesystem::path& previous, const std::string& name);
// Starts the program in the current folder as `orvanta` without arguments: 1 when it started.
int StartProgram();
