#pragma once
// The program started as the operator starts it, in a data folder of its own with English chosen,
// a simulated calibrator waiting on the in-process bench, and instant pauses. Helpers act on the
// tab sheets and read back what they show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/config.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ddriver/settings.h"
#include "platform/ui/uitest.h"
#include "resources/orvanta_uir.h"
#include "resources/pwr_table.h"
#include "shell/shell.h"
#include "sim/instrument.h"
#include "tests/map_access.h"
#include "tests/program_folder.h"
#include "view/format.h"
#include "view/refresh.h"

namespace sheettest {

namespace fs = std::filesystem;

inline constexpr int kAddress = 7;  // GPIB address of the simulator
inline constexpr int kGreen = 0x00FF00;
inline constexpr int kRed = 0xFF0000;

class Sheets : public ::testing::Test,
               protected testsupport::MapAccess,
               protected testsupport::ProgramFolder {
protected:
    void SetUp() override {
        UiTest_Reset();
        enterProgramFolder("sheets_" + testName());
        online = 0;
        activeTab = TAB_DC;
        for (int& o : flukeOptions) o = 0;
        ASSERT_EQ(startProgram(), 1);
    }

    void TearDown() override {
        CloseInterface();
        model = MODEL_NONE;
        leaveProgramFolder();
    }

    // Connects over GPIB to the calibrator on the bench, then forgets the traffic so far.
    void open(int sync = SYNC_NONE) {
        ASSERT_EQ(OpenInterface(INTERFACE_GPIB, std::to_string(kAddress).c_str(), sync), 1);
        instrument().clearLog();
    }
    // A fresh calibrator of this model ("Q417", "F6003", "F6100", "F6105") on the bench.
    static sim::Instrument& place(const std::string& simModel) {
        return sim::PlaceOnBench(kAddress, simModel);
    }
    static sim::Instrument& instrument() { return sim::Bench(kAddress); }
    static std::vector<std::string> traffic() { return instrument().log(); }

    // The operator clicks the tab of a sheet (nothing happens for the sheet on show).
    static void showTab(int tab) { UiTest_ClickTab(mainHandle, tabCtrl, tab); }

    // Offline the update cycle makes `device` a copy of `user`; then the sheet on show is redrawn.
    static void sendAndShow() {
        MAP_UpdateDevice();
        MAP_Refresh(0);
    }

    // What a control of the sheet on show reads, and its unit label.
    static int sheet() { return SheetHandle(activeTab); }
    static std::string text(int control) { return UiTest_Text(sheet(), control); }
    static std::string amplitude(int ch) { return text(PWR_CHANNEL_CTRLS[ch].amplitude); }
    static std::string amplitudeUnit(int ch) { return text(PWR_CHANNEL_CTRLS[ch].amplitudeUnit); }
    static std::string phase(int ch) { return text(PWR_CHANNEL_CTRLS[ch].phase); }
    static std::string phaseUnit(int ch) { return text(PWR_CHANNEL_CTRLS[ch].phaseUnit); }
    static std::string power(int p) { return text(PWR_PHASE_CTRLS[p].power); }
    static std::string powerUnit(int p) { return text(PWR_PHASE_CTRLS[p].powerUnit); }
    static int lamp(int control) { return UiTest_BackColor(sheet(), control); }

private:
};

}  // namespace sheettest
