// The data folder around a start: a second start on a folder in use stays out, and --simulator
// gives a new folder the simulator's driver settings.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/data_folder_lock.h"
#include "platform/desktop/desktop.h"
#include "resources/orvanta_uir.h"
#include "shell_fixture.h"

namespace fs = std::filesystem;

namespace {

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// OrvantaMain with these arguments after the program's name.
int RunProgram(std::vector<std::string> args) {
    args.insert(args.begin(), "orvanta");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return OrvantaMain(static_cast<int>(args.size()), argv.data());
}

TEST_F(ShellFolder, ASecondStartOnAFolderInUseSaysSoCallsTheRunningOneForwardAndTouchesNothing) {
    StoreLanguage(LANGUAGE_CZECH);
    const std::string configBefore = FileText("config.bin");
    DataFolderLock running(dir().string());
    ASSERT_TRUE(running.held());
    int calledForward = 0;
    running.onRefusedStart([&] { ++calledForward; });

    UiTest_QueueCommit(MESSAGE, MESSAGE_CMD_OK);
    // Were it to start after all, the picture would make it quit at once instead of waiting.
    EXPECT_EQ(RunProgram({SCREENSHOT_OPTION, (dir() / "main.png").string()}), EXIT_ALREADY_RUNNING);
    EXPECT_FALSE(fs::exists(dir() / "main.png"));
    EXPECT_EQ(UiTest_QueuedSteps(), 0);          // the operator was told, and answered
    EXPECT_EQ(config.language, LANGUAGE_CZECH);  // in the language of the running program
    for (int round = 0; round < 500 && calledForward == 0; ++round) {
        ProcessSystemEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(calledForward, 1);
    EXPECT_FALSE(fs::exists("device.bin"));
    EXPECT_EQ(FileText("config.bin"), configBefore);
    EXPECT_TRUE(running.held());
}

TEST_F(ShellFolder, AStartHoldsItsFolderOnlyWhileItRuns) {
    StoreLanguage(LANGUAGE_ENGLISH);
    EXPECT_EQ(RunProgram({SCREENSHOT_OPTION, (dir() / "main.png").string()}), 0);
    DataFolderLock next(dir().string());
    EXPECT_TRUE(next.held());
}

// --simulator in a folder without driver settings, with the same ones, and with the operator's own.
struct SimulatorCase {
    const char* name;
    const char* settings;  // ddriver.ini before the start; nullptr: none, "=": the simulator's
    bool told;             // the operator is told that the settings were left alone
};
const SimulatorCase kSimulatorCases[] = {
    {"new folder", nullptr, false},
    {"started with --simulator before", "=", false},
    {"the operator's own", "[gpib]\ndefault = linux-gpib\n", true},
};

TEST_F(ShellFolder, SimulatorOptionGivesANewFolderTheSimulatorAndKeepsTheOperatorsSettings) {
    const std::string simulator = FileText(fs::path(GetProjectDir()) / "ddriver-sim.ini");
    ASSERT_NE(simulator, "");
    for (const SimulatorCase& c : kSimulatorCases) {
        SCOPED_TRACE(c.name);
        UiTest_Reset();
        StoreLanguage(LANGUAGE_ENGLISH);
        fs::remove("ddriver.ini");
        const std::string before = c.settings == nullptr ? "" : c.settings[0] == '=' ? simulator : c.settings;
        if (c.settings != nullptr) std::ofstream("ddriver.ini", std::ios::binary) << before;
        if (c.told) UiTest_QueueCommit(MESSAGE, MESSAGE_CMD_OK);
        EXPECT_EQ(RunProgram({"--simulator", SCREENSHOT_OPTION, (dir() / "main.png").string()}), 0);
        EXPECT_EQ(UiTest_QueuedSteps(), 0);
        EXPECT_EQ(FileText("ddriver.ini"), c.settings == nullptr ? simulator : before);
    }
}

}  // namespace
