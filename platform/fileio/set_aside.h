#pragma once
// An operator's file that could not be read is kept, not overwritten: it is moved out of the way
// under a name that says so, and the program starts from its defaults.
#include <cstdint>
#include <optional>
#include <string>

struct SetAsideFile {
    std::uintmax_t found = 0;  // its size in bytes
    std::string copy;          // where it is now; empty when it could be neither moved nor copied
};

// Moves the regular file at path to "<path>.unreadable-YYYYMMDD-HHMMSS" (with "-2", "-3", ...
// when that name is taken). std::nullopt when there is no regular file at path.
std::optional<SetAsideFile> SetAsideUnreadable(const std::string& path);

// "device.bin, 10959 / 10960, device.bin.unreadable-20261216-201500": the file, the size found and
// the size expected in bytes, and where the copy is.
std::string DescribeSetAside(const std::string& path, const SetAsideFile& aside, std::uintmax_t expected);
