// Starting the program in a scratch data folder, for the screenshot tool, benchmarks and tests.
#include "shell/program_start.h"

#include <optional>

#include "config/config.h"
#include "platform/ddriver/settings.h"
#include "shell/shell.h"

namespace fs = std::filesystem;

namespace {
fs::path scratchFolder(const std::string& name) {
    return fs::temp_directory_path() / ("orvanta_" + name);
}
}  // namespace

fs::path EnterScratchFolder(const std::string& name) {
    ddriver::UseSettingsText("[gpib]\ndefault = sim\n[rs232]\ndefault = sim\n");
    fs::path previous = fs::current_path();
    const fs::path folder = scratchFolder(name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::current_path(folder);
    config = ConfigDefaults();
    config.language = LANGUAGE_ENGLISH;
    SaveConfig();
    return previous;
}

void LeaveScratchFolder(const fs::path& previous, const std::string& name) {
    ddriver::UseSettingsText(std::nullopt);
    fs::current_path(previous);
    fs::remove_all(scratchFolder(name));
}

int StartProgram() {
    char arg0[] = "orvanta";
    char* argv[] = {arg0, nullptr};
    return StartUp(1, argv);
}
