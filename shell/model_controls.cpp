// The controls that follow the connected model and its fitted units.
#include "shell/model_controls.h"

#include <span>

#include "i18n/text.h"
#include "map/map.h"
#include "platform/ui/deferred.h"
#include "resources/editor_frame.h"
#include "resources/pwr_table.h"
#include "shell/shell.h"

namespace {

struct RingItem {
    int text;
    int value;
};

// The dip/swell trigger input: three trigger modes (the 6100/6105), or an input on or off.
constexpr RingItem kTriggerModes[] = {
    {TEXT_DIP_INPUT_FREE_RUN, 0}, {TEXT_DIP_INPUT_ONE_SHOT, 1}, {TEXT_DIP_INPUT_REPETITIVE, 2}};
constexpr RingItem kTriggerInputs[] = {{TEXT_CHOICE_OFF, 0}, {TEXT_DIP_INPUT_IN3, 1}};

// The harmonic graph's x divisions: the most, up to ten, that split the harmonics evenly, so that
// each spans whole harmonics (a 6003's 63: nine of seven); ten where none does.
constexpr int kMostDivisions = 10;
constexpr int HarmonicDivisions(int harmonics) {
    for (int d = kMostDivisions; d > 1; --d)
        if (harmonics % d == 0) return d;
    return kMostDivisions;
}

// A phase is absent when its unit is: phase p holds channels p and p + 3.
int PhaseAbsent(int ch) {
    return enabledUnits[ch % (MAP_PHASES)] == 0 ? 1 : 0;
}

void FillRing(int panel, int ring, std::span<const RingItem> items) {
    const int wanted = static_cast<int>(items.size());
    int count = 0;
    GetNumListItems(panel, ring, &count);
    for (; count < wanted; ++count) InsertListItem(panel, ring, -1, "", count);
    if (count > wanted) DeleteListItem(panel, ring, wanted, -1);
    for (int i = 0; i < wanted; ++i) ReplaceListItem(panel, ring, i, GetText(items[i].text), items[i].value);
}

}  // namespace

int EditorHandle(int resource) {
    switch (resource) {
        case EDITHARM:
            return editharmHandle;
        case EDITMOD:
            return editmodHandle;
        case EDITRAMP:
            return editrampHandle;
        case EDITINTER:
            return editinterHandle;
        case EDITFLICK:
            return editflickHandle;
        default:
            return -1;
    }
}

void DisableControls() {
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        const int panel = SheetHandle(tab);
        if (panel < 0) continue;
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            const PwrChannelCtrls& row = PWR_CHANNEL_CTRLS[ch];
            for (int control : {row.check, row.amplitude, row.phase, row.upper, row.lower})
                SetCtrlAttribute(panel, control, ATTR_DIMMED, PhaseAbsent(ch));
            // The reference phase shows 0 and takes no input.
            if (MAP_IsReferencePhase(model, MAP_TAB_BLOCKS[tab].phase, ch))
                SetCtrlAttribute(panel, row.phase, ATTR_DIMMED, 1);
        }
        for (int p = 0; p < MAP_PHASES; ++p)
            SetCtrlAttribute(panel, PWR_PHASE_CTRLS[p].power, ATTR_DIMMED, PhaseAbsent(p));
    }
    for (const EditorFrame& frame : EDITOR_FRAMES) {
        const int panel = EditorHandle(frame.panel);
        if (panel < 0) continue;
        for (int ch = 0; ch < MAP_CHANNELS; ++ch)
            SetCtrlAttribute(panel, frame.toggles[ch], ATTR_DIMMED, PhaseAbsent(ch));
    }
}

void ShowModelControls() {
    const MapModelRow& row = MAP_ModelRow(model);
    const int angle = row.dipSyncByAngle ? 1 : 0;
    const int count = row.dipRepeatCount ? 1 : 0;
    SetCtrlAttribute(editrampHandle, EDITRAMP_STR_ANGLE, ATTR_VISIBLE, angle);
    SetCtrlAttribute(editrampHandle, EDITRAMP_LBL_UNIT_ANGLE, ATTR_VISIBLE, angle);
    SetCtrlAttribute(editrampHandle, EDITRAMP_STR_REPETITIONS, ATTR_VISIBLE, count);
    SetCtrlAttribute(editrampHandle, EDITRAMP_RING_REPEAT, ATTR_VISIBLE, 1 - count);
    FillRing(editrampHandle, EDITRAMP_RING_INPUT,
             row.dipTriggerModes ? std::span<const RingItem>(kTriggerModes)
                                 : std::span<const RingItem>(kTriggerInputs));
    ShowSheetModelControls(TAB_DIP_SWELL);
}

void ShowSheetModelControls(int tab) {
    if (tab != TAB_DIP_SWELL || PanelControlsBuilt(SheetHandle(tab)) != 1) return;
    // With trigger modes the dip/swell starts from the editor's input, not from the sheet.
    SetCtrlAttribute(SheetHandle(tab), PWR_CMD_TRIGGER, ATTR_DIMMED,
                     MAP_ModelRow(model).dipTriggerModes ? 1 : 0);
}

void SetupHarmonicCount() {
    SetAxisScalingMode(editharmHandle, EDITHARM_GRAPH_HARMONIC, VAL_XAXIS, VAL_MANUAL, 0, harmonic_count);
    SetCtrlAttribute(editharmHandle, EDITHARM_GRAPH_HARMONIC, ATTR_XDIVISIONS,
                     HarmonicDivisions(harmonic_count));
}

void RefreshModLabel() {
    ReplaceListItem(editmodHandle, EDITMOD_RING_SHAPE, 0,
                    GetText(MAP_ModelRow(model).modShapeZeroSquare ? TEXT_SHAPE_SQUARE : TEXT_CHOICE_OFF), 0);
}
