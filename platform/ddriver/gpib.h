#pragma once
// GPIB through the system's GPIB library, loaded at run time: linux-gpib's libgpib.so.0 on Linux,
// NI-488.2 (ni4882.dll, or a compatible vendor's gpib-32.dll) on Windows. Both offer the same ib*
// calls. A machine without one gets a clean failure at open.
#include <memory>
#include <string>
#include <vector>

#include "platform/ddriver/device.h"

namespace ddriver {

// The library names tried, in order, on this system (empty where there is no GPIB library).
std::vector<std::string> GpibLibraryNames();

// Status kNoGpibLibrary, kOpenFailed or kOk in *status; the device on success.
std::unique_ptr<Device> OpenGpibDevice(int board, int address, int timeoutMs, int* status,
                                       std::string* error);

// The time-out code (T10us = 1 ... T1000s = 17) of the longest step not above ms.
int GpibTimeoutCode(int ms);

}  // namespace ddriver
