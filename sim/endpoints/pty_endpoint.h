#pragma once
// A simulated instrument on a pseudo-terminal: the program opens `path` as a serial port. Raw mode,
// optionally paced like a real line. When the instrument goes away (a disconnect fault) the
// terminal is closed under the program's feet and `path` removed, as a pulled USB adapter would.
#include <memory>
#include <string>

#include "sim/endpoints/endpoint.h"

namespace sim {

class Instrument;

class PtyEndpoint {
public:
    // Null with *error when no pseudo-terminal can be made (or on a system without them), or when
    // path exists and is not a link this endpoint may replace.
    static std::unique_ptr<PtyEndpoint> Start(std::shared_ptr<Instrument> instrument, const std::string& path,
                                              const EndpointOptions& options, std::string* error);
    virtual ~PtyEndpoint() = default;

    // The terminal device behind the link.
    virtual std::string device() const = 0;
    // True once the instrument went away and the terminal was closed.
    virtual bool finished() const = 0;
};

}  // namespace sim
