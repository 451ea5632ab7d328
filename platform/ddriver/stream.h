#pragma once
// A byte stream to an instrument or an adapter (serial port, TCP socket, simulator link), used
// with blocking calls under a deadline: the program has no event loop running while it talks.
#include <chrono>
#include <string>
#include <string_view>

namespace ddriver {

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;

// Milliseconds left until the deadline, 0 when it has passed.
int RemainingMs(Deadline deadline);

enum class Io { Ok, Timeout, Gone };

class Stream {
public:
    virtual ~Stream() = default;
    // Writes all bytes out of our buffers before the deadline.
    virtual Io write(std::string_view bytes, Deadline deadline) = 0;
    // Waits until some bytes are there, appends them to *out (Ok), or reports the deadline passed
    // (Timeout) or the far end vanished (Gone).
    virtual Io readSome(std::string* out, Deadline deadline) = 0;
    // Drops what has arrived and was not read, without waiting.
    virtual void discardInput() = 0;
    // The name of the line in the traffic log.
    virtual std::string name() const = 0;
};

// Reads until `terminator` has arrived, under one deadline. *pending holds bytes already read
// (left over from the previous read) and keeps what follows the terminator. The answer (without
// the terminator) goes to *answer. An answer reaching `cap` bytes without its terminator ends the
// read with Io::Ok and *overflow set.
Io ReadAnswer(Stream& stream, std::string* pending, std::string_view terminator, std::size_t cap,
              Deadline deadline, std::string* answer, bool* overflow);

// Reads and drops bytes until the line has been quiet for `quietMs`, or the deadline passes.
// Returns Gone when the far end vanished, Timeout when the line never went quiet.
Io DrainUntilQuiet(Stream& stream, int quietMs, Deadline deadline);

}  // namespace ddriver
