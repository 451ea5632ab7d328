#pragma once
// RS-232 through QSerialPort, driven with its blocking waitFor* calls.
#include <memory>
#include <string>

#include "platform/ddriver/serial_line.h"
#include "platform/ddriver/stream.h"

namespace ddriver {

// Opens the port; null with *error set when it cannot be opened or configured.
std::unique_ptr<Stream> OpenSerialStream(const SerialLine& line, const std::string& logName,
                                         std::string* error);

}  // namespace ddriver
