#include "sim/endpoints/endpoint.h"

#include <algorithm>
#include <thread>

#include "platform/fileio/local_time.h"

namespace sim {

EndpointLog::EndpointLog(const std::string& path) : path_(path) {
    if (!path.empty()) file_ = std::fopen(path.c_str(), "ab");
}

EndpointLog::~EndpointLog() {
    if (file_) std::fclose(file_);
}

void EndpointLog::write(char direction, std::string_view bytes) {
    if (!file_) return;
    std::string text;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (direction == '!' || (c >= 0x20 && c < 0x7F && c != '\\')) {
            text += ch;
        } else if (c == '\n') {
            text += "\\n";
        } else if (c == '\r') {
            text += "\\r";
        } else if (c == '\\') {
            text += "\\\\";
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        }
    }
    const std::string stamp = LocalTimeText(std::chrono::system_clock::now(), "%Y-%m-%d %H:%M:%S", true);
    std::lock_guard lock(mutex_);
    std::fprintf(file_, "%s %c %s\n", stamp.c_str(), direction, text.c_str());
    std::fflush(file_);
}

LinePacer::LinePacer(int baud) {
    if (baud > 0) {
        byteTime_ = std::chrono::nanoseconds(10'000'000'000LL / baud);
        chunk_ = std::max<std::size_t>(1, static_cast<std::size_t>(baud / 10 / 1000));
    }
}

void LinePacer::waitUntil(std::chrono::steady_clock::time_point t) {
    constexpr std::chrono::microseconds kYieldBefore{100};  // longer than a usual oversleep
    std::this_thread::sleep_until(t - kYieldBefore);
    while (std::chrono::steady_clock::now() < t) std::this_thread::yield();
}

std::chrono::steady_clock::time_point LinePacer::finish(std::size_t n) {
    return finish(n, std::chrono::steady_clock::now());
}

std::chrono::steady_clock::time_point LinePacer::finish(std::size_t n,
                                                        std::chrono::steady_clock::time_point ready) {
    free_ = std::max(free_, ready) + byteTime_ * static_cast<long long>(n);
    return free_;
}

}  // namespace sim
