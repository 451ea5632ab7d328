#pragma once
// The instrument driver library. Every call returns 0 on success and a non-zero status otherwise.
// A command is a number; the library turns it into the connected model's text by the command file
// loaded with DD_driver_file.
#include <cstddef>

// Opens the instrument at a GPIB address; the handle is written to *handle (-1 on failure).
int DD_init_gpib(int address, int* handle);
// Opens the instrument on COM port `port` (1-based). The arguments after the baud rate are the
// serial line settings the program always passes: 1.0 (time-out in seconds), parity 0, 8 data bits,
// 1 stop bit, no handshake (0, 0, 0).
int DD_init_rs232(int port, int baud, double timeoutSeconds, int parity, int dataBits, int stopBits,
                  int ctsMode, int xMode, int eolMode, int* handle);
// Selects the command file (e.g. "DD_F6100.ini"), looked up beside the program.
int DD_driver_file(const char* fileName);
// Sends command `command` with its argument text (may be null or empty).
int DD_set(int handle, int command, const char* argument = nullptr);
// Sends a complete command text under command number `command`.
int DD_set2(int handle, int command, const char* text);
// Queries command `command`; the answer is written to buffer as zero-terminated text, cut to size.
int DD_get(int handle, int command, char* buffer, std::size_t size);
// Sends a complete query text under command number `command` and reads the answer as DD_get does.
int DD_get2(int handle, int command, const char* query, char* buffer, std::size_t size);
// Time-out for later exchanges, in tenths of a second (10 is 1 s, 300 is 30 s).
int DD_timeout(int tenths);
// Closes the connection; closing a closed or unknown handle is harmless.
int DD_close(int handle);
// Logs every exchange (time, direction, bytes) to the file at path; null or "" turns the log off.
int DD_log(const char* path);
// Writes a line of the program's own (what it made of the traffic) to the traffic log, if one is open.
int DD_note(const char* text);
// The command numbers of the loaded command file, in order: the first one above `after` (-1 for
// the first of all), or -1 when there is none.
int DD_next_command(int after);
// The texts the loaded command file gives command `command`, as written (the set without its
// argument); either buffer may be null. An absent form gives an empty text; kNoCommand when the file
// has no such command or none is loaded.
int DD_command_text(int command, char* set, std::size_t setSize, char* query, std::size_t querySize);
// The path the loaded command file was read from and the SHA-256 of its bytes (64 hex digits);
// either buffer may be null. kNoCommand when none is loaded.
int DD_driver_file_info(char* path, std::size_t pathSize, char* sha256, std::size_t sha256Size);
// Takes the oldest problem the operator should hear of: a settings file (kSettings), a command file
// (kFileError) or a traffic log (kLogUnusable) that cannot be used. Returns its status, 0 when there
// is none, and writes what it is (the file, the line, what is wrong) to buffer. Each DD_init_*
// starts with none.
int DD_problem(char* buffer, std::size_t size);
