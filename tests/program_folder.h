#pragma once
// What a fixture that starts the whole program needs around it: a scratch data folder of its own,
// entered for the test and removed after it, the in-process simulator behind every GPIB address
// and COM port, and English stored as by an earlier run so that start-up asks nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "config/config.h"
#include "platform/ddriver/settings.h"
#include "shell/shell.h"
#include "sim/instrument.h"

namespace testsupport {

class ProgramFolder {
public:
    // Enters temp/orvanta_<name> (emptied first) with the simulator on the bench.
    void enterProgramFolder(const std::string& name) {
        ddriver::UseSettingsText("[gpib]\ndefault = sim\n[rs232]\ndefault = sim\n");
        sim::ResetBench();
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() / ("orvanta_" + name);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
        config = ConfigDefaults();
        config.language = LANGUAGE_ENGLISH;
        SaveConfig();
    }
    void leaveProgramFolder() {
        ddriver::UseSettingsText(std::nullopt);
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    // The running test's name, for a folder of its own.
    static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    static int startProgram() {
        char arg0[] = "orvanta";
        char* argv[] = {arg0, nullptr};
        return StartUp(1, argv);
    }

private:
    std::filesystem::path previous_, folder_;
};

}  // namespace testsupport
