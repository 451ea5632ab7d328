#include "shell/options.h"

#include <cstring>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "editors/flicker_tables.h"
#include "i18n/text.h"
#include "platform/ui/easytab.h"
#include "view/format.h"
#include "view/panels.h"

namespace {

using shelltest::Dialogs;
using Log = std::vector<std::string>;

constexpr int kLanguageCzechIndex = 2;  // English, Chinese, Czech
constexpr int kPlotFatIndex = 1;

class Options : public Dialogs {
protected:
    static std::vector<std::string> items(int panel, int ring) {
        int count = 0;
        GetNumListItems(panel, ring, &count);
        std::vector<std::string> labels(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            GetLabelFromIndex(panel, ring, i, labels[static_cast<std::size_t>(i)]);
        return labels;
    }
    static int userInt(int id) {
        int v = 0;
        MAP_GetVariable(MAP_USER, id, 0, &v);
        return v;
    }
    // Picks colours and queues every other choice the dialog offers, then the closing button.
    static int openAndChoose(int closingButton) {
        const int panel = LoadOptionsPanel();
        UiTest_PickColor(panel, OPTIONS_COLOR_U1, 0x123456);
        UiTest_PickColor(panel, OPTIONS_COLOR_I3, 0x00AA00);
        UiTest_PickColor(panel, OPTIONS_COLOR_GRID, 0x404040);
        UiTest_QueueSelect(OPTIONS, OPTIONS_RING_LANGUAGE, kLanguageCzechIndex);
        UiTest_QueueSelect(OPTIONS, OPTIONS_RING_PLOT, kPlotFatIndex);
        UiTest_QueueSelect(OPTIONS, OPTIONS_RING_FLICKER, FLICK_EDITION_2);
        UiTest_QueueCommit(OPTIONS, OPTIONS_CHK_UNIT_VAR);
        UiTest_QueueCommit(OPTIONS, OPTIONS_CHK_UNIT_VA);
        UiTest_QueueCommit(OPTIONS, OPTIONS_CHK_UNIT_COS);
        UiTest_QueueCommit(OPTIONS, closingButton);
        return panel;
    }
};

TEST_F(Options, CancelChangesNothing) {
    const ConfigRecord before = config;
    RunOptionsDialog(openAndChoose(OPTIONS_CMD_CANCEL));
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(std::memcmp(&config, &before, sizeof config), 0);
    EXPECT_EQ(deviceInt(VAR_POWER_UNIT, 0), UNIT_WATT);
    EXPECT_EQ(userInt(VAR_POWER_UNIT), UNIT_WATT);
    EXPECT_EQ(deviceInt(VAR_PHASE_UNIT, 0), UNIT_DEGREE);
    EXPECT_EQ(userInt(VAR_PHASE_UNIT), UNIT_DEGREE);
    EXPECT_EQ(UiTest_TabLabel(mainHandle, tabCtrl, TAB_AC), "Power AC");
}

TEST_F(Options, OkAppliesEverythingAtOnceAndTheUnitsNeverReachTheInstrument) {
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_AC);
    place("Q417");
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_NONE), 1);
    instrument().clearLog();

    RunOptionsDialog(openAndChoose(OPTIONS_CMD_OK));
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    EXPECT_EQ(config.channelColor[0], 0x123456);
    EXPECT_EQ(config.channelColor[5], 0x00AA00);
    EXPECT_EQ(config.channelColor[1], ConfigDefaults().channelColor[1]);
    EXPECT_EQ(config.gridColor, 0x404040);
    EXPECT_EQ(config.plotStyle, 5);
    EXPECT_EQ(config.language, LANGUAGE_CZECH);
    EXPECT_EQ(config.flickerEdition, FLICK_EDITION_2);
    // The flicker editor shows the edition in use even while it is not open.
    EXPECT_EQ(UiTest_Text(editflickHandle, EDITFLICK_STR_EDITION), FLICK_EditionName(FLICK_EDITION_2));
    for (int selector : {MAP_USER, MAP_DEVICE}) {
        int power = 0, phase = 0;
        MAP_GetVariable(selector, VAR_POWER_UNIT, 0, &power);
        MAP_GetVariable(selector, VAR_PHASE_UNIT, 0, &phase);
        EXPECT_EQ(power, UNIT_VA) << selector;
        EXPECT_EQ(phase, UNIT_COS) << selector;
    }
    // Only the update cycle's own look at the output switch: nothing for the units.
    EXPECT_EQ(traffic(), Log{"OUTP:STAT?"});
    EXPECT_EQ(UiTest_TabLabel(mainHandle, tabCtrl, TAB_AC), GetTextIn(LANGUAGE_CZECH, TEXT_TAB_POWER_AC));
}

TEST_F(Options, TheDialogShowsTheConfigurationAndTheUnitsOfTheInstrumentMirror) {
    int var = UNIT_VAR, cos = UNIT_COS;
    MAP_SetVariable(MAP_DEVICE, VAR_POWER_UNIT, 0, &var);
    MAP_SetVariable(MAP_DEVICE, VAR_PHASE_UNIT, 0, &cos);
    config.channelColor[2] = 0x010203;
    config.plotStyle = 5;
    const int panel = LoadOptionsPanel();
    int value = 0;
    GetCtrlVal(panel, OPTIONS_COLOR_U3, &value);
    EXPECT_EQ(value, 0x010203);
    EXPECT_EQ(UiTest_Text(panel, OPTIONS_RING_PLOT), "Fat line");
    EXPECT_EQ(UiTest_Text(panel, OPTIONS_RING_LANGUAGE), "English");
    const struct {
        int control;
        int ticked;
    } boxes[] = {{OPTIONS_CHK_UNIT_DEG, 0},
                 {OPTIONS_CHK_UNIT_COS, 1},
                 {OPTIONS_CHK_UNIT_W, 0},
                 {OPTIONS_CHK_UNIT_VA, 0},
                 {OPTIONS_CHK_UNIT_VAR, 1}};
    for (const auto& box : boxes) {
        GetCtrlVal(panel, box.control, &value);
        EXPECT_EQ(value, box.ticked) << box.control;
    }
    DiscardPanel(panel);
}

// The ring offers every edition with a table; one stored by something newer shows as the default
// table, which is the one the flicker editor then uses.
TEST_F(Options, TheFlickerTableRingShowsTheEditionInUse) {
    const struct {
        int stored;
        const char* shown;
    } cases[] = {
        {FLICK_EDITION_1_A1, "IEC 61000-4-15 Ed. 1 + A1 (2003)"},
        {FLICK_EDITION_2, "IEC 61000-4-15 Ed. 2 (2010)"},
        {7, "IEC 61000-4-15 Ed. 1 + A1 (2003)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        config.flickerEdition = c.stored;
        const int panel = LoadOptionsPanel();
        EXPECT_EQ(
            items(panel, OPTIONS_RING_FLICKER),
            (std::vector<std::string>{"IEC 61000-4-15 Ed. 1 + A1 (2003)", "IEC 61000-4-15 Ed. 2 (2010)"}));
        EXPECT_EQ(UiTest_Text(panel, OPTIONS_RING_FLICKER), c.shown);
        DiscardPanel(panel);
    }
}

TEST_F(Options, SelectUnitTicksOneBoxOfItsKind) {
    const int panel = LoadOptionsPanel();
    const int boxes[] = {OPTIONS_CHK_UNIT_DEG, OPTIONS_CHK_UNIT_COS, OPTIONS_CHK_UNIT_W, OPTIONS_CHK_UNIT_VA,
                         OPTIONS_CHK_UNIT_VAR};
    const struct {
        int kind, unit;
        int ticked[5];
    } cases[] = {
        {UNIT_KIND_POWER, UNIT_VA, {1, 0, 0, 1, 0}},     {UNIT_KIND_PHASE, UNIT_COS, {0, 1, 0, 1, 0}},
        {UNIT_KIND_POWER, UNIT_VAR, {0, 1, 0, 0, 1}},    {UNIT_KIND_PHASE, UNIT_DEGREE, {1, 0, 0, 0, 1}},
        {UNIT_KIND_POWER, UNIT_DEGREE, {1, 0, 0, 0, 0}},  // not a power unit: every power box clear
        {UNIT_KIND_PHASE, 7, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SelectUnit(panel, c.kind, c.unit);
        for (int i = 0; i < 5; ++i) {
            int value = -1;
            GetCtrlVal(panel, boxes[i], &value);
            EXPECT_EQ(value, c.ticked[i]) << c.kind << "/" << c.unit << " box " << i;
        }
    }
    DiscardPanel(panel);
}

// A language switch rebuilds the rings from the catalogue; with a 6100 connected they must keep the
// 6100's trigger inputs (value 2 has an item) and its modulation shape 0, which is a square there.
TEST_F(Options, ALanguageSwitchWithA6100ConnectedKeepsThe6100Rings) {
    place("F6100");
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_NONE), 1);
    ASSERT_EQ(model, MODEL_F6100);
    SetCtrlVal(editrampHandle, EDITRAMP_RING_INPUT, 2);

    RunOptionsDialog(openAndChoose(OPTIONS_CMD_OK));
    ASSERT_EQ(config.language, LANGUAGE_CZECH);

    const auto czech = [](int id) { return GetTextIn(LANGUAGE_CZECH, id); };
    EXPECT_EQ(items(editrampHandle, EDITRAMP_RING_INPUT),
              (std::vector<std::string>{czech(TEXT_DIP_INPUT_FREE_RUN), czech(TEXT_DIP_INPUT_ONE_SHOT),
                                        czech(TEXT_DIP_INPUT_REPETITIVE)}));
    EXPECT_EQ(UiTest_Text(editrampHandle, EDITRAMP_RING_INPUT), czech(TEXT_DIP_INPUT_REPETITIVE));
    EXPECT_EQ(items(editmodHandle, EDITMOD_RING_SHAPE).at(0), czech(TEXT_SHAPE_SQUARE));
    EXPECT_TRUE(UiTest_Visible(editrampHandle, EDITRAMP_STR_REPETITIONS));
    EXPECT_FALSE(UiTest_Enabled(SheetHandle(TAB_DIP_SWELL), PWR_CMD_TRIGGER));
}

}  // namespace
