#pragma once
// "orvanta --check-instrument --report FILE [--gpib ADDRESS | --rs232 PORT,BAUD]": the check without
// the user interface, on the connection given or the one stored in config.bin.

constexpr const char* CHECK_OPTION = "--check-instrument";
constexpr const char* CHECK_REPORT_OPTION = "--report";
constexpr const char* CHECK_GPIB_OPTION = "--gpib";
constexpr const char* CHECK_RS232_OPTION = "--rs232";
constexpr int CHECK_EXIT_USAGE = 2;  // an option without its argument, or no report named

// True when the command line asks for the check.
bool CheckRequested(int argc, char* argv[]);
// Runs it and returns the process's exit status (a CheckOutcome, or CHECK_EXIT_USAGE).
int CheckFromCommandLine(int argc, char* argv[]);
