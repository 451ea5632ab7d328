// What the lower layers reach on screen through the hooks start-up installs: the connection lamp,
// the sheet a 6100/6105 comes up on, the outputs switched off on a tab change, and a parameter file
// followed by instrument and screen.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ui/easytab.h"
#include "tests/view/sheet_fixture.h"
#include "view/refresh.h"

namespace {

using sheettest::kGreen;
using sheettest::Sheets;
using Log = std::vector<std::string>;

class Hooks : public Sheets {};

TEST_F(Hooks, ConnectionLampFollowsTheConnection) {
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_CONNECT), VAL_TRANSPARENT);
    place("Q417");
    open();
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_CONNECT), kGreen);
    CloseInterface();
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_CONNECT), buttonBackColor);
}

// A 6100/6105 has no DC output: connected while the DC sheet is on show, the AC sheet comes up.
TEST_F(Hooks, A6100ConnectedOnTheDcSheetShowsTheAcSheet) {
    ASSERT_EQ(activeTab, TAB_DC);
    place("F6100");
    open(SYNC_RESET);
    EXPECT_EQ(activeTab, TAB_AC);
    EXPECT_EQ(UiTest_ActiveSheet(mainHandle, tabCtrl), TAB_AC);
    int dimmed = 0;
    EasyTab_GetTabAttribute(mainHandle, tabCtrl, powerdcHandle, ATTR_EASY_TAB_DIMMED, &dimmed);
    EXPECT_EQ(dimmed, 1);
    EXPECT_EQ(amplitude(0), "120.0000");  // the AC sheet shows the instrument's values
}

TEST_F(Hooks, ATabChangeSwitchesTheOutputsOffAsTheOffButtonDoes) {
    place("Q417");
    open(SYNC_RESET);
    showTab(TAB_AC);
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    ASSERT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), kGreen);
    instrument().clearLog();
    showTab(TAB_INTERHARMONIC);
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT OFF", "*OPC?", "OUTP:STAT?", "OUTP:STAT?", "PIH:VOLT1 10"}));
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), buttonBackColor);
    EXPECT_EQ(userInt(VAR_OUTPUT, 0), 0);
    EXPECT_EQ(amplitude(0), "10.0000");
}

// A tab change rewrites the sheets once, with the outputs on or off, online or not.
TEST_F(Hooks, ATabChangeRefreshesTheSheetsOnce) {
    static int refreshes = 0;
    const RefreshWatch before = SetRefreshWatch([](int) { ++refreshes; });
    showTab(TAB_AC);
    refreshes = 0;
    showTab(TAB_DIP_SWELL);
    EXPECT_EQ(refreshes, 1) << "offline";
    place("Q417");
    open(SYNC_RESET);
    showTab(TAB_AC);
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    ASSERT_EQ(userInt(VAR_OUTPUT, 0), 1);
    refreshes = 0;
    showTab(TAB_INTERHARMONIC);
    EXPECT_EQ(refreshes, 1) << "outputs on";
    refreshes = 0;
    showTab(TAB_HARMONIC);
    EXPECT_EQ(refreshes, 1) << "outputs off";
    SetRefreshWatch(before);
}

// A preset saved with the outputs on never switches them on when recalled: that takes the ON button.
TEST_F(Hooks, ARecalledFileLeavesTheOutputsOffAndShowsItsValues) {
    showTab(TAB_AC);
    setUser(VAR_AC_AMPLITUDE, 0, 42.0);
    setUser(VAR_OUTPUT, 0, 1);
    ASSERT_EQ(MAP_SaveFile("on.pst"), 1);

    place("Q417");
    open(SYNC_RESET);
    ASSERT_EQ(amplitude(0), "10.0000");
    EXPECT_EQ(MAP_LoadFile("on.pst", 0), 1);
    const Log sent = traffic();
    for (const std::string& line : sent) EXPECT_NE(line, "OUTP:STAT ON");
    // The instrument is reset first, then what differs from its defaults is sent.
    ASSERT_FALSE(sent.empty());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "PAC:VOLT1 42"), sent.end());
    EXPECT_EQ(userInt(VAR_OUTPUT, 0), 0);
    EXPECT_EQ(MAP_Compare(VAR_OUTPUT, 0), 1);
    EXPECT_EQ(amplitude(0), "42.000");
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), buttonBackColor);
}

TEST_F(Hooks, AStateFileSavedWithTheOutputsOnStartsWithThemOff) {
    setUser(VAR_OUTPUT, 0, 1);
    setUser(VAR_DC_AMPLITUDE, 0, 42.0);
    ASSERT_EQ(MAP_SaveFile("device.bin"), 1);
    setUser(VAR_OUTPUT, 0, 0);
    char arg0[] = "orvanta";
    char* argv[] = {arg0, nullptr};
    UiTest_Reset();
    ASSERT_EQ(StartUp(1, argv), 1);
    EXPECT_EQ(userInt(VAR_OUTPUT, 0), 0);
    EXPECT_EQ(deviceDouble(VAR_OUTPUT, 0), 0);
    EXPECT_EQ(amplitude(0), "42.000");
}

}  // namespace
