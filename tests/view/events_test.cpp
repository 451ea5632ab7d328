// The operator's input on the tab sheets and the output buttons, through the controls.
#include "view/events.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "sheet_fixture.h"

namespace {

using sheettest::kGreen;
using sheettest::Sheets;
using Log = std::vector<std::string>;

class Events : public Sheets {};

// What the operator types lands in the variable behind the field, for the channel of its row.
TEST_F(Events, TypedValuesReachTheirVariables) {
    struct Case {
        int tab;
        int control;
        const char* typed;
        int id, channel;
        double stored;
    };
    const Case cases[] = {
        {TAB_DC, PWR_STR_U1, "12,5", VAR_DC_AMPLITUDE, 0, 12.5},  // a decimal comma
        {TAB_DC, PWR_STR_I3, "-2", VAR_DC_AMPLITUDE, 5, -2},
        {TAB_AC, PWR_STR_U2, "230", VAR_AC_AMPLITUDE, 1, 230},
        {TAB_AC, PWR_STR_PHASE_U3, "200", VAR_AC_PHASE, 2, 200},
        {TAB_AC, PWR_STR_FREQ, "60", VAR_AC_FREQUENCY, 0, 60},
        {TAB_HARMONIC, PWR_STR_I1, "0.25", VAR_HARM_AMPLITUDE, 3, 0.25},
        {TAB_HARMONIC, PWR_STR_PHASE_I2, "15", VAR_HARM_PHASE, 4, 15},
        {TAB_HARMONIC, PWR_STR_FREQ, "55", VAR_HARM_FREQUENCY, 0, 55},
        {TAB_HARMONIC, PWR_STR_FREQ2, "15", VAR_MOD_FREQUENCY, 0, 15},
        {TAB_INTERHARMONIC, PWR_STR_U3, "100", VAR_INTER_AMPLITUDE, 2, 100},
        {TAB_INTERHARMONIC, PWR_STR_PHASE_I1, "30", VAR_INTER_PHASE, 3, 30},
        {TAB_INTERHARMONIC, PWR_STR_FREQ2, "175", VAR_INTER_FREQUENCY2, 0, 175},
        {TAB_DIP_SWELL, PWR_STR_U1, "100", VAR_DIP_AMPLITUDE, 0, 100},
        {TAB_DIP_SWELL, PWR_STR_PHASE_U2, "90", VAR_DIP_PHASE, 1, 90},
        {TAB_DIP_SWELL, PWR_STR_FREQ, "45", VAR_DIP_FREQUENCY, 0, 45},
        {TAB_FLICKER, PWR_STR_PHASE_I3, "10", VAR_HARM_PHASE, 5, 10},
        {TAB_FLICKER, PWR_STR_FREQ, "50", VAR_HARM_FREQUENCY, 0, 50},
        {TAB_FLICKER, PWR_STR_FREQ2, "60", VAR_MOD_FREQUENCY, 0, 0.5},  // changes per minute
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + c.typed);
        showTab(c.tab);
        ASSERT_EQ(UiTest_TypeAndCommit(sheet(), c.control, c.typed), 0);
        EXPECT_DOUBLE_EQ(userDouble(c.id, c.channel), c.stored);
        EXPECT_DOUBLE_EQ(deviceDouble(c.id, c.channel), c.stored);  // the cycle ran
    }
}

TEST_F(Events, CheckBoxesSwitchTheSheetsChannels) {
    const int on[MAP_TABS] = {VAR_DC_ON, VAR_AC_ON, VAR_HARM_ON, VAR_INTER_ON, VAR_DIP_ON, VAR_HARM_ON};
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        SCOPED_TRACE(tab);
        showTab(tab);
        const int before = userInt(on[tab], 4);
        UiTest_Click(sheet(), PWR_CHK_I2);
        EXPECT_EQ(userInt(on[tab], 4), 1 - before);
        EXPECT_EQ(userInt(on[tab], 1), 1);
    }
}

TEST_F(Events, FlickerAmplitudeKeepsTheRelativeChange) {
    showTab(TAB_FLICKER);
    setUser(VAR_HARM_AMPLITUDE, 0, 100.0);
    setUser(VAR_MOD_DEPTH, 0, 10.0);
    sendAndShow();
    UiTest_TypeAndCommit(sheet(), PWR_STR_U1, "220");
    EXPECT_DOUBLE_EQ(userDouble(VAR_HARM_AMPLITUDE, 0), 200.0);
    EXPECT_NEAR(userDouble(VAR_MOD_DEPTH, 0), 10.0, 1e-12);
    EXPECT_EQ(amplitude(0), "220.000");
}

// An upper amplitude of 0 or less cannot be split into amplitude and depth: nothing changes and
// the field shows the stored fluctuation again.
TEST_F(Events, FlickerAmplitudeOfZeroOrLessChangesNothing) {
    showTab(TAB_FLICKER);
    setUser(VAR_HARM_AMPLITUDE, 0, 100.0);
    setUser(VAR_MOD_DEPTH, 0, 10.0);
    sendAndShow();
    for (const char* typed : {"0", "-5", "abc"}) {
        SCOPED_TRACE(typed);
        UiTest_TypeAndCommit(sheet(), PWR_STR_U1, typed);
        EXPECT_DOUBLE_EQ(userDouble(VAR_HARM_AMPLITUDE, 0), 100.0);
        EXPECT_DOUBLE_EQ(userDouble(VAR_MOD_DEPTH, 0), 10.0);
        EXPECT_EQ(amplitude(0), "110.000");
    }
}

// Lowering an amplitude on the sheet brings the level bounded by it back within its limit.
TEST_F(Events, AmplitudeTypedOnTheSheetRechecksItsPartner) {
    struct Case {
        int tab, control, partner;
        double level, amplitude, expected;
    } cases[] = {
        // Offline: the interharmonic stays within 0.3 x its fundamental.
        {TAB_INTERHARMONIC, PWR_STR_U1, VAR_INTER_AMPLITUDE2, 30.0, 50.0, 15.0},
    };
    for (const Case& c : cases) {
        showTab(c.tab);
        setUser(MAP_TAB_BLOCKS[c.tab].amplitude, 0, 100.0);
        setUser(c.partner, 0, c.level);
        sendAndShow();
        ASSERT_DOUBLE_EQ(userDouble(c.partner, 0), c.level);
        UiTest_TypeAndCommit(sheet(), c.control, std::to_string(c.amplitude).c_str());
        EXPECT_DOUBLE_EQ(userDouble(c.partner, 0), c.expected);
    }
}

// A current typed while its field shows milliamperes: the operator says which was meant.
TEST_F(Events, MilliampereQuestion) {
    showTab(TAB_AC);
    setUser(VAR_AC_AMPLITUDE, 3, 0.2);
    sendAndShow();
    ASSERT_EQ(amplitudeUnit(3), "mA");

    UiTest_QueueCommit(PREFIX, PREFIX_CMD_MA);
    UiTest_TypeAndCommit(sheet(), PWR_STR_I1, "150");
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_DOUBLE_EQ(userDouble(VAR_AC_AMPLITUDE, 3), 0.15);
    // The question says what it asks, about the number typed.
    UiTest_Type(sheet(), PWR_STR_I2, "250");
    const int question = LoadPrefixQuestion(sheet(), PWR_STR_I2);
    ASSERT_GT(question, 0);
    std::string title;
    GetPanelAttribute(question, ATTR_TITLE, title);
    EXPECT_EQ(title, "Unit of the current");
    EXPECT_EQ(UiTest_Text(question, PREFIX_LBL_QUESTION), "Milliamperes or amperes? 250");
    DiscardPanel(question);
    EXPECT_EQ(amplitude(3), "150.000");

    // Amperes: limited to the largest current.
    UiTest_QueueCommit(PREFIX, PREFIX_CMD_A);
    UiTest_TypeAndCommit(sheet(), PWR_STR_I1, "150");
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_DOUBLE_EQ(userDouble(VAR_AC_AMPLITUDE, 3), 30.0);

    // Small numbers, and any number while the field shows amperes, are amperes at once.
    setUser(VAR_AC_AMPLITUDE, 4, 0.2);
    sendAndShow();
    UiTest_TypeAndCommit(sheet(), PWR_STR_I2, "0.25");
    EXPECT_DOUBLE_EQ(userDouble(VAR_AC_AMPLITUDE, 4), 0.25);
    UiTest_TypeAndCommit(sheet(), PWR_STR_I1, "12");
    EXPECT_DOUBLE_EQ(userDouble(VAR_AC_AMPLITUDE, 3), 12.0);
    // Voltages never ask.
    UiTest_TypeAndCommit(sheet(), PWR_STR_U1, "150");
    EXPECT_DOUBLE_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 150.0);
}

// U1 is the 6100's phase reference. Whatever was typed before the model was known, one clean cycle
// after connecting leaves 0 in both copies and on the instrument, and every sheet shows it in a
// field that takes no input.
TEST_F(Events, TheReferencePhaseOfA6100ShowsZeroAndTakesNoInput) {
    for (int tab = TAB_AC; tab < MAP_TABS; ++tab) setUser(MAP_TAB_BLOCKS[tab].phase, 0, 30.0);
    sendAndShow();
    place("F6100");
    open(SYNC_NONE);
    MAP_UpdateDevice();
    for (int tab = TAB_AC; tab < MAP_TABS; ++tab) {
        SCOPED_TRACE(tab);
        showTab(tab);
        EXPECT_EQ(userDouble(MAP_TAB_BLOCKS[tab].phase, 0), 0.0);
        EXPECT_EQ(deviceDouble(MAP_TAB_BLOCKS[tab].phase, 0), 0.0);
        std::string shown = phase(0);
        EXPECT_EQ(GetNumberFromString(shown), 0.0);
        EXPECT_FALSE(UiTest_Enabled(sheet(), PWR_STR_PHASE_U1));
        EXPECT_TRUE(UiTest_Enabled(sheet(), PWR_STR_PHASE_U2));
        EXPECT_TRUE(UiTest_Enabled(sheet(), PWR_STR_PHASE_I1));
    }
    EXPECT_EQ(instrument().number("phase.U1"), 0.0);
    // Other models take U1's phase as any other.
    CloseInterface();
    place("Q417");
    open(SYNC_NONE);
    showTab(TAB_AC);
    EXPECT_TRUE(UiTest_Enabled(sheet(), PWR_STR_PHASE_U1));
    UiTest_TypeAndCommit(sheet(), PWR_STR_PHASE_U1, "30");
    EXPECT_EQ(deviceDouble(VAR_AC_PHASE, 0), 30.0);
}

TEST_F(Events, NoMilliampereQuestionOnThe6100) {
    place("F6100");
    open(SYNC_RESET);
    showTab(TAB_AC);
    setUser(VAR_AC_AMPLITUDE, 3, 0.2);
    sendAndShow();
    UiTest_TypeAndCommit(sheet(), PWR_STR_I1, "1.5");
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_DOUBLE_EQ(userDouble(VAR_AC_AMPLITUDE, 3), 1.5);
}

TEST_F(Events, MilliampereQuestionAppearsAtTheField) {
    showTab(TAB_HARMONIC);
    const int question = LoadPrefixQuestion(sheet(), PWR_STR_I2);
    ASSERT_GT(question, 0);
    int left = 0, top = 0, mainLeft = 0, mainTop = 0, sheetLeft = 0, sheetTop = 0, fieldLeft = 0,
        fieldTop = 0;
    GetPanelAttribute(question, ATTR_LEFT, &left);
    GetPanelAttribute(question, ATTR_TOP, &top);
    GetPanelAttribute(mainHandle, ATTR_LEFT, &mainLeft);
    GetPanelAttribute(mainHandle, ATTR_TOP, &mainTop);
    GetPanelAttribute(sheet(), ATTR_LEFT, &sheetLeft);
    GetPanelAttribute(sheet(), ATTR_TOP, &sheetTop);
    GetCtrlAttribute(sheet(), PWR_STR_I2, ATTR_LEFT, &fieldLeft);
    GetCtrlAttribute(sheet(), PWR_STR_I2, ATTR_TOP, &fieldTop);
    EXPECT_GT(sheetTop, 0);  // the sheet lies below the main panel's tool bar
    EXPECT_EQ(left, mainLeft + sheetLeft + fieldLeft);
    EXPECT_EQ(top, mainTop + sheetTop + fieldTop + 64);  // below the field and the question's title bar
    DiscardPanel(question);
}

// With phases shown as power factors a current's phase is typed as one, against its own voltage.
TEST_F(Events, PowerFactorsBecomePhaseAngles) {
    struct Case {
        int control;
        const char* typed;
        double voltage;  // phase of the voltage of the same phase
        double stored;
    };
    const Case cases[] = {
        {PWR_STR_PHASE_I1, "0.5", 0, 60},
        {PWR_STR_PHASE_I1, "0.5 LA", 0, 60},
        {PWR_STR_PHASE_I1, "0.5 le", 0, 300},
        {PWR_STR_PHASE_I1, "0.5LE", 0, 300},
        {PWR_STR_PHASE_I1, "0,5lE", 0, 300},
        {PWR_STR_PHASE_I1, "1", 0, 0},
        {PWR_STR_PHASE_I1, "-1", 0, 180},
        {PWR_STR_PHASE_I1, "1.5", 30, 30},  // beyond 1: the nearest factor
        {PWR_STR_PHASE_I1, "-7", 30, 210},  // beyond -1 likewise
        {PWR_STR_PHASE_I2, "0.5", 120, 180},
        {PWR_STR_PHASE_I2, "0.5LE", 120, 60},  // 300 + 120 wraps to 60
        {PWR_STR_PHASE_I3, "0.5le", 240, 180},
        {PWR_STR_PHASE_U1, "0.5", 0, 0.5},  // a voltage's phase is always degrees
    };
    showTab(TAB_INTERHARMONIC);
    setUser(VAR_PHASE_UNIT, 0, UNIT_COS);
    sendAndShow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const int ch = c.control == PWR_STR_PHASE_I1 || c.control == PWR_STR_PHASE_U1 ? 0
                       : c.control == PWR_STR_PHASE_I2                                ? 1
                                                                                      : 2;
        setUser(VAR_INTER_PHASE, ch, c.voltage);
        sendAndShow();
        UiTest_TypeAndCommit(sheet(), c.control, c.typed);
        const int stored = c.control == PWR_STR_PHASE_U1 ? ch : ch + 3;
        EXPECT_NEAR(userDouble(VAR_INTER_PHASE, stored), c.stored, 1e-9);
    }
}

TEST_F(Events, OutputButtonsSwitchTheOutputs) {
    place("Q417");
    open(SYNC_RESET);
    showTab(TAB_AC);
    instrument().clearLog();
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_ON);
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT ON", "*OPC?", "OUTP:STAT?", "OUTP:STAT?"}));
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), kGreen);
    EXPECT_EQ(lamp(PWR_LED_U1), kGreen);
    instrument().clearLog();
    UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF);
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT OFF", "*OPC?", "OUTP:STAT?", "OUTP:STAT?"}));
    EXPECT_EQ(UiTest_BackColor(mainHandle, MAIN_LED_OUTPUT), buttonBackColor);
    EXPECT_EQ(lamp(PWR_LED_U1), buttonBackColor);
}

TEST_F(Events, AnEditSendsThatVariableAndReadsItBack) {
    place("Q417");
    open(SYNC_RESET);
    showTab(TAB_AC);
    instrument().clearLog();
    UiTest_TypeAndCommit(sheet(), PWR_STR_U1, "230");
    EXPECT_EQ(traffic(), (Log{"PAC:VOLT1 230", "PAC:VOLT1?", "OUTP:STAT?"}));
    EXPECT_EQ(amplitude(0), "230.000");
    EXPECT_EQ(amplitudeUnit(0), "V");
}

// The trigger starts a dip or swell on the instrument and does nothing else.
TEST_F(Events, TriggerSendsOnlyTheTrigger) {
    struct Case {
        const char* simModel;
        const char* sent;
    };
    for (const Case& c : {Case{"Q417", "PDIP:TRIG"}, Case{"F6003", "PDIP:TRIG"}, Case{"F6100", "*TRG"}}) {
        SCOPED_TRACE(c.simModel);
        CloseInterface();
        place(c.simModel);
        open(SYNC_RESET);
        showTab(TAB_DIP_SWELL);
        setUser(VAR_DIP_FREQUENCY, 0, 55.0);  // pending, and not to be sent by the trigger
        const std::string shown = text(PWR_STR_FREQ);
        instrument().clearLog();
        MAP_Event(sheet(), PWR_CMD_TRIGGER);
        EXPECT_EQ(traffic(), (Log{c.sent}));
        EXPECT_EQ(MAP_Compare(VAR_DIP_FREQUENCY, 0), 2);
        EXPECT_EQ(text(PWR_STR_FREQ), shown);
        MAP_Copy(MAP_DEVICE, MAP_USER);
    }
    // Without an instrument nothing happens at all.
    CloseInterface();
    setUser(VAR_DIP_FREQUENCY, 0, 55.0);
    MAP_Event(dipHandle, PWR_CMD_TRIGGER);
    EXPECT_EQ(MAP_Compare(VAR_DIP_FREQUENCY, 0), 2);
}

// Editor buttons open their sheet's editor for their channel; every event but the trigger then runs
// one update cycle and one refresh.
std::vector<std::string> opened;

TEST_F(Events, EditorButtonsOpenTheSheetsEditors) {
    SheetEditors recorder;
    recorder.open[EDITOR_HARMONIC] = [](int ch) { opened.push_back("harmonic " + std::to_string(ch)); };
    recorder.open[EDITOR_MODULATION] = [](int ch) { opened.push_back("modulation " + std::to_string(ch)); };
    recorder.open[EDITOR_INTER] = [](int ch) { opened.push_back("inter " + std::to_string(ch)); };
    recorder.open[EDITOR_RAMP] = [](int ch) { opened.push_back("ramp " + std::to_string(ch)); };
    recorder.open[EDITOR_FLICKER] = [](int ch) { opened.push_back("flick " + std::to_string(ch)); };
    const SheetEditors before = SetSheetEditors(recorder);
    struct Case {
        int tab, control;
        const char* opens;  // "" for none
    };
    const Case cases[] = {
        {TAB_AC, PWR_CMD_UPPER_U1, ""},
        {TAB_HARMONIC, PWR_CMD_UPPER_I2, "harmonic 4"},
        {TAB_HARMONIC, PWR_CMD_LOWER_U3, "modulation 2"},
        {TAB_INTERHARMONIC, PWR_CMD_UPPER_U1, "inter 0"},
        {TAB_INTERHARMONIC, PWR_CMD_LOWER_U1, ""},
        {TAB_DIP_SWELL, PWR_CMD_UPPER_I3, "ramp 5"},
        {TAB_FLICKER, PWR_CMD_UPPER_U2, "flick 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opens);
        showTab(c.tab);
        if (std::string(c.opens).empty()) {
            // A sheet without that editor does not show its button.
            int visible = 1;
            GetCtrlAttribute(sheet(), c.control, ATTR_VISIBLE, &visible);
            EXPECT_EQ(visible, 0);
            continue;
        }
        opened.clear();
        setUser(VAR_OUTPUT, 0, 1);  // sent and shown by the event's cycle and refresh
        UiTest_Click(sheet(), c.control);
        EXPECT_EQ(opened, Log{c.opens});
        EXPECT_EQ(MAP_Compare(VAR_OUTPUT, 0), 1);
        // Offline: the output switched on, and nothing sent.
        EXPECT_TRUE(UiTest_Striped(mainHandle, MAIN_LED_OUTPUT));
        UiTest_Click(mainHandle, MAIN_CMD_OUTPUT_OFF);
    }
    SetSheetEditors(before);
}

// The sheet table against the loaded sheets: a button group is on show exactly where the table puts
// an editor behind it, each of its buttons opens that editor for its own channel, and every editor
// is reached from one button group only.
std::vector<std::pair<int, int>> openedEditors;  // editor, channel

template <int Editor>
void recordOpen(int channel) {
    openedEditors.emplace_back(Editor, channel);
}

TEST_F(Events, EveryButtonOpensTheEditorTheSheetTableNames) {
    SheetEditors recorder;
    recorder.open[EDITOR_HARMONIC] = recordOpen<EDITOR_HARMONIC>;
    recorder.open[EDITOR_MODULATION] = recordOpen<EDITOR_MODULATION>;
    recorder.open[EDITOR_RAMP] = recordOpen<EDITOR_RAMP>;
    recorder.open[EDITOR_INTER] = recordOpen<EDITOR_INTER>;
    recorder.open[EDITOR_FLICKER] = recordOpen<EDITOR_FLICKER>;
    const SheetEditors before = SetSheetEditors(recorder);
    int groupsPerEditor[EDITOR_COUNT] = {};
    for (const SheetTexts& row : SHEET_TEXTS) {
        showTab(row.tab);
        for (const bool upper : {true, false}) {
            const int editor = upper ? row.upperEditor : row.lowerEditor;
            SCOPED_TRACE("tab " + std::to_string(row.tab) + (upper ? " upper" : " lower"));
            if (editor != EDITOR_NONE) ++groupsPerEditor[editor];
            for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
                const int button = upper ? PWR_CHANNEL_CTRLS[ch].upper : PWR_CHANNEL_CTRLS[ch].lower;
                int visible = -1;
                ASSERT_GE(GetCtrlAttribute(sheet(), button, ATTR_VISIBLE, &visible), 0);
                EXPECT_EQ(visible, editor != EDITOR_NONE ? 1 : 0);
                if (editor == EDITOR_NONE) continue;
                openedEditors.clear();
                UiTest_Click(sheet(), button);
                EXPECT_EQ(openedEditors, (std::vector<std::pair<int, int>>{{editor, ch}}));
            }
        }
    }
    for (int editor = 0; editor < EDITOR_COUNT; ++editor) EXPECT_EQ(groupsPerEditor[editor], 1) << editor;
    SetSheetEditors(before);
}

// "Take over from Power AC": the AC sheet's point becomes the sheet's own.
struct AcPoint {
    int on[MAP_CHANNELS];
    double amplitude[MAP_CHANNELS];
    double phase[MAP_CHANNELS];
    double frequency;
};
constexpr AcPoint kAcPoint = {{1, 1, 0, 1, 1, 0}, {230, 231, 232, 5, 4, 3}, {0, 240, 120, 10, 250, 130}, 60};

class TakeOver : public Sheets {
protected:
    // The point on the AC sheet, sent, then the sheet `tab` on show.
    void setAcPointAndShow(int tab) {
        showTab(TAB_AC);
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            setUser(VAR_AC_ON, ch, kAcPoint.on[ch]);
            setUser(VAR_AC_AMPLITUDE, ch, kAcPoint.amplitude[ch]);
            setUser(VAR_AC_PHASE, ch, kAcPoint.phase[ch]);
        }
        setUser(VAR_AC_FREQUENCY, 0, kAcPoint.frequency);
        sendAndShow();
        showTab(tab);
    }
};

TEST_F(TakeOver, TheSheetsShowTheAcPoint) {
    for (const int tab : {TAB_HARMONIC, TAB_DIP_SWELL, TAB_FLICKER}) {
        SCOPED_TRACE(tab);
        setAcPointAndShow(tab);
        if (tab == TAB_FLICKER) {
            setUser(VAR_MOD_DEPTH, 0, 10.0);  // a fluctuation: its relative change stays
            sendAndShow();
        }
        UiTest_Click(sheet(), PWR_CMD_TAKE_OVER);
        const MapTabBlock& block = MAP_TAB_BLOCKS[tab];
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            EXPECT_EQ(deviceInt(block.on, ch), kAcPoint.on[ch]) << ch;
            EXPECT_DOUBLE_EQ(deviceDouble(block.phase, ch), kAcPoint.phase[ch]) << ch;
            std::string shown = amplitude(ch);
            EXPECT_NEAR(GetNumberFromString(shown), kAcPoint.amplitude[ch], 1e-9) << ch;
        }
        EXPECT_DOUBLE_EQ(deviceDouble(block.frequency, 0), kAcPoint.frequency);
        if (tab == TAB_FLICKER) {
            EXPECT_NEAR(deviceDouble(VAR_MOD_DEPTH, 0), 10.0, 1e-9);
        }
    }
    // The sheets without base values of their own have no such button.
    for (const int tab : {TAB_DC, TAB_AC, TAB_INTERHARMONIC}) {
        showTab(tab);
        int visible = 1;
        GetCtrlAttribute(sheet(), PWR_CMD_TAKE_OVER, ATTR_VISIBLE, &visible);
        EXPECT_EQ(visible, 0) << tab;
    }
}

// One edit: what differs from the AC sheet is sent and read back in one update cycle, nothing else.
TEST_F(TakeOver, IsOneUpdateCycle) {
    struct Case {
        const char* simModel;
        int tab;
        Log sent;
    };
    const Case cases[] = {
        {"Q417",
         TAB_HARMONIC,
         {"PHAR:VOLT2:STAT OFF", "PHAR:VOLT2:STAT?", "PHAR:VOLT1 220", "PHAR:VOLT1?", "PHAR:CURR1:PHAS 30",
          "PHAR:CURR1:PHAS?", "PHAR:FREQ 50", "PHAR:FREQ?", "OUTP:STAT?"}},
        {"F6100",
         TAB_HARMONIC,
         {"SOUR:PHAS2:VOLT:STAT OFF", "SOUR:PHAS2:VOLT:STAT?", "SOUR:PHAS1:VOLT:RANG 1008,1008",
          "SOUR:PHAS1:VOLT:MHAR:AMPL 220", "SOUR:PHAS1:VOLT:MHAR:AMPL?", "SOUR:PHAS1:CURR:PHAS:ADJ ON",
          "SOUR:PHAS1:CURR:PHAS 30", "SOUR:PHAS1:CURR:PHAS?", "SOUR:FREQ 50", "SOUR:FREQ?", "OUTP:STAT?"}},
        // The Q417 holds the dip level in volts: it follows the new amplitude in the same cycle.
        {"Q417",
         TAB_DIP_SWELL,
         {"PDIP:VOLT2:STAT OFF", "PDIP:VOLT2:STAT?", "PDIP:VOLT1 220", "PDIP:VOLT1?", "PDIP:CURR1:PHAS 30",
          "PDIP:CURR1:PHAS?", "PDIP:FREQ 50", "PDIP:FREQ?", "PDIP:VOLT1:LEV 220", "PDIP:VOLT1:LEV?",
          "OUTP:STAT?"}},
        {"F6100",
         TAB_FLICKER,
         {"SOUR:PHAS2:VOLT:STAT OFF", "SOUR:PHAS2:VOLT:STAT?", "SOUR:PHAS1:VOLT:RANG 1008,1008",
          "SOUR:PHAS1:VOLT:MHAR:AMPL 220", "SOUR:PHAS1:VOLT:MHAR:AMPL?", "SOUR:PHAS1:CURR:PHAS:ADJ ON",
          "SOUR:PHAS1:CURR:PHAS 30", "SOUR:PHAS1:CURR:PHAS:ADJ OFF", "SOUR:PHAS1:CURR:PHAS?", "SOUR:FREQ 50",
          "SOUR:FREQ?", "OUTP:STAT?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.simModel) + " " + std::to_string(c.tab));
        CloseInterface();
        place(c.simModel);
        open(SYNC_RESET);
        setAcPointAndShow(c.tab);
        UiTest_Click(sheet(), PWR_CMD_TAKE_OVER);
        // The AC sheet moves on in one of each: an on switch, an amplitude, a phase, the frequency.
        showTab(TAB_AC);
        setUser(VAR_AC_ON, 1, 0);
        setUser(VAR_AC_AMPLITUDE, 0, 220.0);
        setUser(VAR_AC_PHASE, 3, 30.0);
        setUser(VAR_AC_FREQUENCY, 0, 50.0);
        sendAndShow();
        showTab(c.tab);
        instrument().clearLog();
        UiTest_Click(sheet(), PWR_CMD_TAKE_OVER);
        EXPECT_EQ(traffic(), c.sent);
    }
}

}  // namespace
