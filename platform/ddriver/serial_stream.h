#pragma once
// RS-232 through QSerialPort, driven with its blocking waitFor* calls.
#include <memory>
#include <string>

#include "platform/ddriver/stream.h"

namespace ddriver {

struct SerialLine {
    std::string device;  // system name or path, e.g. /dev/ttyS0, COM3
    int baud = 9600;
    int parity = 0;  // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int dataBits = 8;
    int stopBits = 1;
    bool hardwareHandshake = false;
    bool xonXoff = false;
};

// True when the rate and framing are ones a serial port can take.
bool ValidSerialLine(const SerialLine& line);

// Opens the port; null with *error set when it cannot be opened or configured.
std::unique_ptr<Stream> OpenSerialStream(const SerialLine& line, const std::string& logName,
                                         std::string* error);

}  // namespace ddriver
