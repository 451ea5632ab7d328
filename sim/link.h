#pragma once
// An in-process connection to one simulated calibrator: the bytes a controller writes and the bytes
// the instrument answers, exactly as a line or a GPIB bus would carry them. The driver's built-in
// transport and the simulator's pty and TCP endpoints all talk to an instrument through a Link.
#include <chrono>
#include <memory>
#include <string>

namespace sim {

class Instrument;  // the simulated calibrator: state, fitted units, faults, command log

class Link {
public:
    explicit Link(std::shared_ptr<Instrument> instrument);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    using Clock = std::chrono::steady_clock;

    // Bytes from the controller. Returns false once the instrument has gone away.
    bool write(const char* data, std::size_t size);
    // The same, for bytes a paced line delivered at `arrived`: answers are due from then on, not
    // from whenever the caller's thread got round to handing them over.
    bool write(const char* data, std::size_t size, Clock::time_point arrived);
    // Bytes from the instrument: waits up to timeoutMs for the first ones and returns what is there
    // (an empty string on time-out or after a disconnect).
    std::string read(int timeoutMs);
    // The same, with *due the time the first of them became ready to go out.
    std::string read(int timeoutMs, Clock::time_point* due);
    // True once the instrument has gone away (a disconnect fault); stays true.
    bool disconnected() const;
    // Ends a GPIB message: some models only answer after the controller asserts EOI / addresses to
    // talk. Over a serial line the terminator does it and this is a no-op.
    void endOfMessage();
    // A GPIB device clear: the instrument drops its unfinished input and its output queue, answers
    // still being prepared included.
    void clear();

    Instrument& instrument();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace sim
