#pragma once
// The non-zero statuses of the DD_ functions. The program tells kTimeout and kLineLost (the
// instrument stopped answering) from the rest (a refusal); the values also tell a support engineer
// (and the traffic log) what went wrong.
namespace ddriver::status {

constexpr int kOk = 0;
constexpr int kBadArgument = -1;  // null pointer, empty buffer, value out of range
constexpr int kBadHandle = -2;    // not a handle of an open connection
constexpr int kNoCommand = -3;    // no command file, or the command has no set or query text
constexpr int kOpenFailed = -4;   // the port, adapter or instrument could not be opened
constexpr int kTimeout = -5;      // no (complete) answer within the time-out
constexpr int kLineLost = -6;     // the instrument or the line went away; fails until the next init
constexpr int kOverflow = -7;     // an answer that never ended; cut at the cap
constexpr int kSettings = -8;     // ddriver.ini exists but cannot be used
constexpr int kNoGpibLibrary = -9;
constexpr int kGpibError = -10;      // the GPIB library reported an error other than a time-out
constexpr int kFileError = -11;      // a command file or the log file cannot be read or written
constexpr int kLogUnusable = -12;    // the traffic log of the settings cannot be used (DD_problem only)
constexpr int kNoVisaLibrary = -13;  // no VISA library is installed, or the one named cannot be loaded
constexpr int kVisaError = -14;      // VISA reported an error other than a time-out or a lost line

}  // namespace ddriver::status
