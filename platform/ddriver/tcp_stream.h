#pragma once
// A TCP connection through QTcpSocket's blocking waitFor* calls (GPIB-LAN adapters).
#include <memory>
#include <string>

#include "platform/ddriver/stream.h"

namespace ddriver {

// Connects to host:port before the deadline; null with *error set on failure.
std::unique_ptr<Stream> OpenTcpStream(const std::string& host, int port, Deadline deadline,
                                      const std::string& logName, std::string* error);

}  // namespace ddriver
