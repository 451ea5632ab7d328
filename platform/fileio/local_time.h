#pragma once
// A moment as the operator's clock shows it, for file names and logs.
#include <chrono>
#include <string>

// `when` in the local time zone through std::strftime's `format`, followed by ".mmm" (its
// milliseconds) when `milliseconds` is set.
std::string LocalTimeText(std::chrono::system_clock::time_point when, const char* format,
                          bool milliseconds = false);
