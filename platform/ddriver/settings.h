#pragma once
// The driver's own settings (ddriver.ini): which transport serves each GPIB address and each COM
// port, and an optional traffic log. The format is described in README.md.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ddriver {

inline constexpr const char* kSettingsFileName = "ddriver.ini";

struct Route {
    enum class Kind { Gpib, PrologixSerial, PrologixTcp, Serial, Sim, Visa };
    Kind kind = Kind::Serial;
    std::string target;  // device path, host[:port], VISA resource or simulated model; may be empty
    int board = 0;       // GPIB library board index
};

struct Settings {
    std::map<int, Route> gpib;
    std::map<int, Route> rs232;
    std::optional<Route> gpibDefault;
    std::optional<Route> rs232Default;
    std::string log;          // traffic log path; empty for none
    std::string visaLibrary;  // the VISA library's file name or path; empty for the system's usual one

    // False with "line N: what is wrong" in *error when the text is not a valid settings file.
    bool parse(std::string_view text, std::string* error);

    // Without a line for it, an address is served by the GPIB library's board 0 and COM n by the
    // system's n-th serial port. A default names a kind of transport, never one device or resource
    // for every number.
    Route gpibRoute(int address) const;
    Route rs232Route(int port) const;
};

// The system device of COM port n: /dev/ttyS(n-1) on Linux, COMn on Windows.
std::string DefaultSerialDevice(int port);

// Reads ddriver.ini from the working directory, else from beside the program; the defaults when
// there is none. False when a file exists but cannot be used, with the file, the line and what is
// wrong in *error.
bool LoadSettings(Settings* settings, std::string* error);

// Makes LoadSettings use this text instead of any file (for tests and tools that set up their own
// bench); std::nullopt goes back to the files.
void UseSettingsText(std::optional<std::string> text);

}  // namespace ddriver
