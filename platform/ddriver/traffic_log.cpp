#include "platform/ddriver/traffic_log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace ddriver {

namespace {

std::mutex logMutex;
std::FILE* logFile = nullptr;

std::string timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t secs = std::chrono::system_clock::to_time_t(now);
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &secs);
#else
    localtime_r(&secs, &local);
#endif
    char text[40];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms));
    return text;
}

}  // namespace

std::string Printable(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

bool OpenTrafficLog(const std::string& path) {
    std::lock_guard lock(logMutex);
    if (logFile) {
        std::fclose(logFile);
        logFile = nullptr;
    }
    if (path.empty()) return true;
    logFile = std::fopen(path.c_str(), "ab");
    return logFile != nullptr;
}

bool TrafficLogOpen() {
    std::lock_guard lock(logMutex);
    return logFile != nullptr;
}

void LogTraffic(std::string_view line, Direction direction, std::string_view bytes) {
    std::lock_guard lock(logMutex);
    if (!logFile) return;
    const char* arrow = direction == Direction::Sent ? ">" : direction == Direction::Received ? "<" : "!";
    std::fprintf(logFile, "%s %.*s %s %s\n", timestamp().c_str(), static_cast<int>(line.size()), line.data(),
                 arrow, (direction == Direction::Event ? std::string(bytes) : Printable(bytes)).c_str());
    std::fflush(logFile);
}

}  // namespace ddriver
