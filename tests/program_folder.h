#pragma once
// What a fixture that starts the whole program needs around it: a scratch data folder of its own,
// entered for the test and removed after it, the in-process simulator behind every GPIB address
// and COM port (its bench emptied), and English stored as by an earlier run so that start-up asks
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/program_start.h"
#include "sim/instrument.h"

namespace testsupport {

class ProgramFolder {
public:
    // Enters temp/orvanta_<name> (emptied first) with an empty simulator bench.
    void enterProgramFolder(const std::string& name) {
        sim::ResetBench();
        name_ = name;
        previous_ = EnterScratchFolder(name);
    }
    void leaveProgramFolder() { LeaveScratchFolder(previous_, name_); }
    // The running test's name, for a folder of its own.
    static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    static int startProgram() { return StartProgram(); }

private:
    std::filesystem::path previous_;
    std::string name_;
};

}  // namespace testsupport
