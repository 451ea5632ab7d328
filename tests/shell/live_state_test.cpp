// The main panel at a glance: the live frame, the title and the status bar follow what the
// calibrator answered; the OFF key works from an open editor; every button and lamp has its tooltip.
#include "shell/live_state.h"

#include <string>
#include <vector>

#include "config/config.h"
#include "i18n/text.h"
#include "platform/ui/uir.h"
#include "resources/orvanta_uir.h"
#include "shell/language.h"
#include "shell/main_keys.h"
#include "shell/presets.h"
#include "tests/view/sheet_fixture.h"

namespace {

using sheettest::kAddress;
using sheettest::Sheets;
using Log = std::vector<std::string>;

class LiveState : public Sheets {
protected:
    static std::string title() {
        std::string text;
        GetPanelAttribute(mainHandle, ATTR_TITLE, text);
        return text;
    }
    static bool frame() { return UiTest_Visible(mainHandle, MAIN_FRAME_LIVE); }
    static std::string banner() { return UiTest_Text(mainHandle, MAIN_LBL_LIVE); }
    static std::string bar(int control) { return UiTest_Text(mainHandle, control); }
};

TEST_F(LiveState, TitleFrameAndBannerFollowTheOutputs) {
    showTab(TAB_AC);
    EXPECT_EQ(title(), "Orvanta");
    EXPECT_FALSE(frame());
    EXPECT_EQ(banner(), "Outputs off");
    // Offline nothing can be live, whatever ON was pressed.
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    EXPECT_EQ(title(), "Orvanta");
    EXPECT_FALSE(frame());
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF);

    place("Q417");
    open(SYNC_RESET);
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    EXPECT_EQ(title(), "LIVE \u2014 Orvanta");
    EXPECT_TRUE(frame());
    EXPECT_EQ(banner(), "LIVE: outputs on");
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LBL_LIVE), LIVE_COLOR_ON);
    EXPECT_EQ(UiTest_TextColor(mainHandle, MAIN_LBL_LIVE), VAL_WHITE);
    for (int language : {LANGUAGE_CZECH, LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
        config.language = language;
        SetLanguage();
        EXPECT_EQ(title(), std::string(GetText(TEXT_TITLE_LIVE)) + " \u2014 Orvanta") << language;
        EXPECT_TRUE(UiTest_TextFits(mainHandle, MAIN_LBL_LIVE)) << language;
    }
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF);
    EXPECT_EQ(title(), "Orvanta");
    EXPECT_FALSE(frame());
    EXPECT_EQ(banner(), "Outputs off");

    // The line lost with the outputs on: they may still be live, and the screen says so.
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    instrument().injectFault(sim::Fault::disconnectAfter(0));
    UiTest_QueueCommit(MESSAGE, MESSAGE_CMD_OK);
    UiTest_TypeAndCommit(sheet(), PWR_STR_U1, "42");
    ASSERT_EQ(online, 0);
    EXPECT_EQ(title(), "LIVE? \u2014 Orvanta");
    EXPECT_TRUE(frame());
    EXPECT_EQ(banner(), "Outputs may be live: the line was lost");
    EXPECT_EQ(bar(MAIN_LBL_BAR_LINE), "Line lost");
}

// The switch's confirmation may take 30 s: the screen says so before it begins.
TEST_F(LiveState, TheSwitchIsShownWhileItIsUnderWay) {
    static std::string during;
    place("Q417");
    open(SYNC_RESET);
    const DelayHook before = SetDelayHook([](double) { during = UiTest_Text(mainHandle, MAIN_LBL_LIVE); });
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    SetDelayHook(before);
    EXPECT_EQ(during, "Switching the outputs (up to 30 s) ...");
    EXPECT_EQ(banner(), "LIVE: outputs on");
}

// What switched live outputs off behind the operator's back is said in the status bar, until the
// outputs go on again; the operator's own OFF needs no notice.
TEST_F(LiveState, ANoticeSaysWhatSwitchedTheOutputsOff) {
    ASSERT_EQ(MAP_SaveFile("001_a.pst"), 1);
    struct Case {
        const char* what;
        void (*act)();
        const char* notice;
    };
    const Case cases[] = {
        {"tab change", [] { UiTest_ClickTab(mainHandle, tabCtrl, TAB_HARMONIC); },
         "Outputs switched off by the change of sheet"},
        {"recall",
         [] {
             UiTest_QueueSelect(PRESET, PRESET_LST_PRESET, 1);
             UiTest_QueueCommit(PRESET, PRESET_CMD_RECALL);
             UiTest_Click(mainHandle, MAIN_CMD_PRESET);
         },
         "Outputs switched off by the recalled preset"},
        {"disconnect", [] { UiTest_Click(mainHandle, MAIN_CMD_OPEN); },
         "Outputs switched off on disconnecting"},
        {"OFF", [] { UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF); }, "Outputs off"},
    };
    for (const Case& c : cases) {
        place("Q417");
        if (!online) open(SYNC_RESET);
        showTab(TAB_AC);
        UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
        ASSERT_EQ(banner(), "LIVE: outputs on") << c.what;
        c.act();
        EXPECT_EQ(banner(), c.notice) << c.what;
        EXPECT_FALSE(frame()) << c.what;
    }
}

// The status bar names what answered: per model, online and offline.
TEST_F(LiveState, TheStatusBarShowsTheConnection) {
    EXPECT_EQ(bar(MAIN_LBL_BAR_LINK), "Offline");
    struct Case {
        const char* sim;
    };
    for (const Case& c : {Case{"Q417"}, Case{"F6003"}, Case{"F6100"}, Case{"F6105"}}) {
        place(c.sim);
        open(SYNC_RESET);
        EXPECT_EQ(bar(MAIN_LBL_BAR_LINK), "Online") << c.sim;
        const InstrumentIdentity& id = IdentifiedInstrument();
        ASSERT_FALSE(id.model.empty()) << c.sim;
        EXPECT_EQ(bar(MAIN_LBL_BAR_MODEL), id.model + ", FW " + id.firmware) << c.sim;
        EXPECT_EQ(bar(MAIN_LBL_BAR_INTERFACE), "GPIB, address " + std::to_string(kAddress)) << c.sim;
        EXPECT_EQ(bar(MAIN_LBL_BAR_LINE), "Answering") << c.sim;
        for (int control : {MAIN_LBL_BAR_LINK, MAIN_LBL_BAR_MODEL, MAIN_LBL_BAR_INTERFACE, MAIN_LBL_BAR_LINE})
            EXPECT_TRUE(UiTest_TextFits(mainHandle, control)) << c.sim << " " << control;
        // A calibrator that falls silent is not answering, though still connected.
        instrument().injectFault(sim::Fault::noAnswer().always());
        UiTest_QueueCommit(MESSAGE, MESSAGE_CMD_OK);
        UiTest_TypeAndCommit(SheetHandle(activeTab), PWR_STR_U1, "11");
        EXPECT_EQ(bar(MAIN_LBL_BAR_LINE), "No answer") << c.sim;
        instrument().clearFaults();
        CloseInterface();
        EXPECT_EQ(bar(MAIN_LBL_BAR_LINK), "Offline") << c.sim;
        EXPECT_EQ(bar(MAIN_LBL_BAR_MODEL), "") << c.sim;
        EXPECT_EQ(bar(MAIN_LBL_BAR_LINE), "") << c.sim;
    }
}

// F12 in a field of an open editor switches the outputs off as the OFF button does.
TEST_F(LiveState, TheOffKeyWorksFromAnOpenEditor) {
    place("Q417");
    open(SYNC_RESET);
    showTab(TAB_HARMONIC);
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    ASSERT_EQ(banner(), "LIVE: outputs on");
    UiTest_Click(sheet(), PWR_CMD_UPPER_U1);
    ASSERT_TRUE(UiTest_Visible(editharmHandle, EDITHARM_STR_HARMONIC));
    instrument().clearLog();
    UiTest_PressKey(editharmHandle, EDITHARM_STR_HARMONIC, MAIN_KEY_OFF);
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT OFF", "*OPC?", "OUTP:STAT?", "OUTP:STAT?"}));
    EXPECT_EQ(userInt(VAR_OUTPUT, 0), 0);
    EXPECT_EQ(banner(), "Outputs off");
    EXPECT_TRUE(UiTest_Visible(editharmHandle, EDITHARM_STR_HARMONIC)) << "the editor stays open";
}

// An edit typed into an open editor waits for its OK: OFF, by key or button, switches the outputs
// off and sends nothing else, least of all the pending edit while the outputs are still live.
TEST_F(LiveState, OffSendsNoPendingEditorEdit) {
    place("Q417");
    open(SYNC_RESET);
    showTab(TAB_HARMONIC);
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    UiTest_Click(sheet(), PWR_CMD_UPPER_U1);
    UiTest_SelectIndex(editharmHandle, EDITHARM_LST_HARMONIC, 4);
    UiTest_TypeAndCommit(editharmHandle, EDITHARM_STR_HARMONIC, "10");
    instrument().clearLog();
    UiTest_PressKey(editharmHandle, EDITHARM_STR_HARMONIC, MAIN_KEY_OFF);
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT OFF", "*OPC?", "OUTP:STAT?", "OUTP:STAT?"}));
    EXPECT_EQ(UiTest_Text(editharmHandle, EDITHARM_STR_HARMONIC), "10.000") << "the edit stays in the editor";
    instrument().clearLog();
    UiTest_Click(editharmHandle, EDITHARM_CMD_CANCEL);
    EXPECT_EQ(traffic(), Log{}) << "cancelled, it is never sent";
}

// Every button and lamp of the main panel has a tooltip in every language.
TEST_F(LiveState, EveryButtonAndLampHasItsTooltip) {
    const PanelDef* mainDef = nullptr;
    for (const PanelDef& d : UirPanels())
        if (d.id == MAIN) mainDef = &d;
    ASSERT_NE(mainDef, nullptr);
    std::vector<int> needTips;
    for (const CtrlDef& c : mainDef->ctrls)
        if (c.kind == CtrlKind::Command || c.kind == CtrlKind::Led || (c.flags & CF_LAMP) != 0)
            needTips.push_back(c.id);
    for (int control : needTips) {
        bool listed = false;
        for (const MainTooltip& tip : MainTooltips()) listed = listed || tip.control == control;
        EXPECT_TRUE(listed) << control;
    }
    for (int language : {LANGUAGE_CZECH, LANGUAGE_CHINESE, LANGUAGE_ENGLISH}) {
        config.language = language;
        SetLanguage();
        for (const MainTooltip& tip : MainTooltips()) {
            std::string text;
            GetCtrlAttribute(mainHandle, tip.control, ATTR_TOOLTIP_TEXT, text);
            EXPECT_FALSE(text.empty()) << language << " " << tip.control;
            EXPECT_EQ(text, GetTextIn(language, tip.text));
        }
    }
}

// A bigger window gives the room to the drawings; the fields keep their places.
TEST_F(LiveState, TheDrawingsGrowWithTheWindow) {
    showTab(TAB_AC);
    auto rect = [](int panel, int control) {
        int r[4] = {};
        GetCtrlAttribute(panel, control, ATTR_LEFT, &r[0]);
        GetCtrlAttribute(panel, control, ATTR_TOP, &r[1]);
        GetCtrlAttribute(panel, control, ATTR_WIDTH, &r[2]);
        GetCtrlAttribute(panel, control, ATTR_HEIGHT, &r[3]);
        return std::vector<int>(r, r + 4);
    };
    const auto field = rect(sheet(), PWR_STR_U1), graph = rect(sheet(), PWR_GRAPH_ALL);
    const auto phasors = rect(sheet(), PWR_CANVAS), quit = rect(mainHandle, MAIN_CMD_QUIT);
    const auto link = rect(mainHandle, MAIN_LBL_BAR_LINK);
    int width = 0, height = 0;
    GetPanelAttribute(mainHandle, ATTR_WIDTH, &width);
    GetPanelAttribute(mainHandle, ATTR_HEIGHT, &height);
    EXPECT_LE(width, 1280);
    EXPECT_LE(height, 720 - 40) << "room for a title bar on a 1280 x 720 screen";
    SetPanelAttribute(mainHandle, ATTR_WIDTH, width + 400);
    SetPanelAttribute(mainHandle, ATTR_HEIGHT, height + 200);
    EXPECT_EQ(rect(sheet(), PWR_STR_U1), field);
    // The phasors grow square by what the height grew; the waveforms take the rest of the width.
    const auto grownPhasors = rect(sheet(), PWR_CANVAS), grownGraph = rect(sheet(), PWR_GRAPH_ALL);
    EXPECT_EQ(grownPhasors[2], grownPhasors[3]);
    EXPECT_GE(grownPhasors[2], phasors[2] + 190);
    EXPECT_EQ(grownGraph[0] - graph[0], grownPhasors[2] - phasors[2]);
    EXPECT_EQ(grownGraph[0] + grownGraph[2], graph[0] + graph[2] + 400);
    EXPECT_EQ(grownGraph[3], graph[3] + 200);
    EXPECT_EQ(rect(mainHandle, MAIN_CMD_QUIT)[0], quit[0] + 400);
    EXPECT_EQ(rect(mainHandle, MAIN_LBL_BAR_LINK)[1], link[1] + 200);
    // A sheet first shown after the window grew comes up grown too.
    showTab(TAB_DIP_SWELL);
    EXPECT_EQ(rect(sheet(), PWR_GRAPH_ALL)[3], graph[3] + 200);
    // Never smaller than the window it was made for.
    SetPanelAttribute(mainHandle, ATTR_WIDTH, 600);
    GetPanelAttribute(mainHandle, ATTR_WIDTH, &width);
    EXPECT_GE(width, 1200);
}

}  // namespace
