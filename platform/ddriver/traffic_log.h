#pragma once
// The traffic log: one line per chunk of bytes that crossed a line, with the time, the line's name,
// the direction and the bytes (non-printable ones as \xHH, \n and \r spelled out).
#include <string>
#include <string_view>

namespace ddriver {

enum class Direction { Sent, Received, Event };

// Opens (appending) the log at path; an empty path closes it. False when the file cannot be opened.
bool OpenTrafficLog(const std::string& path);
bool TrafficLogOpen();
void LogTraffic(std::string_view line, Direction direction, std::string_view bytes);

// The printable form used in the log, also handy in test messages.
std::string Printable(std::string_view bytes);

}  // namespace ddriver
