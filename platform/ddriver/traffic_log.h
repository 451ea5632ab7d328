#pragma once
// The traffic log: one line per chunk of bytes that crossed a line, with the time, the line's name,
// the direction and the bytes (non-printable ones as \xHH, \n and \r spelled out).
#include <cstdint>
#include <string>
#include <string_view>

namespace ddriver {

enum class Direction { Sent, Received, Event };

// Past this size the log is renamed to "<path>.1" (replacing an older one) and begun anew, so a
// forgotten log never fills the disk.
inline constexpr std::uintmax_t kTrafficLogMaxBytes = 8u << 20;

// Opens (appending) the log at path; an empty path closes it. Only a regular file (or a new one)
// is taken, opened without waiting (a named pipe without a reader must not hang the program), and
// never one of the program's own files (*.ini, *.bin, *.pst). False, with the reason in *error,
// when the file cannot be used; the log is closed then.
bool OpenTrafficLog(const std::string& path, std::string* error = nullptr);
bool TrafficLogOpen();
// The path of the open log; empty while none is open.
std::string TrafficLogPath();
// Tests make the rotation size small.
void SetTrafficLogLimit(std::uintmax_t bytes);
void LogTraffic(std::string_view line, Direction direction, std::string_view bytes);

// The printable form used in the log, also handy in test messages.
std::string Printable(std::string_view bytes);

}  // namespace ddriver
