// The editor fields that show one variable, and a value stored for a whole editing group.
#include <string>

#include "sheet_fixture.h"
#include "view/refresh.h"

namespace {

using sheettest::Sheets;

class Show : public Sheets {
protected:
    static int ringValue(int panel, int control) {
        int v = -1;
        GetCtrlVal(panel, control, &v);
        return v;
    }
};

TEST_F(Show, EachVariableGoesToItsEditorField) {
    struct Case {
        int id, channel;
        double value;
        int* panel;
        int control, unitControl;
        std::string text, unit;
    };
    const std::string percent = UnitLabel(PREFIX_NONE, UNIT_PERCENT);
    const std::string degree = UnitLabel(PREFIX_NONE, UNIT_DEGREE);
    const Case cases[] = {
        {VAR_DIP_AMPLITUDE, 0, 230, &editrampHandle, EDITRAMP_STR_AMPLITUDE1, EDITRAMP_LBL_UNIT_AMPLITUDE1,
         "230.000", "V"},
        {VAR_DIP_AMPLITUDE, 3, 0.2, &editrampHandle, EDITRAMP_STR_AMPLITUDE1, EDITRAMP_LBL_UNIT_AMPLITUDE1,
         "200.000", "mA"},
        {VAR_DIP_FREQUENCY, 0, 45, &dipHandle, PWR_STR_FREQ, PWR_LBL_UNIT_F, "45.000", "Hz"},
        {VAR_DIP_AMPLITUDE2, 1, 80, &editrampHandle, EDITRAMP_STR_AMPLITUDE2, EDITRAMP_LBL_UNIT_AMPLITUDE2,
         "80.00", percent},
        {VAR_DIP_TIME2, 0, 2, &editrampHandle, EDITRAMP_STR_TIME2, EDITRAMP_LBL_UNIT_T2, "2.0000", "s"},
        {VAR_DIP_TIME3, 0, 0.5, &editrampHandle, EDITRAMP_STR_TIME3, EDITRAMP_LBL_UNIT_T3, "0.5000", "s"},
        {VAR_DIP_TIME4, 0, 3, &editrampHandle, EDITRAMP_STR_TIME4, EDITRAMP_LBL_UNIT_T4, "3.0000", "s"},
        {VAR_DIP_ANGLE, 2, 90, &editrampHandle, EDITRAMP_STR_ANGLE, EDITRAMP_LBL_UNIT_ANGLE, "90.00", degree},
        {VAR_MOD_DUTY, 4, 25, &editmodHandle, EDITMOD_STR_DUTY, EDITMOD_LBL_UNIT_DUTY, "25", percent},
        {VAR_INTER_AMPLITUDE, 1, 20, &editinterHandle, EDITINTER_STR_AMPLITUDE1,
         EDITINTER_LBL_UNIT_AMPLITUDE1, "20.0000", "V"},
        {VAR_INTER_AMPLITUDE2, 5, 0.1, &editinterHandle, EDITINTER_STR_AMPLITUDE2,
         EDITINTER_LBL_UNIT_AMPLITUDE2, "100.000", "mA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        setUser(c.id, c.channel, c.value);
        MAP_Show(MAP_USER, c.id, c.channel);
        EXPECT_EQ(UiTest_Text(*c.panel, c.control), c.text);
        EXPECT_EQ(UiTest_Text(*c.panel, c.unitControl), c.unit);
    }
}

TEST_F(Show, RingsTakeTheStoredInteger) {
    struct Case {
        int id, value;
        int* panel;
        int control;
    };
    const Case cases[] = {
        {VAR_DIP_REPEAT, 1, &editrampHandle, EDITRAMP_RING_REPEAT},
        {VAR_DIP_SYNC, 1, &editrampHandle, EDITRAMP_RING_SYNC},
        {VAR_DIP_INPUT, 1, &editrampHandle, EDITRAMP_RING_INPUT},
        {VAR_MOD_SHAPE, 2, &editmodHandle, EDITMOD_RING_SHAPE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        setUser(c.id, 0, c.value);
        MAP_Show(MAP_USER, c.id, 0);
        EXPECT_EQ(ringValue(*c.panel, c.control), c.value);
    }
}

// The flicker editor shows the upper amplitude, and the relative change instead of the depth; the
// modulation editor shows the depth itself.
TEST_F(Show, DepthAndAmplitudeFollowTheSheetOnShow) {
    showTab(TAB_FLICKER);
    setUser(VAR_HARM_AMPLITUDE, 0, 100.0);
    setUser(VAR_MOD_DEPTH, 0, 10.0);
    const std::string modulationDepth = UiTest_Text(editmodHandle, EDITMOD_STR_DEPTH);
    MAP_Show(MAP_USER, VAR_HARM_AMPLITUDE, 0);
    MAP_Show(MAP_USER, VAR_MOD_DEPTH, 0);
    EXPECT_EQ(UiTest_Text(editflickHandle, EDITFLICK_STR_AMPLITUDE), "110.000");
    EXPECT_EQ(UiTest_Text(editflickHandle, EDITFLICK_LBL_UNIT_AMPLITUDE1), "V");
    EXPECT_EQ(UiTest_Text(editflickHandle, EDITFLICK_STR_DEPTH), "18.182");
    EXPECT_EQ(UiTest_Text(editmodHandle, EDITMOD_STR_DEPTH), modulationDepth);  // not its sheet

    showTab(TAB_HARMONIC);
    setUser(VAR_MOD_DEPTH, 0, 12.0);
    setUser(VAR_HARM_AMPLITUDE, 0, 50.0);
    MAP_Show(MAP_USER, VAR_MOD_DEPTH, 0);
    MAP_Show(MAP_USER, VAR_HARM_AMPLITUDE, 0);  // no editor shows it on this sheet
    EXPECT_EQ(UiTest_Text(editmodHandle, EDITMOD_STR_DEPTH), "12.000");
    EXPECT_EQ(UiTest_Text(editflickHandle, EDITFLICK_STR_DEPTH), "18.182");
    EXPECT_EQ(UiTest_Text(editflickHandle, EDITFLICK_STR_AMPLITUDE), "110.000");
}

// One channel, clamped, then shown; the editors write whole groups through their frame
// (tests/editors).
TEST_F(Show, UpdateVariableStoresOneChannelClampedAndShowsIt) {
    showTab(TAB_HARMONIC);
    const double depth = 12.0;
    MAP_UpdateVariable(MAP_USER, VAR_MOD_DEPTH, 0, &depth, 1);
    const double expected[MAP_CHANNELS] = {12, 0, 0, 0, 0, 0};
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) EXPECT_EQ(userDouble(VAR_MOD_DEPTH, ch), expected[ch]) << ch;
    EXPECT_EQ(UiTest_Text(editmodHandle, EDITMOD_STR_DEPTH), "12.000");

    // Limited; ints stay ints.
    const double tooDeep = 50.0;
    MAP_UpdateVariable(MAP_USER, VAR_MOD_DEPTH, 4, &tooDeep, 0);
    EXPECT_EQ(userDouble(VAR_MOD_DEPTH, 4), 30.0);
    EXPECT_EQ(UiTest_Text(editmodHandle, EDITMOD_STR_DEPTH), "12.000");  // not shown
    const int shape = 1;
    MAP_UpdateVariable(MAP_USER, VAR_MOD_SHAPE, 4, &shape, 1);
    EXPECT_EQ(userInt(VAR_MOD_SHAPE, 4), 1);
    EXPECT_EQ(userInt(VAR_MOD_SHAPE, 0), 0);
    EXPECT_EQ(ringValue(editmodHandle, EDITMOD_RING_SHAPE), 1);

    // A single-valued variable.
    const double time = 2.5;
    MAP_UpdateVariable(MAP_USER, VAR_DIP_TIME2, 0, &time, 1);
    EXPECT_EQ(userDouble(VAR_DIP_TIME2, 0), 2.5);
    EXPECT_EQ(UiTest_Text(editrampHandle, EDITRAMP_STR_TIME2), "2.5000");
}

}  // namespace
