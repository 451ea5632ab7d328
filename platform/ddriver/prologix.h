#pragma once
// GPIB through a Prologix-style adapter (GPIB-USB on a serial port, GPIB-LAN on TCP port 1234).
#include <memory>
#include <string>
#include <string_view>

#include "platform/ddriver/device.h"
#include "platform/ddriver/settings.h"

namespace ddriver {

// The adapter's escaping of data: ESC before CR, LF, ESC and '+', so that only our own final LF
// ends the line and no data byte reads as an adapter command.
std::string PrologixEscape(std::string_view data);

// Opens (or shares, when another handle already uses it) the adapter named by the route and
// returns the device at `address` behind it. Null with *error when the adapter does not answer.
std::unique_ptr<Device> OpenPrologixDevice(const Route& route, int address, Deadline deadline,
                                           std::string* error);

}  // namespace ddriver
