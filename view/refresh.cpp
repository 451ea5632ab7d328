// The tab sheets rewritten from `device`: values with their units, check boxes, lamps and powers,
// then the phasors and waveforms.
#include "view/refresh.h"

#include <cmath>
#include <string>

#include "i18n/text.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "map/tabs.h"
#include "platform/ui/easytab.h"
#include "platform/ui/userint.h"
#include "resources/pwr_table.h"
#include "view/drawing.h"
#include "view/format.h"
#include "view/lamp.h"
#include "view/panels.h"
#include "view/sheet_numbers.h"
#include "view/sheet_table.h"
#include "view/unbalance.h"

namespace {

RefreshWatch refreshWatch = nullptr;
MainPanelWatch mainPanelWatch = nullptr;

constexpr int kNoField = 0;  // no FormatKind: the sheet has no such field

// How each sheet shows its fields; the variables behind them are MAP_TAB_BLOCKS'.
struct SheetKinds {
    int voltage, current;  // FormatKind of the amplitude of a voltage channel, of a current channel
    int frequency2;        // FormatKind of the second frequency field
    RefreshKind phasePower, totalPower;
    RefreshKind upperLamp, lowerLamp;  // state lamps beside the editor buttons
};

inline constexpr SheetKinds SHEET_KINDS[MAP_TABS] = {
    {FORMAT_VOLTAGE, FORMAT_CURRENT, kNoField, RefreshKind::DcPower, RefreshKind::DcTotal, RefreshKind::None,
     RefreshKind::None},
    {FORMAT_VOLTAGE, FORMAT_CURRENT, kNoField, RefreshKind::AcPower, RefreshKind::AcTotal, RefreshKind::None,
     RefreshKind::None},
    {FORMAT_VOLTAGE, FORMAT_CURRENT, FORMAT_MOD_FREQUENCY, RefreshKind::HarmonicPower,
     RefreshKind::HarmonicTotal, RefreshKind::HarmonicLamp, RefreshKind::ModLamp},
    {FORMAT_VOLTAGE, FORMAT_CURRENT, FORMAT_FREQUENCY, RefreshKind::InterPower, RefreshKind::InterTotal,
     RefreshKind::InterLamp, RefreshKind::None},
    {FORMAT_VOLTAGE, FORMAT_CURRENT, kNoField, RefreshKind::DipPower, RefreshKind::DipTotal,
     RefreshKind::DipLamp, RefreshKind::None},
    // The flicker sheet shows each channel's upper amplitude, and its fluctuation as changes per minute.
    {FORMAT_FLICKER_PEAK_VOLTAGE, FORMAT_FLICKER_PEAK_CURRENT, FORMAT_FLICKER_RATE, RefreshKind::FlickerPower,
     RefreshKind::FlickerTotal, RefreshKind::FlickerLamp, RefreshKind::None},
};

bool isOn(int id, int channel) {
    return MAP_GetDouble(MAP_DEVICE, id, channel) != 0;
}

int lamp(bool lit) {
    return lit ? LAMP_RED : LAMP_OFF;
}

bool anyHarmonicAboveFundamental(int channel) {
    for (int order = 2; order <= harmonic_count; ++order)
        if (MAP_GetDouble(MAP_DEVICE, VAR_HARMONIC + order - 1, channel) > 0) return true;
    return false;
}

// The state of a computed lamp, or -1 when `kind` is no such lamp.
int lampState(int variable, int channel, RefreshKind kind) {
    switch (kind) {
        case RefreshKind::ChannelLamp: {
            // The output lamp of the main panel is a lamp of the output itself.
            const bool channelOn = variable == VAR_OUTPUT || isOn(variable, channel);
            // Green only for what a calibrator answered; whatever else could be live says so.
            if (OutputsUnknown()) return channelOn ? LAMP_UNCONFIRMED : LAMP_OFF;
            if (!isOn(VAR_OUTPUT, 0) || !channelOn) return LAMP_OFF;
            return online ? LAMP_GREEN : LAMP_UNCONFIRMED;
        }
        case RefreshKind::DipLamp: {
            double level = MAP_GetDouble(MAP_DEVICE, VAR_DIP_AMPLITUDE2, channel);
            if (MAP_ModelRow(model).dipLevelAbsolute)
                level = MAP_ConvertChange(MAP_GetDouble(MAP_DEVICE, VAR_DIP_AMPLITUDE, channel), level, 0);
            return lamp(level != 100.0);
        }
        case RefreshKind::InterLamp:
            return lamp(MAP_GetDouble(MAP_DEVICE, VAR_INTER_AMPLITUDE2, channel) > 0);
        case RefreshKind::HarmonicLamp:
            return lamp(anyHarmonicAboveFundamental(channel));
        case RefreshKind::ModLamp:
            return lamp(MAP_GetDouble(MAP_DEVICE, VAR_MOD_DEPTH, channel) > 0 &&
                        (isOn(VAR_MOD_SHAPE, channel) || MAP_ModelRow(model).modShapeZeroSquare));
        case RefreshKind::FlickerLamp:
            return lamp(MAP_GetDouble(MAP_DEVICE, VAR_MOD_DEPTH, channel) > 0);
        default:
            return -1;
    }
}

// The sheet whose power `kind` is, with *total set for a total; -1 when `kind` is no power.
int powerTab(RefreshKind kind, bool* total) {
    for (int tab = 0; tab < MAP_TABS; ++tab) {
        if (SHEET_KINDS[tab].phasePower == kind || SHEET_KINDS[tab].totalPower == kind) {
            *total = SHEET_KINDS[tab].totalPower == kind;
            return tab;
        }
    }
    return -1;
}

void showText(int panel, int control, int unitControl, int kind, const void* value, int channel) {
    std::string text;
    int unit = 0, prefix = 0;
    DoFormat(kind, value, text, &unit, &prefix, MAP_DEVICE, channel);
    SetCtrlVal(panel, control, text);
    SetUnit(panel, unitControl, prefix, unit);
}

bool shown(int panel, int control) {
    int visible = 0;
    return GetCtrlAttribute(panel, control, ATTR_VISIBLE, &visible) >= 0 && visible != 0;
}

// The unbalance of the voltages and of the currents as `device` holds them; a set without a ratio
// (nothing on, or reversed) shows a dash, and a reversed one the warning above the phasors, which is
// hidden otherwise.
void showUnbalance(int panel, int tab) {
    constexpr int kDecimals = 3;
    constexpr int kWarningColor = 0xC00000;
    constexpr const char* kNoRatio = "—";
    constexpr double kShownLimit = 9999.999;  // percent
    bool reversed = false;
    for (int set = 0; set < 2; ++set) {
        const PwrUnbalanceCtrls& row = PWR_UNBALANCE_CTRLS[set];
        const Unbalance u = SheetUnbalance(tab, set == 1);
        reversed = reversed || u.reversed;
        const double values[] = {u.negative, u.zero};
        const int controls[] = {row.negative, row.zero};
        for (int i = 0; i < 2; ++i) {
            std::string text = kNoRatio;
            if (u.defined) {
                // Over a vanishing positive sequence (three phases nearly in step) the ratio grows
                // without bound; past the limit it is shown as "more than".
                std::string number;
                FormatDouble(std::fmin(values[i], kShownLimit), number, kDecimals);
                text = values[i] > kShownLimit ? "> " : "";
                text += number;
                text += " %";
            }
            SetCtrlVal(panel, controls[i], text);
            SetCtrlAttribute(panel, controls[i], ATTR_TEXT_COLOR, u.reversed ? kWarningColor : VAL_BLACK);
        }
    }
    SetCtrlVal(panel, PWR_LBL_UNBALANCE_REVERSED, GetText(TEXT_UNBALANCE_REVERSED));
    SetCtrlAttribute(panel, PWR_LBL_UNBALANCE_REVERSED, ATTR_TEXT_COLOR, kWarningColor);
    SetCtrlAttribute(panel, PWR_LBL_UNBALANCE_REVERSED, ATTR_VISIBLE, reversed ? 1 : 0);
}

void refreshSheet(int tab) {
    const int panel = SheetHandle(tab);
    const MapTabBlock& block = MAP_TAB_BLOCKS[tab];
    const SheetKinds& kinds = SHEET_KINDS[tab];
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        const PwrChannelCtrls& row = PWR_CHANNEL_CTRLS[ch];
        const bool voltage = ch < MAP_PHASES;
        MAP_RefreshControl(block.amplitude, ch, voltage ? kinds.voltage : kinds.current, panel, row.amplitude,
                           row.amplitudeUnit);
        if (block.phase != MAP_NO_VARIABLE)
            MAP_RefreshControl(block.phase, ch, voltage ? FORMAT_VOLTAGE_PHASE : FORMAT_CURRENT_PHASE, panel,
                               row.phase, row.phaseUnit);
        MAP_RefreshControl(block.on, ch, RefreshKind::CheckBox, panel, row.check, -1);
        MAP_RefreshControl(block.on, ch, RefreshKind::ChannelLamp, panel, row.led, -1);
        if (kinds.upperLamp != RefreshKind::None)
            MAP_RefreshControl(MAP_NO_VARIABLE, ch, kinds.upperLamp, panel, row.upperLed, -1);
        if (kinds.lowerLamp != RefreshKind::None)
            MAP_RefreshControl(MAP_NO_VARIABLE, ch, kinds.lowerLamp, panel, row.lowerLed, -1);
    }
    if (block.frequency != MAP_NO_VARIABLE)
        MAP_RefreshControl(block.frequency, 0, FORMAT_FREQUENCY, panel, PWR_STR_FREQ, PWR_LBL_UNIT_F);
    if (block.frequency2 != MAP_NO_VARIABLE)
        MAP_RefreshControl(block.frequency2, 0, kinds.frequency2, panel, PWR_STR_FREQ2, PWR_LBL_UNIT_F2);
    for (int phase = 0; phase < MAP_PHASES; ++phase)
        MAP_RefreshControl(MAP_NO_VARIABLE, phase, kinds.phasePower, panel, PWR_PHASE_CTRLS[phase].power,
                           PWR_PHASE_CTRLS[phase].powerUnit);
    MAP_RefreshControl(MAP_NO_VARIABLE, 0, kinds.totalPower, panel, PWR_STR_POWER, PWR_LBL_UNIT_P);
    if (SheetShows(tab, SHEET_UNBALANCE)) showUnbalance(panel, tab);
    if (tab != TAB_DC) {
        DrawVectors(tab);
        DrawWaves(tab);
    }
}

void showConnectionLabel();

}  // namespace

void ShowConnectionState() {
    showConnectionLabel();
    if (mainPanelWatch) mainPanelWatch();
}

MainPanelWatch SetMainPanelWatch(MainPanelWatch watch) {
    const MainPanelWatch before = mainPanelWatch;
    mainPanelWatch = watch;
    return before;
}

namespace {
void showConnectionLabel() {
    constexpr int kOfflineColor = 0x5A6270;
    constexpr int kUnknownColor = 0xA65200;  // the dark of the unconfirmed lamps' amber
    if (online) {
        // Connected, the label names the calibrator that answered, so that the operator sees which
        // model and firmware the program took it for.
        const InstrumentIdentity& id = IdentifiedInstrument();
        std::string text = id.model;
        if (!id.firmware.empty())
            text += std::string(", ") + GetText(TEXT_STATUS_FIRMWARE) + " " + id.firmware;
        SetCtrlVal(mainHandle, MAIN_LBL_STATUS, text.c_str());
        SetCtrlAttribute(mainHandle, MAIN_LBL_STATUS, ATTR_TEXT_COLOR, kOfflineColor);
        SetCtrlAttribute(mainHandle, MAIN_LBL_STATUS, ATTR_VISIBLE, text.empty() ? 0 : 1);
        return;
    }
    const bool unknown = OutputsUnknown() != 0;
    SetCtrlVal(mainHandle, MAIN_LBL_STATUS,
               GetText(unknown ? TEXT_STATUS_OUTPUTS_UNKNOWN : TEXT_STATUS_OFFLINE));
    SetCtrlAttribute(mainHandle, MAIN_LBL_STATUS, ATTR_TEXT_COLOR, unknown ? kUnknownColor : kOfflineColor);
    SetCtrlAttribute(mainHandle, MAIN_LBL_STATUS, ATTR_VISIBLE, 1);
}
}  // namespace

void MAP_RefreshControl(int variable, int channel, RefreshKind kind, int panel, int control,
                        int unitControl) {
    if (!shown(panel, control)) return;
    if (kind == RefreshKind::CheckBox) {
        SetCtrlVal(panel, control, isOn(variable, channel) ? 1 : 0);
        return;
    }
    const int state = lampState(variable, channel, kind);
    if (state >= 0) {
        BlinkLED(panel, control, channel, state);
        return;
    }
    bool total = false;
    const int tab = powerTab(kind, &total);
    if (tab >= 0) {
        const bool dc = MAP_TAB_BLOCKS[tab].phase == MAP_NO_VARIABLE;
        const int unit = dc ? UNIT_WATT : GetPowerUnit();
        const double power = total ? SheetTotalPower(tab, unit) : SheetPhasePower(tab, channel, unit);
        showText(panel, control, unitControl, dc ? FORMAT_DC_POWER : FORMAT_POWER, &power, channel);
    }
}

void MAP_RefreshControl(int variable, int channel, int kind, int panel, int control, int unitControl) {
    if (!shown(panel, control)) return;
    if (kind == FORMAT_COUNT) {
        int count = 0;
        MAP_GetVariable(MAP_DEVICE, variable, channel, &count);
        showText(panel, control, unitControl, kind, &count, channel);
        return;
    }
    double value = MAP_GetDouble(MAP_DEVICE, variable, channel);
    // A power factor is that of the current against its own phase's voltage.
    if (kind == FORMAT_CURRENT_PHASE && channel >= MAP_PHASES && GetPhaseUnit() == UNIT_COS)
        value -= MAP_GetDouble(MAP_DEVICE, variable, channel - MAP_PHASES);
    showText(panel, control, unitControl, kind, &value, channel);
}

RefreshWatch SetRefreshWatch(RefreshWatch watch) {
    const RefreshWatch before = refreshWatch;
    refreshWatch = watch;
    return before;
}

void MAP_Refresh(int all) {
    if (refreshWatch) refreshWatch(all);
    int activePanel = -1;
    EasyTab_GetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_ACTIVE_PANEL, &activePanel);
    const int focus = GetActiveCtrl(activePanel);

    // The output lamp belongs to no channel: an absent phase 1 must not keep it dark.
    MAP_RefreshControl(VAR_OUTPUT, LAMP_NO_CHANNEL, RefreshKind::ChannelLamp, mainHandle, MAIN_LED_OUTPUT,
                       -1);
    ShowConnectionState();
    for (int tab = 0; tab < MAP_TABS; ++tab)
        if (all != 0 || SheetHandle(tab) == activePanel) refreshSheet(tab);

    SetBreakOnLibraryErrors(0);
    SetActiveCtrl(activePanel, focus);
    SetBreakOnLibraryErrors(1);
}
