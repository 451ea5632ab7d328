#pragma once
// The program started headless in a folder of its own, a simulated calibrator on the driver's
// in-process bench, and the operator's messages captured. Every test starts offline with the
// defaults, the first tab sheet active and no editor open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/config.h"
#include "editors/frame.h"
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

namespace edtest {

inline constexpr int kAddress = 7;
inline std::vector<int> messages;

class Editors : public ::testing::Test,
                protected testsupport::MapAccess,
                protected testsupport::ProgramFolder {
protected:
    void SetUp() override {
        UiTest_Reset();
        enterProgramFolder("editors_" + testName());
        model = MODEL_NONE;
        online = 0;
        activeTab = TAB_DC;
        for (int* selected : {&selectedHarmChannel, &selectedModChannel, &selectedRampChannel,
                              &selectedInterChannel, &selectedFlickChannel})
            *selected = 0;
        ASSERT_EQ(startProgram(), 1);
        messages.clear();
        oldSink_ = SetMessageSink([](int id, const std::string&) { messages.push_back(id); });
    }
    void TearDown() override {
        CloseInterface();
        SetMessageSink(oldSink_);
        leaveProgramFolder();
        harmonic_count = MAP_HARMONICS;
        model = MODEL_NONE;
    }

    // Connects over GPIB to a fresh simulated calibrator ("Q417", "F6003", "F6100", "F6105"), keeping
    // the program's settings, then forgets the traffic so far.
    void connect(const std::string& simModel) {
        sim::PlaceOnBench(kAddress, simModel);
        ASSERT_EQ(OpenInterface(INTERFACE_GPIB, std::to_string(kAddress).c_str(), SYNC_PC), 1);
        sim::Bench(kAddress).clearLog();
    }
    static sim::Instrument& instrument() { return sim::Bench(kAddress); }
    static std::vector<std::string> traffic() { return sim::Bench(kAddress).log(); }

    // The editor's own sheet on show, every channel leading its own group, mirrored to `device`.
    static void toSheetOf(int editor) {
        const EditorRules& rules = EditorRulesOf(editor);
        UiTest_ClickTab(mainHandle, tabCtrl, rules.tab);
        for (int c = 0; c < MAP_CHANNELS; ++c) setUser(rules.groupVariable, c, c);
        MAP_UpdateDevice();
    }
    // Types into a field of `panel` and presses Enter.
    static void typeInto(int panel, int control, const std::string& text) {
        ASSERT_EQ(UiTest_TypeAndCommit(panel, control, text), 0);
    }

    // The toggles of an editor that show pressed, as channel indexes.
    static std::vector<int> pressed(int editor) {
        std::vector<int> on;
        for (int c = 0; c < MAP_CHANNELS; ++c) {
            int v = 0;
            GetCtrlVal(EditorPanel(editor), EditorRulesOf(editor).frame->toggles[c], &v);
            if (v) on.push_back(c);
        }
        return on;
    }
    static bool visible(int editor) {
        int v = 0;
        GetPanelAttribute(EditorPanel(editor), ATTR_VISIBLE, &v);
        return v != 0;
    }

private:
    MessageSink oldSink_ = nullptr;
};

}  // namespace edtest
