#include "platform/ddriver/program_dir.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace ddriver {

namespace {
std::optional<std::string>& programDirOverride() {
    static std::optional<std::string> dir;
    return dir;
}
}  // namespace

void UseProgramDir(std::optional<std::string> dir) {
    programDirOverride() = std::move(dir);
}

std::string ProgramDir() {
    if (programDirOverride()) return *programDirOverride();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
#ifdef __linux__
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path().string();
#endif
    return fs::current_path().string();
}

std::string FindProgramFile(const std::string& name, bool workingDirFirst) {
    if (name.empty()) return {};
    std::error_code ec;
    const fs::path given(name);
    if (given.is_absolute()) return fs::is_regular_file(given, ec) ? name : std::string{};
    const fs::path beside = fs::path(ProgramDir()) / given;
    const fs::path here = fs::current_path(ec) / given;
    const fs::path order[2] = {workingDirFirst ? here : beside, workingDirFirst ? beside : here};
    for (const fs::path& p : order) {
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

}  // namespace ddriver
