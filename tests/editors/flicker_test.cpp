// The flicker editor: upper amplitude and relative change in, amplitude and depth stored, the
// severity from the Pst tables, the guards and Reset (OK and Cancel: ok_cancel_test.cpp).
#include "editors/flicker.h"

#include "editors/flicker_tables.h"
#include "editors_fixture.h"
#include "i18n/text.h"
#include "platform/ui/easytab.h"

namespace {

using edtest::Editors;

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

// A typed Pst sets the relative change that gives it by the table of the chosen edition, keeping
// the upper amplitude; the severity field then shows the target back.
TEST_F(Flicker, ATargetPstSetsTheRelativeChangeByTheChosenTable) {
    const struct {
        int edition;
        double modFrequency;  // Hz: two changes per period
        const char* pst;
        const char* relative;
        const char* shown;
    } cases[] = {
        {FLICK_EDITION_1_A1, 1.0, "1", "0.715", "1.000"},         // 120 changes per minute
        {FLICK_EDITION_1_A1, 39.0 / 120, "1", "0.906", "1.000"},  // a point of the table
        {FLICK_EDITION_2, 39.0 / 120, "1", "0.894", "1.000"},
        {FLICK_EDITION_2, 39.0 / 120, "0.5", "0.447", "0.500"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edition << " " << c.modFrequency << " Hz " << c.pst);
        config.flickerEdition = c.edition;
        setUser(VAR_MOD_FREQUENCY, 0, c.modFrequency);
        setUser(VAR_HARM_FREQUENCY, 0, 50.0);
        MAP_UpdateDevice();
        EditFlick(0);
        EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_EDITION), FLICK_EditionName(c.edition));
        type(EDITFLICK_STR_AMPLITUDE, "230");
        type(EDITFLICK_STR_FLICKER, c.pst);
        EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_DEPTH), c.relative);
        EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_AMPLITUDE), "230.000");
        EXPECT_EQ(severity(), c.shown);
        EXPECT_FALSE(UiTest_Visible(p, EDITFLICK_LBL_PST_NOTE));
        UiTest_Click(p, EDITFLICK_CMD_CANCEL);
    }
}

// The note says what became of a target the table does not plainly give; the next edit clears it.
TEST_F(Flicker, ATargetPstOutsideTheTableSaysSo) {
    model = MODEL_Q417;  // depth at most 30 %: a change of at most 46.154 %
    setUser(VAR_MOD_FREQUENCY, 0, 39.0 / 120);
    MAP_UpdateDevice();
    EditFlick(0);
    type(EDITFLICK_STR_AMPLITUDE, "100");  // below the 120 V lamp
    type(EDITFLICK_STR_DEPTH, "1");
    const struct {
        const char* pst;
        int note;
        const char* relative;
        const char* shown;  // the severity field afterwards
    } cases[] = {
        {"1", TEXT_FLICKER_TARGET_EXTENDED, "1.069", "1.000"},  // the voltage line extended below 120 V
        {"0", TEXT_FLICKER_TARGET_UNREACHABLE, "1.069", "1.000"},
        {"x", TEXT_FLICKER_TARGET_UNREACHABLE, "1.069", "1.000"},
        {"500", TEXT_FLICKER_TARGET_UNREACHABLE, "1.069", "1.000"},  // a change beyond 200 %
        {"100", TEXT_FLICKER_TARGET_LIMITED, "46.154", "43.171"},    // what the largest depth gives
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pst);
        type(EDITFLICK_STR_FLICKER, c.pst);
        EXPECT_EQ(UiTest_Text(p, EDITFLICK_LBL_PST_NOTE), GetText(c.note));
        EXPECT_TRUE(UiTest_Visible(p, EDITFLICK_LBL_PST_NOTE));
        EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_DEPTH), c.relative);
        EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_AMPLITUDE), "100.000");
        EXPECT_EQ(severity(), c.shown);
    }
    type(EDITFLICK_STR_DEPTH, "1");
    EXPECT_FALSE(UiTest_Visible(p, EDITFLICK_LBL_PST_NOTE));
}

// Choosing another edition while the editor is open shows it and the severity by its table.
TEST_F(Flicker, AnotherEditionShowsItsSeverityAtOnce) {
    setUser(VAR_MOD_FREQUENCY, 0, 39.0 / 120);
    MAP_UpdateDevice();
    EditFlick(0);
    type(EDITFLICK_STR_AMPLITUDE, "230");
    type(EDITFLICK_STR_DEPTH, "0.894");
    EXPECT_EQ(severity(), "0.987");
    type(EDITFLICK_STR_FLICKER, "0");
    ASSERT_TRUE(UiTest_Visible(p, EDITFLICK_LBL_PST_NOTE));
    config.flickerEdition = FLICK_EDITION_2;
    FLICK_ShowEdition();
    EXPECT_EQ(severity(), "1.000");
    EXPECT_FALSE(UiTest_Visible(p, EDITFLICK_LBL_PST_NOTE));  // it spoke of the other table
    EXPECT_EQ(UiTest_Text(p, EDITFLICK_STR_EDITION), "IEC 61000-4-15 Ed. 2 (2010)");
}

}  // namespace
