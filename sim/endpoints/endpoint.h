#pragma once
// What the simulator's endpoints share: options, and the traffic log of orvanta-sim --log.
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace sim {

struct EndpointOptions {
    int baud = 0;          // pace the line like a real one at this rate (10 bit times per byte); 0: no pacing
    int gpibAddress = -1;  // Prologix: the address the instrument answers at; -1: every address
    std::string logPath;   // traffic log; empty for none
};

// Time, direction and bytes of everything that crosses the endpoint, one line per chunk.
class EndpointLog {
public:
    explicit EndpointLog(const std::string& path);
    ~EndpointLog();
    EndpointLog(const EndpointLog&) = delete;
    EndpointLog& operator=(const EndpointLog&) = delete;

    bool ok() const { return path_.empty() || file_ != nullptr; }
    // direction: '<' from the controller, '>' to the controller, '!' an event.
    void write(char direction, std::string_view bytes);

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    std::mutex mutex_;
};

// Spaces bytes out as a serial line at a given rate would: each byte takes 10 bit times, and the
// line carries one byte at a time.
class LinePacer {
public:
    explicit LinePacer(int baud);
    bool active() const { return byteTime_.count() > 0; }
    // When the last of n bytes put on the line now would have arrived.
    std::chrono::steady_clock::time_point finish(std::size_t n);
    // The same for bytes ready to go out since `ready`: a sender that wakes late does not lose the
    // line time it slept through, and the chunks of one answer follow each other back to back.
    std::chrono::steady_clock::time_point finish(std::size_t n, std::chrono::steady_clock::time_point ready);
    // Bytes that fit in about a millisecond of line time (at least one).
    std::size_t chunk() const { return chunk_; }
    // Waits until t. A plain sleep wakes tens of microseconds late, which on short answers adds up
    // to a slower line than the one simulated: the last stretch is spent yielding instead.
    static void waitUntil(std::chrono::steady_clock::time_point t);

private:
    std::chrono::nanoseconds byteTime_{0};
    std::chrono::steady_clock::time_point free_{};
    std::size_t chunk_ = 4096;
};

}  // namespace sim
