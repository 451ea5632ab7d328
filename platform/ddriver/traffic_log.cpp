#include "platform/ddriver/traffic_log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "platform/fileio/local_time.h"

namespace fs = std::filesystem;

namespace ddriver {

namespace {

std::mutex logMutex;
std::FILE* logFile = nullptr;
std::string logPath;
std::uintmax_t logBytes = 0;  // the file's size as far as we wrote it
std::uintmax_t logLimit = kTrafficLogMaxBytes;

// The program's own files: settings and command files, config.bin and device.bin, presets.
constexpr const char* kOwnExtensions[] = {".ini", ".bin", ".pst"};

bool isOwnFile(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(kOwnExtensions), std::end(kOwnExtensions),
                       [&](const char* own) { return ext == own; });
}

void closeLog() {
    if (logFile) std::fclose(logFile);
    logFile = nullptr;
    logPath.clear();
    logBytes = 0;
}

// Opens for appending without ever blocking: a FIFO without a reader would wait in open() for
// good, and a device or a FIFO with a reader is no log either.
std::FILE* openRegular(const std::string& path, std::string* error) {
#ifndef _WIN32
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = errno == ENXIO ? "not a regular file" : std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = "not a regular file";
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = ::fdopen(fd, "ab");
    if (!f) {
        ::close(fd);
        *error = std::strerror(errno);
    }
    return f;
#else
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        *error = "not a regular file";
        return nullptr;
    }
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) *error = std::strerror(errno);
    return f;
#endif
}

// Keeps one older log beside the current one; called with the lock held.
void rotateIfFull() {
    if (logBytes < logLimit) return;
    const std::string path = logPath;
    std::fclose(logFile);
    logFile = nullptr;
    std::error_code ec;
    fs::rename(path, path + ".1", ec);
    std::string error;
    logFile = openRegular(path, &error);
    logBytes = 0;
    if (!logFile) logPath.clear();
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

bool OpenTrafficLog(const std::string& path, std::string* error) {
    std::lock_guard lock(logMutex);
    closeLog();
    if (path.empty()) return true;
    std::string problem;
    std::error_code ec;
    // A link to one of the program's files is refused as that file would be.
    const fs::path target = fs::weakly_canonical(path, ec);
    if (isOwnFile(path) || (!ec && isOwnFile(target))) {
        problem = "one of the program's own files";
    } else if (std::FILE* f = openRegular(path, &problem)) {
        logFile = f;
        logPath = path;
        logBytes = fs::file_size(path, ec);
        if (ec) logBytes = 0;
    }
    if (!logFile && error) *error = problem;
    return logFile != nullptr;
}

bool TrafficLogOpen() {
    std::lock_guard lock(logMutex);
    return logFile != nullptr;
}

std::string TrafficLogPath() {
    std::lock_guard lock(logMutex);
    return logPath;
}

void SetTrafficLogLimit(std::uintmax_t bytes) {
    std::lock_guard lock(logMutex);
    logLimit = bytes;
}

void LogTraffic(std::string_view line, Direction direction, std::string_view bytes) {
    std::lock_guard lock(logMutex);
    if (!logFile) return;
    const char* arrow = direction == Direction::Sent ? ">" : direction == Direction::Received ? "<" : "!";
    const int n =
        std::fprintf(logFile, "%s %.*s %s %s\n",
                     LocalTimeText(std::chrono::system_clock::now(), "%Y-%m-%d %H:%M:%S", true).c_str(),
                     static_cast<int>(line.size()), line.data(), arrow,
                     (direction == Direction::Event ? std::string(bytes) : Printable(bytes)).c_str());
    std::fflush(logFile);
    if (n > 0) logBytes += static_cast<std::uintmax_t>(n);
    rotateIfFull();
}

}  // namespace ddriver
