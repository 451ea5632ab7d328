#include "platform/fileio/local_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

void SetZone(const char* zone) {
#ifdef _WIN32
    _putenv_s("TZ", zone);
    _tzset();
#else
    setenv("TZ", zone, 1);
    tzset();
#endif
}

TEST(LocalTime, ShowsTheMomentInTheLocalZoneWithItsMilliseconds) {
    const std::chrono::system_clock::time_point when{std::chrono::milliseconds(1'000'000'000'007)};
    struct Case {
        const char* zone;
        const char* format;
        bool milliseconds;
        const char* text;
    } cases[] = {
        {"UTC0", "%Y-%m-%d %H:%M:%S", true, "2001-09-09 01:46:40.007"},
        {"UTC0", "%Y%m%d-%H%M%S", false, "20010909-014640"},
        {"XST-9", "%Y-%m-%d %H:%M:%S", true, "2001-09-09 10:46:40.007"},
        {"XST5", "%Y%m%d-%H%M%S", false, "20010908-204640"},
    };
    for (const Case& c : cases) {
        SetZone(c.zone);
        EXPECT_EQ(LocalTimeText(when, c.format, c.milliseconds), c.text) << c.zone << " " << c.format;
    }
    SetZone("UTC0");
}

}  // namespace
