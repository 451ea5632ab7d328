#pragma once
// The program's command line: every option is one row of a table, and --help is printed from it.
// --help and --version need no display: they are answered before the user interface starts.
#include <ostream>
#include <string>

// What the command line asks of this start.
struct ProgramStart {
    const char* screenshot = nullptr;  // --screenshot FILE
    bool simulator = false;            // --simulator
    int exitStatus = -1;               // 0 or above: nothing is started, the program ends with it
};

// Reads argv[1..argc-1]. Arguments that do not start with "--" are left alone (the platform's
// own); an unknown option, or one without its argument, ends with EXIT_USAGE and a line on `err`.
// --help and --version print to `out` and end with 0.
ProgramStart ReadCommandLine(int argc, char* argv[], std::ostream& out, std::ostream& err);

// The text --help prints and the first line --version prints.
std::string CommandLineHelp();
std::string ProgramVersion();
