#pragma once
// A data folder of its own per test, in which the program starts as the operator starts it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/config.h"
#include "map/map.h"
#include "platform/ui/uitest.h"
#include "shell/shell.h"

class ShellFolder : public ::testing::Test {
protected:
    void SetUp() override {
        UiTest_Reset();
        previous_ = std::filesystem::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = std::filesystem::temp_directory_path() / ("orvanta_" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        config = ConfigDefaults();
        activeTab = TAB_DC;
        online = 0;
        model = MODEL_NONE;
    }
    void TearDown() override {
        online = 0;
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }

    // Leaves config.bin with `language` stored, as an earlier run would have.
    static void StoreLanguage(int language) {
        config = ConfigDefaults();
        config.language = language;
        SaveConfig();
    }

    static int Start() {
        char arg0[] = "orvanta";
        char* argv[] = {arg0, nullptr};
        return StartUp(1, argv);
    }

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path previous_, dir_;
};
