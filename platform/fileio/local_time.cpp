#include "platform/fileio/local_time.h"

#include <cstdio>
#include <ctime>

std::string LocalTimeText(std::chrono::system_clock::time_point when, const char* format, bool milliseconds) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &secs);
#else
    localtime_r(&secs, &local);
#endif
    char text[64];
    const std::size_t n = std::strftime(text, sizeof text, format, &local);
    text[n] = '\0';  // a text too long for the buffer leaves it undefined
    if (milliseconds) {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count() % 1000;
        std::snprintf(text + n, sizeof text - n, ".%03d", static_cast<int>(ms));
    }
    return text;
}
