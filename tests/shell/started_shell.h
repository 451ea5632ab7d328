#pragma once
// The program started as the operator would, offline, in a data folder of its own, in English.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/config.h"
#include "map/map.h"
#include "platform/ui/uitest.h"
#include "shell/shell.h"

namespace shelltest {

class StartedShell : public ::testing::Test {
protected:
    void SetUp() override {
        UiTest_Reset();
        previous_ = std::filesystem::current_path();
        dir_ =
            std::filesystem::temp_directory_path() /
            ("orvanta_shell_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        config = ConfigDefaults();
        config.language = LANGUAGE_ENGLISH;
        SaveConfig();
        model = MODEL_NONE;
        activeTab = TAB_DC;
        for (int& unit : enabledUnits) unit = 1;
        char arg0[] = "orvanta";
        char* argv[] = {arg0, nullptr};
        ASSERT_EQ(StartUp(1, argv), 1);
    }
    void TearDown() override {
        model = MODEL_NONE;
        harmonic_count = MAP_HARMONICS;
        for (int& unit : enabledUnits) unit = 1;
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path previous_, dir_;
};

}  // namespace shelltest
