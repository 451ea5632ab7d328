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
#include "tests/program_folder.h"

namespace shelltest {

inline constexpr int kAddress = 7;  // GPIB address and COM port of the simulated calibrator

inline std::vector<int> messages;
inline std::vector<std::string> messageExtras;

class Dialogs : public ::testing::Test,
                protected testsupport::MapAccess,
                protected testsupport::ProgramFolder {
protected:
    void SetUp() override {
        UiTest_Reset();
        enterProgramFolder("dialogs_" + testName());
        model = MODEL_NONE;
        online = 0;
        activeTab = TAB_DC;
        ASSERT_EQ(startProgram(), 1);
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
        leaveProgramFolder();
        sim::ResetBench();
    }

    static sim::Instrument& place(const std::string& simModel) {
        return sim::PlaceOnBench(kAddress, simModel);
    }
    static sim::Instrument& instrument() { return sim::Bench(kAddress); }
    static std::vector<std::string> traffic() { return sim::Bench(kAddress).log(); }

    static std::string buttonLabel(int control) { return UiTest_Text(mainHandle, control); }

private:
    MessageSink oldSink_ = nullptr;
};

}  // namespace shelltest
