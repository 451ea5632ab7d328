#pragma once
// The rate and framing of a serial line, as DD_init_rs232 takes them.
#include <string>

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
inline bool ValidSerialLine(const SerialLine& line) {
    return line.baud > 0 && line.parity >= 0 && line.parity <= 4 && line.dataBits >= 5 &&
           line.dataBits <= 8 && (line.stopBits == 1 || line.stopBits == 2);
}

}  // namespace ddriver
