// What the lower layers reach on screen through the hooks start-up installs: the connection lamp,
// the sheet a 6100/6105 comes up on, the outputs switched off on a tab change, and a parameter file
// followed by instrument and screen.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/config.h"
#include "platform/ui/easytab.h"
#include "shell/language.h"
#include "tests/view/sheet_fixture.h"
#include "view/refresh.h"

namespace {

using sheettest::kGreen;
using sheettest::Sheets;
using Log = std::vector<std::string>;

class Hooks : public Sheets {};

TEST_F(Hooks, ConnectionLampFollowsTheConnection) {
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_CONNECT), buttonBackColor);
    place("Q417");
    open();
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_CONNECT), kGreen);
    CloseInterface();
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_CONNECT), buttonBackColor);
}

// Connected, the label that says "Offline" names the model and firmware the identification found,
// in every language, and fits.
TEST_F(Hooks, TheIdentifiedCalibratorIsNamedInEveryLanguage) {
    place("F6105");
    open();
    for (auto [language, text] :
         {std::pair{LANGUAGE_CZECH, "6105A, FW 3.20"}, std::pair{LANGUAGE_CHINESE, "6105A, 固件 3.20"},
          std::pair{LANGUAGE_ENGLISH, "6105A, FW 3.20"}}) {
        config.language = language;
        SetLanguage();
        EXPECT_EQ(UiTest_Text(mainHandle, MAIN_LBL_STATUS), text);
        EXPECT_TRUE(UiTest_Visible(mainHandle, MAIN_LBL_STATUS));
        EXPECT_TRUE(UiTest_TextFits(mainHandle, MAIN_LBL_STATUS)) << text;
    }
    CloseInterface();
    EXPECT_EQ(UiTest_Text(mainHandle, MAIN_LBL_STATUS), "Offline");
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

// A green lamp always means a calibrator that answered. Offline, ON is kept as the operator's wish,
// but the lamps it would light show stripes and the main panel says that nothing is connected.
TEST_F(Hooks, OfflineNoLampClaimsALiveOutput) {
    showTab(TAB_AC);
    EXPECT_EQ(UiTest_Text(mainHandle, MAIN_LBL_STATUS), "Offline");
    EXPECT_TRUE(UiTest_Visible(mainHandle, MAIN_LBL_STATUS));
    setUser(VAR_AC_ON, 1, 0);
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    EXPECT_EQ(userInt(VAR_OUTPUT, 0), 1);
    EXPECT_NE(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), kGreen);
    EXPECT_TRUE(UiTest_Striped(mainHandle, MAIN_LED_OUTPUT));
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        const int led = PWR_CHANNEL_CTRLS[ch].led;
        EXPECT_NE(lamp(led), kGreen) << ch;
        EXPECT_EQ(UiTest_Striped(sheet(), led), ch != 1) << ch;  // U2 is switched off
    }
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF);
    EXPECT_FALSE(UiTest_Striped(mainHandle, MAIN_LED_OUTPUT));
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), buttonBackColor);

    // Connected, the lamps are the calibrator's answers; the panel names the calibrator it took.
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    place("Q417");
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_PC), 1);
    for (const std::string& line : traffic()) EXPECT_NE(line, "OUTP:STAT ON");
    EXPECT_EQ(UiTest_Text(mainHandle, MAIN_LBL_STATUS), "Q417, FW 1.04");
    EXPECT_TRUE(UiTest_Visible(mainHandle, MAIN_LBL_STATUS));
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), buttonBackColor);
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), kGreen);
    EXPECT_FALSE(UiTest_Striped(mainHandle, MAIN_LED_OUTPUT));
    EXPECT_EQ(lamp(PWR_LED_U1), kGreen);
    EXPECT_FALSE(UiTest_Striped(sheet(), PWR_LED_U1));
}

// The line to a calibrator with live outputs is lost (a cable pulled): the next value typed meets
// it, the program says so once and goes offline, and until the next connection the lamps say that
// the outputs are not known to be off, whatever is pressed meanwhile.
TEST_F(Hooks, ALostLineLeavesTheOutputsUnknownUntilTheNextConnection) {
    place("Q417");
    open(SYNC_RESET);
    showTab(TAB_AC);
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    ASSERT_EQ(lamp(PWR_LED_U1), kGreen);
    instrument().injectFault(sim::Fault::disconnectAfter(0));

    UiTest_QueueCommit(MESSAGE, MESSAGE_CMD_OK);
    UiTest_TypeAndCommit(sheet(), PWR_STR_U1, "42");
    EXPECT_EQ(UiTest_QueuedSteps(), 0) << "one message";
    EXPECT_EQ(online, 0);
    EXPECT_EQ(UiTest_Text(mainHandle, MAIN_CMD_OPEN), "Connect");
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_CONNECT), buttonBackColor);
    EXPECT_EQ(UiTest_Text(mainHandle, MAIN_LBL_STATUS), "Outputs unknown");
    EXPECT_TRUE(UiTest_TextFits(mainHandle, MAIN_LBL_STATUS));
    EXPECT_TRUE(UiTest_Striped(mainHandle, MAIN_LED_OUTPUT));
    EXPECT_TRUE(UiTest_Striped(sheet(), PWR_LED_U1));
    EXPECT_NE(lamp(PWR_LED_U1), kGreen);

    // Nothing reaches the calibrator now: OFF and another value change nothing of that.
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF);
    UiTest_TypeAndCommit(sheet(), PWR_STR_U2, "43");
    EXPECT_TRUE(UiTest_Striped(mainHandle, MAIN_LED_OUTPUT));
    EXPECT_TRUE(UiTest_Striped(sheet(), PWR_LED_U1));
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 42.0);
    EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 1), 43.0);

    // Connecting with the program's settings sends them, switches the outputs off and shows it.
    instrument().clearFaults();
    instrument().reconnect();
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_PC), 1);
    const Log sent = traffic();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "PAC:VOLT1 42"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "PAC:VOLT2 43"), sent.end());
    EXPECT_EQ(UiTest_Text(mainHandle, MAIN_CMD_OPEN), "Disconnect");
    EXPECT_EQ(UiTest_Text(mainHandle, MAIN_LBL_STATUS), "Q417, FW 1.04");
    EXPECT_FALSE(UiTest_Striped(mainHandle, MAIN_LED_OUTPUT));
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), buttonBackColor);
    EXPECT_EQ(amplitude(0), "42.000");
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
