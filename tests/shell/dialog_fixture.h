#pragma once
// The program started as the operator starts it, in a data folder of its own, in English, with
// the in-process simulator behind every GPIB address and COM port, and the operator's messages
// captured instead of shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/config.h"
#include "i18n/message.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ddriver/settings.h"
#include "platform/ui/uitest.h"
#include "resources/orvanta_uir.h"
#include "shell/shell.h"
#include "sim/instrument.h"
#include "tests/map_access.h"

namespace shelltest {

inline constexpr int kAddress = 7;  // GPIB address and COM port of the simulated calibrator

inline std::vector<int> messages;
inline std::vector<std::string> messageExtras;

class Dialogs : public ::testing::Test, protected testsupport::MapAccess {
protected:
    void SetUp() override {
        UiTest_Reset();
        previous_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("orvanta_dialogs_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        ddriver::UseSettingsText("[gpib]\ndefault = sim\n[rs232]\ndefault = sim\n");
        sim::ResetBench();
        // A language is stored, so start-up does not ask for one.
        config = ConfigDefaults();
        config.language = LANGUAGE_ENGLISH;
        SaveConfig();
        model = MODEL_NONE;
        online = 0;
        activeTab = TAB_DC;
        char arg0[] = "orvanta";
        char* argv[] = {arg0, nullptr};
        ASSERT_EQ(StartUp(1, argv), 1);
        messages.clear();
        messageExtras.clear();
        oldSink_ = SetMessageSink([](int id, const std::string& extra) {
            messages.push_back(id);
            messageExtras.push_back(extra);
        });
    }

    void TearDown() override {
        CloseInterface();
        SetMessageSink(oldSink_);
        ddriver::UseSettingsText(std::nullopt);
        sim::ResetBench();
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }

    static sim::Instrument& place(const std::string& simModel) {
        return sim::PlaceOnBench(kAddress, simModel);
    }
    static sim::Instrument& instrument() { return sim::Bench(kAddress); }
    static std::vector<std::string> traffic() { return sim::Bench(kAddress).log(); }

    static std::string buttonLabel(int control) { return UiTest_Text(mainHandle, control); }

private:
    std::filesystem::path previous_, dir_;
    MessageSink oldSink_ = nullptr;
};

}  // namespace shelltest
