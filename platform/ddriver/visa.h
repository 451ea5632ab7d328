#pragma once
// Instruments through a vendor's VISA library (NI-VISA, Keysight IO Libraries, R&S VISA...),
// loaded at run time: the program starts without one, and an open then fails cleanly. A VISA
// resource names the instrument and the bus at once: GPIB0::4::INSTR, ASRL1::INSTR,
// TCPIP0::host::INSTR, USB0::0x0957::0x1234::SERIAL::INSTR.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ddriver/device.h"

namespace ddriver {

// The serial framing of an ASRL resource (the other buses have none).
struct VisaSerial {
    int baud = 9600;
    int parity = 0;  // 0 none, 1 odd, 2 even, 3 mark, 4 space (VISA's own numbering)
    int dataBits = 8;
    int stopBits = 1;
    bool hardwareHandshake = false;
    bool xonXoff = false;
};

// The library names tried, in order, when the settings name none.
std::vector<std::string> DefaultVisaLibraryNames();

// The resource of a GPIB address or a COM port when the settings give no resource.
std::string DefaultVisaResource(int number, bool gpib);

// Opens the resource through `libraryName` (a file name or path; empty for the system's usual
// names). Status kNoVisaLibrary, kOpenFailed or kOk in *status; the device on success.
std::unique_ptr<Device> OpenVisaDevice(const std::string& libraryName, const std::string& resource,
                                       const std::optional<VisaSerial>& serial, int timeoutMs, int* status,
                                       std::string* error);

}  // namespace ddriver
