#include "platform/ddriver/stream.h"

#include <algorithm>

#include "platform/ddriver/traffic_log.h"

namespace ddriver {

int RemainingMs(Deadline deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 24LL * 3600 * 1000));
}

Io ReadAnswer(Stream& stream, std::string* pending, std::string_view terminator, std::size_t cap,
              Deadline deadline, std::string* answer, bool* overflow) {
    *overflow = false;
    std::size_t searchFrom = 0;
    for (;;) {
        const std::size_t at = pending->find(terminator, searchFrom);
        if (at != std::string::npos) {
            answer->assign(*pending, 0, at);
            pending->erase(0, at + terminator.size());
            return Io::Ok;
        }
        if (pending->size() >= cap) {
            // An instrument that never stops talking must not hold the call or eat the memory.
            *overflow = true;
            answer->assign(*pending, 0, cap);
            pending->clear();
            return Io::Ok;
        }
        searchFrom = pending->size() >= terminator.size() ? pending->size() - terminator.size() + 1 : 0;
        const std::size_t before = pending->size();
        const Io io = stream.readSome(pending, deadline);
        if (io != Io::Ok) return io;
        LogTraffic(stream.name(), Direction::Received, std::string_view(*pending).substr(before));
    }
}

Io DrainUntilQuiet(Stream& stream, int quietMs, Deadline deadline) {
    for (;;) {
        // A line that keeps talking is never quiet; the deadline ends it.
        if (Clock::now() >= deadline) return Io::Timeout;
        const Deadline window = std::min(deadline, Clock::now() + std::chrono::milliseconds(quietMs));
        std::string dropped;
        const Io io = stream.readSome(&dropped, window);
        if (io == Io::Gone) return io;
        if (io == Io::Timeout) return Clock::now() >= deadline && window == deadline ? Io::Timeout : Io::Ok;
        LogTraffic(stream.name(), Direction::Received, dropped);
    }
}

}  // namespace ddriver
