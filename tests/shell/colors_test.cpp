// The channel colours on the tab sheets' frames and the editors' toggles, as the widgets show them.
#include "shell/colors.h"

#include <string>

#include "resources/editor_frame.h"
#include "resources/pwr_table.h"
#include "shell/model_controls.h"
#include "started_shell.h"

namespace {

using shelltest::StartedShell;

const char* const kNames[] = {"U1", "U2", "U3", "I1", "I2", "I3"};

TEST_F(StartedShell, FramesShowTheChannelColoursAndAbsentUnitsTheDarkBackground) {
    config.channelColor[2] = ConfigRgb(1, 2, 3);
    enabledUnits[1] = enabledUnits[4] = 0;  // phase 2 absent
    SetColors();
    ASSERT_NE(backColor, 0);
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        SCOPED_TRACE(tab);
        const int panel = SheetHandle(tab);
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            const PwrChannelCtrls& row = PWR_CHANNEL_CTRLS[ch];
            EXPECT_EQ(UiTest_BackColor(panel, row.frame),
                      ch == 1 || ch == 4 ? backColor : config.channelColor[ch])
                << kNames[ch];
            EXPECT_EQ(UiTest_TextColor(panel, row.caption), VAL_WHITE);
            EXPECT_EQ(UiTest_BackColor(panel, row.caption), VAL_TRANSPARENT);
            EXPECT_EQ(UiTest_BackColor(panel, row.amplitudeUnit), VAL_TRANSPARENT);
            EXPECT_EQ(UiTest_BackColor(panel, row.phaseUnit), VAL_TRANSPARENT);
        }
        EXPECT_EQ(UiTest_BackColor(panel, PWR_FRAME_U3), ConfigRgb(1, 2, 3));
        // The sheets without powers hide their total.
        int powerShown = 0;
        GetCtrlAttribute(panel, PWR_FRAME_P, ATTR_VISIBLE, &powerShown);
        if (powerShown) {
            EXPECT_EQ(UiTest_BackColor(panel, PWR_FRAME_P), backColor);
            EXPECT_EQ(UiTest_TextColor(panel, PWR_LBL_P), VAL_WHITE);
        }
        for (const PwrPhaseCtrls& row : PWR_PHASE_CTRLS)
            EXPECT_EQ(UiTest_BackColor(panel, row.powerUnit), VAL_TRANSPARENT);
        EXPECT_EQ(UiTest_BackColor(panel, PWR_LBL_UNIT_P), VAL_TRANSPARENT);
    }
    // Back to all fitted (as after a disconnect): every frame in its colour again.
    for (int& unit : enabledUnits) unit = 1;
    SetColors();
    EXPECT_EQ(UiTest_BackColor(SheetHandle(TAB_AC), PWR_FRAME_U2), config.channelColor[1]);
    EXPECT_EQ(UiTest_BackColor(SheetHandle(TAB_AC), PWR_FRAME_I2), config.channelColor[4]);
}

TEST_F(StartedShell, EditorTogglesKeepTheChannelColourWhenTheUnitIsAbsent) {
    enabledUnits[1] = enabledUnits[4] = 0;
    SetColors();
    for (const EditorFrame& frame : EDITOR_FRAMES) {
        SCOPED_TRACE(frame.panel);
        const int panel = EditorHandle(frame.panel);
        ASSERT_GT(panel, 0);
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            const int toggle = frame.toggles[ch];
            SetCtrlVal(panel, toggle, 1);  // the colour shows while pressed
            EXPECT_EQ(UiTest_BackColor(panel, toggle), config.channelColor[ch]) << kNames[ch];
            EXPECT_EQ(UiTest_TextColor(panel, toggle), VAL_WHITE);
            EXPECT_EQ(UiTest_Text(panel, toggle), kNames[ch]);
            SetCtrlVal(panel, toggle, 0);
            EXPECT_EQ(UiTest_Text(panel, toggle), kNames[ch]);
        }
    }
}

TEST(Colors, MultiplyColorCutsEachComponent) {
    EXPECT_EQ(MultiplyColor(ConfigRgb(255, 128, 1), 0.5f), ConfigRgb(127, 64, 0));
    EXPECT_EQ(MultiplyColor(ConfigRgb(200, 100, 10), 2.0f), ConfigRgb(255, 200, 20));
}

}  // namespace
