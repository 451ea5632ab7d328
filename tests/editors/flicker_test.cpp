// The flicker editor: upper amplitude and relative change in, amplitude and depth stored, the
// severity from the Pst tables, the guards, Reset, OK and Cancel.
#include "editors/flicker.h"

#include "editors_fixture.h"
#include "platform/ui/easytab.h"

namespace {

using edtest::Editors;
using Log = std::vector<std::string>;

class Flicker : public Editors {
protected:
    void SetUp() override {
        Editors::SetUp();
        toSheet();
        p = EditorPanel(EDITOR_FLICKER);
    }
    static void toSheet() { toSheetOf(EDITOR_FLICKER); }
    void type(int control, const std::string& text) const { typeInto(p, control, text); }
    std::string severity() { return UiTest_Text(p, EDITFLICK_STR_FLICKER); }
    int p = -1;
};

TEST_F(Flicker, OnePercentAtTwentyChangesPerMinute) {
    setUser(VAR_MOD_FREQUENCY, 0, 1.0 / 6);
    MAP_UpdateDevice();  // the editor starts from the instrument's image
    EditFlick(0);
    type(EDITFLICK_STR_AMPLITUDE, "230");
    type(EDITFLICK_STR_DEPTH, "1");
    EXPECT_NEAR(userDouble(VAR_HARM_AMPLITUDE, 0), 228.85, 1e-9);
    EXPECT_NEAR(userDouble(VAR_MOD_DEPTH, 0), 100.0 / 199, 1e-9);
    EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_AMPLITUDE), "230.000");
    EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_DEPTH), "1.000");
    EXPECT_EQ(severity(), "0.892");
    EXPECT_TRUE(UiTest_Enabled(p, EDITFLICK_STR_FLICKER));
    // A new upper amplitude keeps the relative change.
    type(EDITFLICK_STR_AMPLITUDE, "120");
    EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_DEPTH), "1.000");
    EXPECT_NEAR(userDouble(VAR_MOD_DEPTH, 0), 100.0 / 199, 1e-9);
}

// A limited depth keeps the upper amplitude: the amplitude follows the depth that was stored.
TEST_F(Flicker, ALimitedDepthKeepsTheUpperAmplitude) {
    model = MODEL_Q417;  // depth at most 30 %
    EditFlick(0);
    type(EDITFLICK_STR_AMPLITUDE, "230");
    type(EDITFLICK_STR_DEPTH, "60");
    EXPECT_DOUBLE_EQ(userDouble(VAR_MOD_DEPTH, 0), 30);
    EXPECT_NEAR(userDouble(VAR_HARM_AMPLITUDE, 0), 230 / 1.3, 1e-9);
    EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_AMPLITUDE), "230.000");
    EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_DEPTH), "46.154");
}

// What cannot be split into an amplitude and a depth changes nothing and shows the stored values.
TEST_F(Flicker, TypedValuesThatCannotBeSplit) {
    EditFlick(0);
    type(EDITFLICK_STR_AMPLITUDE, "100");
    type(EDITFLICK_STR_DEPTH, "10");
    const double amplitude = userDouble(VAR_HARM_AMPLITUDE, 0), depth = userDouble(VAR_MOD_DEPTH, 0);
    const struct {
        int control;
        const char* text;
    } cases[] = {
        {EDITFLICK_STR_AMPLITUDE, "0"}, {EDITFLICK_STR_AMPLITUDE, "-5"}, {EDITFLICK_STR_AMPLITUDE, "x"},
        {EDITFLICK_STR_DEPTH, "200"},   {EDITFLICK_STR_DEPTH, "250"},    {EDITFLICK_STR_DEPTH, "-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        type(c.control, c.text);
        EXPECT_EQ(userDouble(VAR_HARM_AMPLITUDE, 0), amplitude);
        EXPECT_EQ(userDouble(VAR_MOD_DEPTH, 0), depth);
        EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_AMPLITUDE), "100.000");
        EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_DEPTH), "10.000");
    }
}

TEST_F(Flicker, ACurrentHasNoSeverity) {
    EditFlick(3);
    EXPECT_FALSE(UiTest_Enabled(p, EDITFLICK_STR_FLICKER));
    EXPECT_EQ(severity(), "");
    std::string label;
    GetCtrlAttribute(p, EDITFLICK_STR_DEPTH, ATTR_LABEL_TEXT, label);
    EXPECT_EQ(label, "A/A");
    type(EDITFLICK_STR_AMPLITUDE, "2");
    type(EDITFLICK_STR_DEPTH, "5");
    EXPECT_EQ(severity(), "");
    UiTest_Click(p, EDITFLICK_TGL_U1);
    EXPECT_TRUE(UiTest_Enabled(p, EDITFLICK_STR_FLICKER));
    GetCtrlAttribute(p, EDITFLICK_STR_DEPTH, ATTR_LABEL_TEXT, label);
    EXPECT_EQ(label, "V/V");
}

TEST_F(Flicker, ResetShowsASeverityOfZero) {
    EditFlick(0);
    type(EDITFLICK_STR_AMPLITUDE, "230");
    type(EDITFLICK_STR_DEPTH, "1");
    ASSERT_NE(severity(), "0.000");
    UiTest_Click(p, EDITFLICK_CMD_RESET);
    EXPECT_EQ(userDouble(VAR_MOD_DEPTH, 0), 0);
    EXPECT_EQ(severity(), "0.000");
    EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_DEPTH), "0.000");
}

TEST_F(Flicker, OkSendsTheGroupsChangesAndCancelRestores) {
    struct Case {
        const char* model;
        Log traffic;
    } cases[] = {
        // A 1 % change of the defaults' steady 10 V: amplitude 10 / 1.005 V and depth 100 / 199 %.
        {"Q417",
         {"PHAR:VOLT1 9.950000000000001", "PHAR:VOLT1?", "PHAR:VOLT3 9.950000000000001", "PHAR:VOLT3?",
          "PHAR:VOLT1:MOD:DEPT 0.5025125628140703", "PHAR:VOLT1:MOD:DEPT?",
          "PHAR:VOLT3:MOD:DEPT 0.5025125628140703", "PHAR:VOLT3:MOD:DEPT?", "OUTP:STAT?"}},
        {"F6100",
         {"SOUR:PHAS1:VOLT:RANG 9.950000000000001,45", "SOUR:PHAS1:VOLT:MHAR:AMPL 9.950000000000001",
          "SOUR:PHAS1:VOLT:MHAR:AMPL?", "SOUR:PHAS3:VOLT:RANG 9.950000000000001,45",
          "SOUR:PHAS3:VOLT:MHAR:AMPL 9.950000000000001", "SOUR:PHAS3:VOLT:MHAR:AMPL?",
          "SOUR:PHAS1:VOLT:FHAR:MOD 0.5025125628140703,20", "SOUR:PHAS1:VOLT:FHAR:MOD?",
          "SOUR:PHAS3:VOLT:FHAR:MOD 0.5025125628140703,20", "SOUR:PHAS3:VOLT:FHAR:MOD?", "OUTP:STAT?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        MAP_ResetStructure(MAP_USER);  // the last case's edits gone from both copies
        MAP_Copy(MAP_USER, MAP_DEVICE);
        connect(c.model);
        toSheet();
        instrument().clearLog();
        EditFlick(0);
        UiTest_Click(p, EDITFLICK_TGL_GROUP);
        UiTest_Click(p, EDITFLICK_TGL_U3);
        type(EDITFLICK_STR_DEPTH, "1");
        EXPECT_TRUE(traffic().empty());
        UiTest_Click(p, EDITFLICK_CMD_OK);
        EXPECT_EQ(traffic(), c.traffic);
        EXPECT_FALSE(visible(EDITOR_FLICKER));

        EditFlick(0);
        type(EDITFLICK_STR_DEPTH, "2");
        UiTest_Click(p, EDITFLICK_CMD_CANCEL);
        EXPECT_NEAR(userDouble(VAR_MOD_DEPTH, 0), 100.0 / 199, 1e-9);
        CloseInterface();
    }
}

}  // namespace
