// The channel colours on the tab sheets' frames and the editors' toggles, as the widgets show them.
#include "shell/colors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "resources/editor_frame.h"
#include "resources/pwr_table.h"
#include "shell/model_controls.h"
#include "started_shell.h"
#include "view/drawing_numbers.h"

namespace {

using shelltest::StartedShell;

const char* const kNames[] = {"U1", "U2", "U3", "I1", "I2", "I3"};

// WCAG contrast of two 0xRRGGBB colours, from their relative luminance.
double Luminance(int color) {
    auto linear = [](int component) {
        const double c = component / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color >> 16 & 0xFF) + 0.7152 * linear(color >> 8 & 0xFF) +
           0.0722 * linear(color & 0xFF);
}
double Contrast(int a, int b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The default channel colours stand out against the backgrounds they are drawn on: the waveform
// graph's plot area as the sheets have it, the phasor disc, and they carry the frames' white names.
TEST_F(StartedShell, DefaultChannelColoursContrastWithTheirBackgrounds) {
    EXPECT_DOUBLE_EQ(Contrast(0x000000, 0xFFFFFF), 21.0);  // the formula's own end points
    int plot = -1;
    ASSERT_EQ(GetCtrlAttribute(SheetHandle(TAB_AC), PWR_GRAPH_ALL, ATTR_PLOT_BGCOLOR, &plot), 0);
    const ConfigRecord defaults = ConfigDefaults();
    constexpr double kLeast = 3.0;
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        SCOPED_TRACE(kNames[ch]);
        const int color = defaults.channelColor[ch];
        EXPECT_GE(Contrast(color, plot), kLeast);
        EXPECT_GE(Contrast(color, PHASOR_DISC_COLOR), kLeast);
        EXPECT_GE(Contrast(color, VAL_WHITE), kLeast);
    }
}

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
