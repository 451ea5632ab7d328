// The editor fields that show one variable, and the store of one value for an editing group.
#include <string>

#include "map/map.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "view/flicker_convert.h"
#include "view/format.h"
#include "view/panels.h"
#include "view/refresh.h"

namespace {

constexpr int kNoUnit = -1;

// When a row applies: some fields depend on the active sheet or on the connected model.
enum class When { Always, FlickerSheet, HarmonicSheet, NotHarmonicSheet, RepeatCount, RepeatChoice };

enum class ShowAs {
    Text,   // formatted with the row's kinds, unit in its label
    Ring,   // the ring's value set to the integer
    Depth,  // the flicker editor shows the relative change instead of the depth
};

struct ShowRow {
    int variable;
    When when;
    int* panel;
    int control;
    int unit;
    ShowAs as;
    int voltageKind, currentKind;
};

// clang-format off
constexpr ShowRow SHOW_ROWS[] = {
    {VAR_DIP_AMPLITUDE, When::Always, &editrampHandle, EDITRAMP_STR_AMPLITUDE1, EDITRAMP_LBL_UNIT_AMPLITUDE1, ShowAs::Text, FORMAT_VOLTAGE, FORMAT_CURRENT},
    {VAR_DIP_FREQUENCY, When::Always, &dipHandle, PWR_STR_FREQ, PWR_LBL_UNIT_F, ShowAs::Text, FORMAT_FREQUENCY, FORMAT_FREQUENCY},
    {VAR_DIP_AMPLITUDE2, When::Always, &editrampHandle, EDITRAMP_STR_AMPLITUDE2, EDITRAMP_LBL_UNIT_AMPLITUDE2, ShowAs::Text, FORMAT_DIP_LEVEL, FORMAT_DIP_LEVEL},
    {VAR_DIP_TIME1, When::Always, &editrampHandle, EDITRAMP_STR_TIME1, EDITRAMP_LBL_UNIT_T1, ShowAs::Text, FORMAT_TIME, FORMAT_TIME},
    {VAR_DIP_TIME2, When::Always, &editrampHandle, EDITRAMP_STR_TIME2, EDITRAMP_LBL_UNIT_T2, ShowAs::Text, FORMAT_TIME, FORMAT_TIME},
    {VAR_DIP_TIME3, When::Always, &editrampHandle, EDITRAMP_STR_TIME3, EDITRAMP_LBL_UNIT_T3, ShowAs::Text, FORMAT_DIP_TIME3, FORMAT_DIP_TIME3},
    {VAR_DIP_TIME4, When::Always, &editrampHandle, EDITRAMP_STR_TIME4, EDITRAMP_LBL_UNIT_T4, ShowAs::Text, FORMAT_TIME, FORMAT_TIME},
    {VAR_DIP_TIME5, When::Always, &editrampHandle, EDITRAMP_STR_TIME5, EDITRAMP_LBL_UNIT_T5, ShowAs::Text, FORMAT_TIME, FORMAT_TIME},
    {VAR_DIP_REPEAT, When::RepeatCount, &editrampHandle, EDITRAMP_STR_REPETITIONS, kNoUnit, ShowAs::Text, FORMAT_COUNT, FORMAT_COUNT},
    {VAR_DIP_REPEAT, When::RepeatChoice, &editrampHandle, EDITRAMP_RING_REPEAT, kNoUnit, ShowAs::Ring, 0, 0},
    {VAR_DIP_SYNC, When::Always, &editrampHandle, EDITRAMP_RING_SYNC, kNoUnit, ShowAs::Ring, 0, 0},
    {VAR_DIP_INPUT, When::Always, &editrampHandle, EDITRAMP_RING_INPUT, kNoUnit, ShowAs::Ring, 0, 0},
    {VAR_DIP_ANGLE, When::Always, &editrampHandle, EDITRAMP_STR_ANGLE, EDITRAMP_LBL_UNIT_ANGLE, ShowAs::Text, FORMAT_START_ANGLE, FORMAT_START_ANGLE},
    {VAR_HARM_AMPLITUDE, When::FlickerSheet, &editflickHandle, EDITFLICK_STR_AMPLITUDE, EDITFLICK_LBL_UNIT_AMPLITUDE1, ShowAs::Text, FORMAT_FLICKER_PEAK_VOLTAGE, FORMAT_FLICKER_PEAK_CURRENT},
    {VAR_MOD_SHAPE, When::Always, &editmodHandle, EDITMOD_RING_SHAPE, kNoUnit, ShowAs::Ring, 0, 0},
    {VAR_MOD_DEPTH, When::HarmonicSheet, &editmodHandle, EDITMOD_STR_DEPTH, EDITMOD_LBL_UNIT_DEPTH, ShowAs::Text, FORMAT_MOD_DEPTH, FORMAT_MOD_DEPTH},
    {VAR_MOD_DEPTH, When::NotHarmonicSheet, &editflickHandle, EDITFLICK_STR_DEPTH, EDITFLICK_LBL_UNIT_AMPLITUDE2, ShowAs::Depth, FORMAT_FLICKER_CHANGE, FORMAT_FLICKER_CHANGE},
    {VAR_MOD_DUTY, When::Always, &editmodHandle, EDITMOD_STR_DUTY, EDITMOD_LBL_UNIT_DUTY, ShowAs::Text, FORMAT_DUTY, FORMAT_DUTY},
    {VAR_INTER_AMPLITUDE, When::Always, &editinterHandle, EDITINTER_STR_AMPLITUDE1, EDITINTER_LBL_UNIT_AMPLITUDE1, ShowAs::Text, FORMAT_VOLTAGE, FORMAT_CURRENT},
    {VAR_INTER_AMPLITUDE2, When::Always, &editinterHandle, EDITINTER_STR_AMPLITUDE2, EDITINTER_LBL_UNIT_AMPLITUDE2, ShowAs::Text, FORMAT_VOLTAGE, FORMAT_CURRENT},
};
// clang-format on

bool applies(When when) {
    switch (when) {
        case When::FlickerSheet:
            return activeTab == TAB_FLICKER;
        case When::HarmonicSheet:
            return activeTab == TAB_HARMONIC;
        case When::NotHarmonicSheet:
            return activeTab != TAB_HARMONIC;
        case When::RepeatCount:
            return MAP_ModelRow(model).dipRepeatCount;
        case When::RepeatChoice:
            return !MAP_ModelRow(model).dipRepeatCount;
        default:
            return true;
    }
}

const ShowRow* rowOf(int variable) {
    for (const ShowRow& row : SHOW_ROWS)
        if (row.variable == variable && applies(row.when)) return &row;
    return nullptr;
}

}  // namespace

bool ViewEditorShows(int variable) {
    for (const ShowRow& row : SHOW_ROWS)
        if (row.variable == variable) return true;
    return false;
}

void MAP_Show(int selector, int variable, int channel) {
    const ShowRow* row = rowOf(variable);
    if (row == nullptr) return;
    const int panel = *row->panel;
    if (row->as == ShowAs::Ring) {
        int value = 0;
        MAP_GetVariable(selector, variable, channel, &value);
        SetCtrlVal(panel, row->control, value);
        return;
    }
    const int kind = channel < MAP_PHASES ? row->voltageKind : row->currentKind;
    std::string text;
    int unit = 0, prefix = 0;
    if (kind == FORMAT_COUNT) {
        int count = 0;
        MAP_GetVariable(selector, variable, channel, &count);
        DoFormat(kind, &count, text, &unit, &prefix, selector, channel);
    } else {
        double value = 0;
        MAP_GetVariable(selector, variable, channel, &value);
        if (row->as == ShowAs::Depth) value = FLICK_RelativeChange(value);
        DoFormat(kind, &value, text, &unit, &prefix, selector, channel);
    }
    SetCtrlVal(panel, row->control, text);
    if (row->unit != kNoUnit) SetUnit(panel, row->unit, prefix, unit);
}

void MAP_UpdateVariable(int selector, int variable, int channel, const void* value, int show) {
    if (MAP_IsIntVariable(variable)) {
        int v = *static_cast<const int*>(value);
        MAP_SetVariable(selector, variable, channel, &v);
    } else {
        double v = *static_cast<const double*>(value);
        MAP_SetVariable(selector, variable, channel, &v);
    }
    if (show != 0) MAP_Show(selector, variable, channel);
}
