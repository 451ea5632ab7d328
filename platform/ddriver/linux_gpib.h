#pragma once
// GPIB through linux-gpib's libgpib.so.0, loaded at run time: a machine without it (or any other
// system) gets a clean failure at open.
#include <memory>
#include <string>

#include "platform/ddriver/device.h"

namespace ddriver {

// Status kNoGpibLibrary, kOpenFailed or kOk in *status; the device on success.
std::unique_ptr<Device> OpenLinuxGpibDevice(int board, int address, int timeoutMs, int* status,
                                            std::string* error);

// The linux-gpib time-out code (T10us = 1 ... T1000s = 17) of the longest step not above ms.
int GpibTimeoutCode(int ms);

}  // namespace ddriver
