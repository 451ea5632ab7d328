#include "platform/fileio/set_aside.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/fileio/local_time.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxSuffix = 100;  // more unreadable copies within one second are not worth a name

}  // namespace

std::optional<SetAsideFile> SetAsideUnreadable(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
    SetAsideFile aside;
    aside.found = fs::file_size(path, ec);
    if (ec) aside.found = 0;
    const std::string base =
        path + ".unreadable-" + LocalTimeText(std::chrono::system_clock::now(), "%Y%m%d-%H%M%S");
    for (int n = 1; n <= kMaxSuffix; ++n) {
        const std::string name = n == 1 ? base : base + "-" + std::to_string(n);
        if (fs::exists(name, ec)) continue;
        fs::rename(path, name, ec);
        // A folder that refuses the rename may still take a copy; the original is then
        // overwritten at exit, but the operator's bytes survive.
        if (ec) fs::copy_file(path, name, ec);
        if (!ec) aside.copy = name;
        break;
    }
    return aside;
}

std::string DescribeSetAside(const std::string& path, const SetAsideFile& aside, std::uintmax_t expected) {
    return path + ", " + std::to_string(aside.found) + " / " + std::to_string(expected) + ", " +
           (aside.copy.empty() ? std::string("-") : aside.copy);
}
