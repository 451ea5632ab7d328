// The harmonic editor as the operator uses it: spectrum, list, fields, keys and the instrument.
#include "editors/harmonic.h"

#include <cmath>
#include <cstring>
#include <string>

#include "editors_fixture.h"
#include "i18n/text_ids.h"
#include "platform/ui/easytab.h"

namespace {

using edtest::Editors;
using edtest::messages;

class Harmonic : public Editors {
protected:
    void SetUp() override {
        Editors::SetUp();
        selectedGraph = 0;
        UiTest_ClickTab(mainHandle, tabCtrl, TAB_HARMONIC);
        // Every channel alone, rather than the defaults' one group of all six.
        for (int c = 0; c < MAP_CHANNELS; ++c) setUser(VAR_HARM_GROUP, c, c);
        MAP_UpdateDevice();
        p = EditorPanel(EDITOR_HARMONIC);
    }
    void open(int channel = 0) {
        EditHarmonic(channel);
        ASSERT_TRUE(visible(EDITOR_HARMONIC));
    }
    void select(int n) { ASSERT_EQ(UiTest_SelectIndex(p, EDITHARM_LST_HARMONIC, n - 1), 0); }
    void typeAmplitude(const std::string& text) { UiTest_TypeAndCommit(p, EDITHARM_STR_HARMONIC, text); }
    void typeAngle(const std::string& text) { UiTest_TypeAndCommit(p, EDITHARM_STR_ANGLE, text); }
    void focus() { UiTest_Focus(p, EDITHARM_GRAPH_HARMONIC); }
    void groupWith(int channel) {
        UiTest_Click(p, EDITHARM_TGL_GROUP);
        UiTest_Click(p, GetHarmChannelToggle(channel));
    }
    static double amplitude(int n, int ch = 0) { return user.harmonic[n - 1][ch]; }
    static double phase(int n, int ch = 0) { return user.harmonicPhase[n - 1][ch]; }
    std::string rowText(int n, int column) {
        const auto row = UiTest_ListRow(p, EDITHARM_LST_HARMONIC, n - 1);
        return column < static_cast<int>(row.size()) ? row[column].text : "";
    }
    bool overRange() { return UiTest_BackColor(p, EDITHARM_LED_OVER) == VAL_RED; }

    int p = -1;
};

TEST_F(Harmonic, TheFundamentalFollowsTheSquareSum) {
    open();
    select(3);
    typeAmplitude("60");
    EXPECT_DOUBLE_EQ(amplitude(3), 60.0);
    EXPECT_DOUBLE_EQ(amplitude(1), 80.0);
    EXPECT_EQ(rowText(1, 1), "80.000");
    EXPECT_EQ(rowText(3, 1), "60.000");
    EXPECT_FALSE(overRange());

    // 43.6 % would be left: refused, 60 % shown again; the lamp tells why.
    typeAmplitude("90");
    EXPECT_DOUBLE_EQ(amplitude(3), 60.0);
    EXPECT_DOUBLE_EQ(amplitude(1), 80.0);
    EXPECT_EQ(UiTest_Text(p, EDITHARM_STR_HARMONIC), "60.000");
    EXPECT_TRUE(overRange());

    // Squares adding up to exactly 10000 leave no fundamental.
    select(2);
    typeAmplitude("80");
    EXPECT_DOUBLE_EQ(amplitude(2), 0.0);
    EXPECT_DOUBLE_EQ(amplitude(1), 80.0);

    // The fundamental itself is never typed.
    select(1);
    typeAmplitude("20");
    EXPECT_DOUBLE_EQ(amplitude(1), 80.0);
}

// A table whose fundamental is below this model's minimum (made for a 6100) can be brought back
// edit by edit; only an edit that makes it worse is refused.
TEST_F(Harmonic, BelowTheMinimumOnlyAWorseFundamentalIsRefused) {
    user.harmonic[2][0] = std::sqrt(10000.0 - 31.6 * 31.6);
    open();
    EXPECT_NEAR(amplitude(1), 50.0, 1e-9);  // stored within the model's limits
    select(3);
    typeAmplitude("96");
    EXPECT_NEAR(amplitude(3), std::sqrt(10000.0 - 31.6 * 31.6), 1e-9);
    typeAmplitude("90");
    EXPECT_DOUBLE_EQ(amplitude(3), 90.0);
    typeAmplitude("60");
    EXPECT_DOUBLE_EQ(amplitude(1), 80.0);
}

TEST_F(Harmonic, PhasesWrapIntoTheModelsRange) {
    struct Case {
        int model;
        const char* typed;
        double stored;
    } cases[] = {
        {MODEL_F6100, "270", -90.0}, {MODEL_F6100, "-200", -180.0}, {MODEL_Q417, "-90", 270.0},
        {MODEL_Q417, "400", 360.0},  {MODEL_F6003, "12,5", 12.5},
    };
    open();
    select(5);
    typeAmplitude("10");
    for (const Case& c : cases) {
        model = c.model;
        typeAngle(c.typed);
        EXPECT_DOUBLE_EQ(phase(5), c.stored) << c.typed;
    }
    // A harmonic that is not there keeps no phase.
    select(6);
    typeAngle("45");
    EXPECT_DOUBLE_EQ(phase(6), 0.0);
}

TEST_F(Harmonic, TheFundamentalsPhaseIsShownButNotEdited) {
    open();
    EXPECT_FALSE(UiTest_Enabled(p, EDITHARM_STR_ANGLE));
    EXPECT_EQ(UiTest_Text(p, EDITHARM_STR_ANGLE), "0.000");
    select(2);
    EXPECT_TRUE(UiTest_Enabled(p, EDITHARM_STR_ANGLE));
    EXPECT_EQ(UiTest_Text(p, EDITHARM_STR_ANGLE), "0.000");
}

TEST_F(Harmonic, AGroupSharesEveryEditAndZeroingClearsThePhaseOfAll) {
    open();
    groupWith(1);
    select(4);
    typeAmplitude("2.5");
    typeAngle("45");
    for (int ch : {0, 1}) {
        EXPECT_DOUBLE_EQ(amplitude(4, ch), 2.5) << ch;
        EXPECT_DOUBLE_EQ(phase(4, ch), 45.0) << ch;
    }
    EXPECT_EQ(UiTest_Text(p, EDITHARM_STR_HARMONIC), "2.500");
    EXPECT_DOUBLE_EQ(amplitude(4, 2), 0.0);
    typeAmplitude("0.000001");
    for (int ch : {0, 1}) {
        EXPECT_DOUBLE_EQ(amplitude(4, ch), 0.0) << ch;
        EXPECT_DOUBLE_EQ(phase(4, ch), 0.0) << ch;
    }
}

// The defaults put all six channels in one group: "10 % of the 5th on U1" is still U1's alone.
TEST_F(Harmonic, OpenedFromAChannelOfTheDefaultGroupItEditsThatChannel) {
    for (int c = 0; c < MAP_CHANNELS; ++c) setUser(VAR_HARM_GROUP, c, 0);
    MAP_UpdateDevice();
    open(0);
    select(5);
    typeAmplitude("10");
    EXPECT_DOUBLE_EQ(amplitude(5, 0), 10.0);
    for (int ch = 1; ch < MAP_CHANNELS; ++ch) EXPECT_DOUBLE_EQ(amplitude(5, ch), 0.0) << ch;
    UiTest_Click(p, EDITHARM_CMD_OK);
    EXPECT_DOUBLE_EQ(device.harmonic[4][0], 10.0);
    EXPECT_DOUBLE_EQ(device.harmonic[4][3], 0.0);
    // The others keep their group and its content.
    open(3);
    EXPECT_EQ(UiTest_Text(p, EDITHARM_LBL_REACH), "I1");
    for (int ch = 1; ch < MAP_CHANNELS; ++ch)
        EXPECT_EQ(FRAME_Lead(EDITOR_HARMONIC, ch), ch == 3 ? 3 : 1) << ch;
}

TEST_F(Harmonic, KeysAndButtonsWaitForTheEditorsFocus) {
    open();
    UiTest_Click(p, EDITHARM_CMD_NEXT);
    UiTest_Key(p, EDITHARM_GRAPH_HARMONIC, VAL_RIGHT_ARROW_VKEY);
    UiTest_Key(p, EDITHARM_GRAPH_HARMONIC, VAL_UP_ARROW_VKEY);
    EXPECT_EQ(selectedHarmonic, 1);
    EXPECT_EQ(UiTest_Plots(p, EDITHARM_GRAPH_HARMONIC).size(), 1u);  // no mark yet

    focus();
    UiTest_Click(p, EDITHARM_CMD_NEXT);
    UiTest_Key(p, EDITHARM_GRAPH_HARMONIC, VAL_RIGHT_ARROW_VKEY);
    EXPECT_EQ(selectedHarmonic, 3);
    UiTest_Key(p, EDITHARM_GRAPH_HARMONIC, VAL_UP_ARROW_VKEY);
    UiTest_Key(p, EDITHARM_GRAPH_HARMONIC, VAL_UP_ARROW_VKEY);
    EXPECT_DOUBLE_EQ(amplitude(3), 2.0);
    UiTest_Key(p, EDITHARM_GRAPH_HARMONIC, VAL_DOWN_ARROW_VKEY);
    EXPECT_DOUBLE_EQ(amplitude(3), 1.0);
    UiTest_Click(p, EDITHARM_CMD_PREV);
    EXPECT_EQ(selectedHarmonic, 2);
    int index = -1;
    GetCtrlIndex(p, EDITHARM_LST_HARMONIC, &index);
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(UiTest_HasFocus(p, EDITHARM_GRAPH_HARMONIC));
    // The walk stops at both ends.
    for (int i = 0; i < 3; ++i) UiTest_Key(p, EDITHARM_GRAPH_HARMONIC, VAL_LEFT_ARROW_VKEY);
    EXPECT_EQ(selectedHarmonic, 1);
}

TEST_F(Harmonic, ADigitOnTheGraphStartsTheAmplitude) {
    open();
    focus();
    UiTest_Key(p, EDITHARM_GRAPH_HARMONIC, VAL_RIGHT_ARROW_VKEY);
    UiTest_Key(p, EDITHARM_GRAPH_HARMONIC, '7');
    EXPECT_EQ(UiTest_Text(p, EDITHARM_STR_HARMONIC), "7");
    EXPECT_TRUE(UiTest_HasFocus(p, EDITHARM_STR_HARMONIC));
    UiTest_TypeAndCommit(p, EDITHARM_STR_HARMONIC, "7.5");
    EXPECT_DOUBLE_EQ(amplitude(2), 7.5);
}

TEST_F(Harmonic, SpectrumMarkPreviewAndFrequency) {
    harmonic_count = 50;
    setUser(VAR_HARM_FREQUENCY, 0, 50.0);
    user.harmonic[6][0] = 20.0;
    open();
    int rows = 0;
    GetNumListItems(p, EDITHARM_LST_HARMONIC, &rows);
    EXPECT_EQ(rows, 50);
    EXPECT_EQ(UiTest_ListRow(p, EDITHARM_LST_HARMONIC, 0).size(), 2u);   // number, amplitude
    EXPECT_EQ(UiTest_ListRow(p, EDITHARM_LST_HARMONIC, 49).size(), 3u);  // and the phase
    EXPECT_EQ(UiTest_ListRow(p, EDITHARM_LST_HARMONIC, 6)[1].position, 60);
    EXPECT_EQ(UiTest_ListRow(p, EDITHARM_LST_HARMONIC, 6)[2].position, 110);
    EXPECT_EQ(UiTest_ListRow(p, EDITHARM_LST_HARMONIC, 6)[2].align, 'r');

    focus();
    select(7);
    EXPECT_EQ(UiTest_Text(p, EDITHARM_LBL_FREQUENCY), "(350 Hz)");
    EXPECT_EQ(UiTest_Text(p, EDITHARM_LBL_HARMONIC), "7.");
    const auto plots = UiTest_Plots(p, EDITHARM_GRAPH_HARMONIC);
    ASSERT_EQ(plots.size(), 3u);
    EXPECT_EQ(plots[0].y.size(), 51u);
    EXPECT_EQ(plots[0].style, VAL_VERTICAL_BAR);
    EXPECT_EQ(plots[0].y[0], 0.0);
    EXPECT_NEAR(plots[0].y[1], std::sqrt(10000.0 - 400.0), 1e-4);
    EXPECT_EQ(plots[1].color, VAL_RED);
    for (int n = 0; n <= 50; ++n) EXPECT_EQ(plots[1].y[n], n == 7 ? 20.0 : 0.0) << n;
    EXPECT_EQ(plots[2].x, (std::vector<double>{7.0}));
    EXPECT_EQ(plots[2].pointStyle, VAL_SOLID_CIRCLE);
    const auto preview = UiTest_Plots(p, EDITHARM_GRAPH_SAMPLE);
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_EQ(preview[0].y.size(), static_cast<size_t>(1024));
    EXPECT_NEAR(preview[0].y[0], 0.0, 1e-3);
}

TEST_F(Harmonic, ResetLeavesThePureFundamental) {
    open();
    groupWith(2);
    select(3);
    typeAmplitude("30");
    typeAngle("90");
    UiTest_Click(p, EDITHARM_CMD_RESET);
    for (int ch : {0, 2}) {
        EXPECT_DOUBLE_EQ(amplitude(1, ch), 100.0);
        EXPECT_DOUBLE_EQ(amplitude(3, ch), 0.0);
        EXPECT_DOUBLE_EQ(phase(3, ch), 0.0);
    }
    EXPECT_EQ(selectedHarmonic, 1);
    EXPECT_EQ(rowText(1, 1), "100.000");
    EXPECT_FALSE(overRange());
}

// The instrument finds the content beyond what it can put out: the operator is told and the editor
// stays open with the edits; Cancel then takes them back.
TEST_F(Harmonic, ARefusedTableKeepsTheEditorOpen) {
    connect("Q417");
    open();
    focus();
    // Many small harmonics: a fundamental of 96 % on screen, but more than the output can add up.
    for (int n = 2; n <= 31; ++n) {
        select(n);
        typeAmplitude("5");
    }
    EXPECT_TRUE(overRange());
    UiTest_Click(p, EDITHARM_CMD_OK);
    EXPECT_EQ(messages, (std::vector<int>{TEXT_HARMONIC_SETTINGS_REFUSED}));
    EXPECT_TRUE(visible(EDITOR_HARMONIC));
    EXPECT_DOUBLE_EQ(amplitude(31), 5.0);
    UiTest_Click(p, EDITHARM_CMD_CANCEL);
    EXPECT_FALSE(visible(EDITOR_HARMONIC));
    EXPECT_EQ(std::memcmp(user.harmonic, device.harmonic, sizeof user.harmonic), 0);
}

// The fundamental's phase is never sent but is read back: whatever `user` held (a file, a group
// join), one clean cycle leaves it as the instrument reports it, in both copies and on the field.
TEST_F(Harmonic, TheFundamentalsPhaseConvergesOnTheInstruments) {
    const struct {
        const char* simModel;
        const char* setPhase;  // the instrument's own fundamental phase of U1, set at its panel
        double reported;
    } cases[] = {
        {"Q417", "PHAR:VOLT1:HARM1:PHAS 45", 45},
        {"F6003", "PHAR:VOLT1:HARM1:PHAS 45", 45},
        // Harmonic 1 is the unit's level, in volts: it is set again as it is.
        {"F6100", "SOUR:PHAS1:VOLT:MHAR:HARM1 {level},-45", -45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.simModel);
        connect(c.simModel);
        std::string setPhase = c.setPhase;
        if (const auto at = setPhase.find("{level}"); at != std::string::npos)
            setPhase.replace(at, 7, std::to_string(instrument().number("amp.U1").value_or(0)));
        instrument().execute(setPhase);
        ASSERT_TRUE(instrument().errors().empty()) << instrument().errors().front();
        setUser(VAR_HARMONIC_PHASE, 0, 10.0);
        MAP_UpdateDevice();
        EXPECT_DOUBLE_EQ(phase(1), c.reported);
        EXPECT_DOUBLE_EQ(device.harmonicPhase[0][0], c.reported);
        open();
        EXPECT_FALSE(UiTest_Enabled(p, EDITHARM_STR_ANGLE));
        EXPECT_DOUBLE_EQ(std::stod(UiTest_Text(p, EDITHARM_STR_ANGLE)), c.reported);
        UiTest_Click(p, EDITHARM_CMD_CANCEL);
        CloseInterface();
    }
}

// An answer the program cannot read counts as accepted, as a missing one does.
TEST_F(Harmonic, AnUnreadableAnswerCountsAsAccepted) {
    connect("Q417");
    open();
    select(3);
    typeAmplitude("10");
    instrument().injectFault(sim::Fault::garbage("\n").always());
    UiTest_Click(p, EDITHARM_CMD_OK);
    instrument().clearFaults();
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(visible(EDITOR_HARMONIC));
}

}  // namespace
