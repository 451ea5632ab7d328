// The controls that follow the connected model and its fitted units.
#include "shell/model_controls.h"

#include <string>
#include <vector>

#include "resources/editor_frame.h"
#include "resources/pwr_table.h"
#include "started_shell.h"

namespace {

using shelltest::StartedShell;

std::vector<std::string> RingLabels(int panel, int ring) {
    int count = 0;
    GetNumListItems(panel, ring, &count);
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) {
        std::string label;
        int value = -1;
        GetLabelFromIndex(panel, ring, i, label);
        GetValueFromIndex(panel, ring, i, &value);
        labels.push_back(label + "=" + std::to_string(value));
    }
    return labels;
}

TEST_F(StartedShell, AnAbsentPhaseIsDimmedOnEverySheetAndInEveryEditor) {
    enabledUnits[1] = enabledUnits[4] = 0;  // a Q417 reporting phase 2 absent
    DisableControls();
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        SCOPED_TRACE(tab);
        const int panel = SheetHandle(tab);
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            const PwrChannelCtrls& row = PWR_CHANNEL_CTRLS[ch];
            const bool fitted = ch != 1 && ch != 4;
            for (int control : {row.check, row.amplitude, row.phase, row.upper, row.lower})
                EXPECT_EQ(UiTest_Enabled(panel, control), fitted) << ch << "/" << control;
            EXPECT_TRUE(UiTest_Enabled(panel, row.led)) << "lamps are the refresh's";
        }
        EXPECT_TRUE(UiTest_Enabled(panel, PWR_STR_P1));
        EXPECT_FALSE(UiTest_Enabled(panel, PWR_STR_P2));
        EXPECT_TRUE(UiTest_Enabled(panel, PWR_STR_P3));
    }
    for (const EditorFrame& frame : EDITOR_FRAMES) {
        SCOPED_TRACE(frame.panel);
        for (int ch = 0; ch < MAP_CHANNELS; ++ch)
            EXPECT_EQ(UiTest_Enabled(EditorHandle(frame.panel), frame.toggles[ch]), ch != 1 && ch != 4) << ch;
    }

    // After a disconnect every unit counts as fitted again.
    for (int& unit : enabledUnits) unit = 1;
    DisableControls();
    for (int tab = 0; tab < MAP_TABS; ++tab)
        for (const PwrChannelCtrls& row : PWR_CHANNEL_CTRLS)
            for (int control : {row.check, row.amplitude, row.phase, row.upper, row.lower})
                EXPECT_TRUE(UiTest_Enabled(SheetHandle(tab), control));
    for (const EditorFrame& frame : EDITOR_FRAMES)
        for (int toggle : frame.toggles) EXPECT_TRUE(UiTest_Enabled(EditorHandle(frame.panel), toggle));
}

TEST_F(StartedShell, DipSwellControlsFollowTheModel) {
    const std::vector<std::string> f6100Inputs = {"Free Run=0", "Ext. One Shot=1", "Ext. Repetitive=2"};
    const std::vector<std::string> otherInputs = {"Off=0", "Input IN3=1"};
    const struct {
        int model;
        bool f6100;
    } cases[] = {{MODEL_F6100, true}, {MODEL_Q417, false}, {MODEL_Q417, false},
                 {MODEL_F6100, true}, {MODEL_F6100, true}, {MODEL_F6003, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        model = c.model;
        ShowModelControls();
        EXPECT_EQ(UiTest_Visible(editrampHandle, EDITRAMP_STR_ANGLE), c.f6100);
        EXPECT_EQ(UiTest_Visible(editrampHandle, EDITRAMP_LBL_UNIT_ANGLE), c.f6100);
        EXPECT_EQ(UiTest_Visible(editrampHandle, EDITRAMP_STR_REPETITIONS), c.f6100);
        EXPECT_EQ(UiTest_Visible(editrampHandle, EDITRAMP_RING_REPEAT), !c.f6100);
        EXPECT_EQ(RingLabels(editrampHandle, EDITRAMP_RING_INPUT), c.f6100 ? f6100Inputs : otherInputs);
        EXPECT_EQ(UiTest_Enabled(SheetHandle(TAB_DIP_SWELL), PWR_CMD_TRIGGER), !c.f6100);
        EXPECT_TRUE(UiTest_Enabled(SheetHandle(TAB_AC), PWR_CMD_TRIGGER));
    }
}

TEST_F(StartedShell, TheHarmonicGraphSpansTheModelsHarmonics) {
    const struct { int harmonics, divisions; } cases[] = {{50, 10}, {63, 9}, {100, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.harmonics);
        harmonic_count = c.harmonics;
        SetupHarmonicCount();
        int mode = -1, divisions = -1;
        double min = -1, max = -1;
        GetAxisScalingMode(editharmHandle, EDITHARM_GRAPH_HARMONIC, VAL_XAXIS, &mode, &min, &max);
        GetCtrlAttribute(editharmHandle, EDITHARM_GRAPH_HARMONIC, ATTR_XDIVISIONS, &divisions);
        EXPECT_EQ(mode, VAL_MANUAL);
        EXPECT_EQ(min, 0);
        EXPECT_EQ(max, c.harmonics);
        EXPECT_EQ(divisions, c.divisions);
    }
}

TEST_F(StartedShell, ModulationShapeZeroIsASquareOnlyOnA6100) {
    const struct {
        int model;
        const char* label;
    } cases[] = {
        {MODEL_F6100, "Square=0"}, {MODEL_Q417, "Off=0"}, {MODEL_F6003, "Off=0"}, {MODEL_NONE, "Off=0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        model = c.model;
        RefreshModLabel();
        EXPECT_EQ(RingLabels(editmodHandle, EDITMOD_RING_SHAPE).at(0), c.label);
    }
}

}  // namespace
