// Serial ports and TCP sockets in a build without Qt (the cross-built core whose tests run under
// Wine): opening one fails with a message that says why, and every other transport works.
#include "platform/ddriver/serial_stream.h"
#include "platform/ddriver/tcp_stream.h"

namespace ddriver {

std::unique_ptr<Stream> OpenSerialStream(const SerialLine&, const std::string&, std::string* error) {
    *error = "serial ports need the build with Qt; this one has none";
    return nullptr;
}

std::unique_ptr<Stream> OpenTcpStream(const std::string&, int, Deadline, const std::string&,
                                      std::string* error) {
    *error = "TCP connections need the build with Qt; this one has none";
    return nullptr;
}

}  // namespace ddriver
