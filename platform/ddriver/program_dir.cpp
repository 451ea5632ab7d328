#include "platform/ddriver/program_dir.h"

#include <filesystem>
#include <system_error>

#ifdef ORVANTA_DDRIVER_QT
#include <QCoreApplication>
#endif
#ifdef _WIN32
#include <windows.h>
#endif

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
#ifdef ORVANTA_DDRIVER_QT
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
#endif
#ifdef _WIN32
    std::wstring exe(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
        if (n == 0) break;
        if (n < exe.size()) {
            exe.resize(n);
            return fs::path(exe).parent_path().string();
        }
        exe.resize(exe.size() * 2);  // a path longer than MAX_PATH
    }
#endif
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
