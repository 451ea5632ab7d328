#pragma once
// A simulated instrument behind a Prologix-style GPIB-LAN adapter: a TCP server on 127.0.0.1 that
// takes the adapter's ++ commands and passes data lines (unescaped) to the instrument. One client
// at a time, as the real adapter. A disconnect fault drops the client's connection.
#include <memory>
#include <string>

#include "sim/endpoints/endpoint.h"

namespace sim {

class Instrument;

class PrologixEndpoint {
public:
    // port 0 takes any free port. Null with *error when the port cannot be had.
    static std::unique_ptr<PrologixEndpoint> Start(std::shared_ptr<Instrument> instrument, int port,
                                                   const EndpointOptions& options, std::string* error);
    virtual ~PrologixEndpoint() = default;

    virtual int port() const = 0;
};

}  // namespace sim
