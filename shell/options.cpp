#include "shell/options.h"

#include <cstdint>

#include "config/config.h"
#include "editors/flicker.h"
#include "editors/flicker_tables.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "shell/colors.h"
#include "shell/language.h"
#include "shell/message_dialogs.h"
#include "shell/shell.h"
#include "view/format.h"
#include "view/refresh.h"

namespace {

struct UnitBox {
    int control;
    int kind;
    int unit;
};
constexpr UnitBox kUnitBoxes[] = {
    {OPTIONS_CHK_UNIT_DEG, UNIT_KIND_PHASE, UNIT_DEGREE}, {OPTIONS_CHK_UNIT_COS, UNIT_KIND_PHASE, UNIT_COS},
    {OPTIONS_CHK_UNIT_W, UNIT_KIND_POWER, UNIT_WATT},     {OPTIONS_CHK_UNIT_VA, UNIT_KIND_POWER, UNIT_VA},
    {OPTIONS_CHK_UNIT_VAR, UNIT_KIND_POWER, UNIT_VAR},
};

// The map variable that holds the unit of each kind.
constexpr int kUnitVariables[] = {VAR_PHASE_UNIT, VAR_POWER_UNIT};

constexpr int kColorControls[CONFIG_CHANNELS] = {OPTIONS_COLOR_U1, OPTIONS_COLOR_U2, OPTIONS_COLOR_U3,
                                                 OPTIONS_COLOR_I1, OPTIONS_COLOR_I2, OPTIONS_COLOR_I3};

// The controls that show one configuration field each.
struct ConfigControl {
    int control;
    std::int32_t ConfigRecord::*field;
};
constexpr ConfigControl kConfigControls[] = {
    {OPTIONS_RING_LANGUAGE, &ConfigRecord::language},
    {OPTIONS_RING_PLOT, &ConfigRecord::plotStyle},
    {OPTIONS_COLOR_GRID, &ConfigRecord::gridColor},
    {OPTIONS_RING_FLICKER, &ConfigRecord::flickerEdition},
};

void apply(int panel, const int units[2]) {
    for (int ch = 0; ch < CONFIG_CHANNELS; ++ch)
        GetCtrlVal(panel, kColorControls[ch], &config.channelColor[ch]);
    for (const ConfigControl& c : kConfigControls) GetCtrlVal(panel, c.control, &(config.*c.field));
    SetColors();
    SetLanguage();
    FLICK_ShowEdition();
    // The units are the program's own: stored in both copies, they never reach the instrument.
    for (int kind : {UNIT_KIND_PHASE, UNIT_KIND_POWER}) {
        int unit = units[kind];
        MAP_SetVariable(MAP_USER, kUnitVariables[kind], 0, &unit);
        unit = units[kind];
        MAP_SetVariable(MAP_DEVICE, kUnitVariables[kind], 0, &unit);
    }
    MAP_UpdateDevice();
    MAP_Refresh(0);
}

}  // namespace

void SelectUnit(int panel, int kind, int unit) {
    for (const UnitBox& box : kUnitBoxes)
        if (box.kind == kind) SetCtrlVal(panel, box.control, box.unit == unit ? 1 : 0);
}

int LoadOptionsPanel() {
    const int panel = LoadPanel(mainHandle, "Orvanta.uir", OPTIONS);
    if (panel < 0) return panel;
    SetPanelLanguage(DIALOG_OPTIONS, panel);
    SetLanguageItems(panel, OPTIONS_RING_LANGUAGE);
    for (int edition = 0; edition < FLICK_EDITIONS; ++edition)
        InsertListItem(panel, OPTIONS_RING_FLICKER, -1, FLICK_EditionName(edition), edition);
    for (int kind : {UNIT_KIND_PHASE, UNIT_KIND_POWER}) {
        int unit = 0;
        MAP_GetVariable(MAP_DEVICE, kUnitVariables[kind], 0, &unit);
        SelectUnit(panel, kind, unit);
    }
    for (int ch = 0; ch < CONFIG_CHANNELS; ++ch)
        SetCtrlVal(panel, kColorControls[ch], config.channelColor[ch]);
    for (const ConfigControl& c : kConfigControls) SetCtrlVal(panel, c.control, config.*c.field);
    // An edition this program has no table for is used as the default table: show that one.
    SetCtrlVal(panel, OPTIONS_RING_FLICKER, FLICK_Edition(config.flickerEdition));
    return panel;
}

void RunOptionsDialog(int panel) {
    int units[2] = {0, 0};
    for (int kind : {UNIT_KIND_PHASE, UNIT_KIND_POWER})
        MAP_GetVariable(MAP_DEVICE, kUnitVariables[kind], 0, &units[kind]);
    InstallPopup(panel);
    for (;;) {
        int eventPanel = 0, control = 0;
        GetUserEvent(1, &eventPanel, &control);
        if (eventPanel != panel) continue;
        if (control == OPTIONS_CMD_CANCEL) break;
        if (control == OPTIONS_CMD_OK) {
            apply(panel, units);
            break;
        }
        for (const UnitBox& box : kUnitBoxes) {
            if (box.control != control) continue;
            units[box.kind] = box.unit;
            SelectUnit(panel, box.kind, box.unit);
        }
    }
    RemovePopup(panel);
    DiscardPanel(panel);
}

void Options() {
    const int panel = LoadOptionsPanel();
    if (panel >= 0) RunOptionsDialog(panel);
}

int OptionsCB(int, int, int event, void*, int, int) {
    if (event == EVENT_COMMIT) Options();
    return 0;
}
