// Operator input on the tab sheets: the typed text becomes a number for the variable behind the
// control, then one update cycle and one refresh.
#include "view/events.h"

#include <cctype>
#include <cmath>
#include <string>

#include "i18n/message.h"
#include "i18n/text.h"
#include "i18n/text_ids.h"
#include "instrument/direct.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "map/tabs.h"
#include "platform/ui/userint.h"
#include "resources/pwr_table.h"
#include "view/flicker_convert.h"
#include "view/format.h"
#include "view/panels.h"
#include "view/refresh.h"
#include "view/sheet_export.h"
#include "view/sheet_numbers.h"
#include "view/sheet_table.h"

namespace {

constexpr int kTextSize = 100;              // what a tab sheet's field holds, with the terminating zero
constexpr double kChangesPerHertz = 120.0;  // the flicker sheet counts two changes per period
constexpr double kAskAbove = 0.3;           // amperes: anything smaller is taken as amperes at once
// Pixels between the field's top and the question's: below the field and the question's own
// title bar, so that the number just typed stays in sight.
constexpr int kPrefixBelowField = 64;

SheetEditors editors;

// The channel row of a tab sheet control, and which of its fields the control is.
enum class Field { None, Check, Amplitude, Phase, Upper, Lower };
struct ChannelField {
    int channel = -1;
    Field field = Field::None;
};

ChannelField fieldOf(int control) {
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        const PwrChannelCtrls& row = PWR_CHANNEL_CTRLS[ch];
        if (control == row.check) return {ch, Field::Check};
        if (control == row.amplitude) return {ch, Field::Amplitude};
        if (control == row.phase) return {ch, Field::Phase};
        if (control == row.upper) return {ch, Field::Upper};
        if (control == row.lower) return {ch, Field::Lower};
    }
    return {};
}

// "le" in any case after the first character marks a leading power factor.
bool saysLeading(const std::string& text) {
    for (std::size_t i = 1; i + 1 < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) == 'l' &&
            std::tolower(static_cast<unsigned char>(text[i + 1])) == 'e')
            return true;
    return false;
}

void setUser(int id, int channel, double value) {
    MAP_SetVariable(MAP_USER, id, channel, &value);
}

void setUser(int id, int channel, int value) {
    MAP_SetVariable(MAP_USER, id, channel, &value);
}

// The number typed into a string control, as the variable behind it takes it.
double typedNumber(int panel, int control) {
    char buffer[kTextSize] = "";
    GetCtrlVal(panel, control, buffer);
    std::string text = buffer;
    double number = GetNumberFromString(text);
    ApplyUserPrefix(panel, control, &number);

    const int tab = GetTab(panel);
    if (tab == TAB_FLICKER && control == PWR_STR_FREQ2) number /= kChangesPerHertz;

    const ChannelField f = fieldOf(control);
    const int phaseVariable = MapIsTab(tab) ? MAP_TAB_BLOCKS[tab].phase : MAP_NO_VARIABLE;
    if (GetPhaseUnit() == UNIT_COS && phaseVariable != MAP_NO_VARIABLE && f.field == Field::Phase &&
        f.channel >= MAP_PHASES) {
        const int phase = f.channel - MAP_PHASES;
        number = PowerFactorPhase(number, saysLeading(text), MAP_GetDouble(MAP_USER, phaseVariable, phase));
    }
    return number;
}

void storeOnSheet(int tab, int control, double number, int checked) {
    const MapTabBlock& block = MAP_TAB_BLOCKS[tab];
    if (control == PWR_STR_FREQ && block.frequency != MAP_NO_VARIABLE) setUser(block.frequency, 0, number);
    if (control == PWR_STR_FREQ2 && block.frequency2 != MAP_NO_VARIABLE) setUser(block.frequency2, 0, number);

    const ChannelField f = fieldOf(control);
    switch (f.field) {
        case Field::Check:
            setUser(block.on, f.channel, checked);
            break;
        case Field::Amplitude:
            if (tab == TAB_FLICKER) {
                // An upper amplitude of 0 or less has no fluctuation to split; the refresh shows the
                // stored one again.
                if (!(number > 0)) break;
                // The sheet shows the upper amplitude; the map keeps mean amplitude and depth.
                double amplitude = 0, depth = 0;
                FLICK_Convert(number, FLICK_UPPER, &amplitude, &depth, f.channel);
                setUser(VAR_HARM_AMPLITUDE, f.channel, amplitude);
                setUser(VAR_MOD_DEPTH, f.channel, depth);
            } else {
                setUser(block.amplitude, f.channel, number);
                // A dip level or interharmonic bounded by this amplitude is checked against it again.
                MAP_CheckPartner(MAP_USER, block.amplitude, f.channel);
            }
            break;
        case Field::Phase:
            if (block.phase != MAP_NO_VARIABLE) setUser(block.phase, f.channel, number);
            break;
        case Field::Upper:
        case Field::Lower: {
            const int editor =
                f.field == Field::Upper ? SHEET_TEXTS[tab].upperEditor : SHEET_TEXTS[tab].lowerEditor;
            if (editor != EDITOR_NONE && editors.open[editor] != nullptr) editors.open[editor](f.channel);
            break;
        }
        case Field::None:
            break;
    }
}

// The AC sheet's channels as it shows them (on switch, amplitude, phase) and its frequency become
// the sheet's own, all in `user`, so that the caller's one cycle sends them together. The flicker
// sheet takes the amplitude as its upper amplitude, as if typed there: its relative change stays.
void takeOverFromAc(int tab) {
    const MapTabBlock& from = MAP_TAB_BLOCKS[TAB_AC];
    const MapTabBlock& to = MAP_TAB_BLOCKS[tab];
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        setUser(to.on, ch, MAP_GetInt(MAP_DEVICE, from.on, ch));
        setUser(to.phase, ch, MAP_GetDouble(MAP_DEVICE, from.phase, ch));
        const double amplitude = MAP_GetDouble(MAP_DEVICE, from.amplitude, ch);
        if (tab == TAB_FLICKER && amplitude > 0) {
            double mean = 0, depth = 0;
            FLICK_Convert(amplitude, FLICK_UPPER, &mean, &depth, ch);
            setUser(VAR_HARM_AMPLITUDE, ch, mean);
            setUser(VAR_MOD_DEPTH, ch, depth);
        } else {
            setUser(to.amplitude, ch, amplitude);
            MAP_CheckPartner(MAP_USER, to.amplitude, ch);
        }
    }
    setUser(to.frequency, 0, MAP_GetDouble(MAP_DEVICE, from.frequency, 0));
}

void exportSheet(int tab) {
    const SheetExport done = MAP_ExportSheet(tab, SheetExportBase(tab));
    if (!done.failed.empty()) {
        Message(TEXT_EXPORT_UNWRITABLE, done.failed);
        return;
    }
    std::string files;
    // One name a line: the names are long and alike.
    for (const std::string& file : done.written) files += "\n" + file;
    Message(TEXT_EXPORT_WRITTEN, files);
}

}  // namespace

SheetEditors SetSheetEditors(const SheetEditors& installed) {
    const SheetEditors before = editors;
    editors = installed;
    return before;
}

void MAP_Event(int panel, int control) {
    int style = 0;
    GetCtrlAttribute(panel, control, ATTR_CTRL_STYLE, &style);
    double number = 0.0;
    int checked = 0;
    if (style == CTRL_STRING) number = typedNumber(panel, control);
    if (style == CTRL_CHECK_BOX) GetCtrlVal(panel, control, &checked);

    const int tab = GetTab(panel);
    if (panel == mainHandle && control == MAIN_CMD_OUTPUT_OFF) {
        MAP_SwitchOutputsOff();
        MAP_Refresh(0);
        return;
    }
    if (panel == mainHandle) {
        if (control == MAIN_CMD_OUTPUT_ON) setUser(VAR_OUTPUT, 0, 1);
    } else if (tab == TAB_DIP_SWELL && control == PWR_CMD_TRIGGER) {
        // The trigger starts what the instrument already holds: nothing to send or show again.
        TriggerDip();
        return;
    } else if (tab >= 0 && control == PWR_CMD_EXPORT) {
        // Writes files only: nothing to send or show again.
        exportSheet(tab);
        return;
    } else if (control == PWR_CMD_TAKE_OVER && SheetShows(tab, SHEET_TAKE_OVER)) {
        takeOverFromAc(tab);
    } else if (tab >= 0) {
        storeOnSheet(tab, control, number, checked);
    }
    MAP_UpdateDevice();
    MAP_Refresh(0);
}

int LoadPrefixQuestion(int panel, int control) {
    const int question = LoadPanel(0, UIR_FILE, PREFIX);
    if (question < 0) return question;
    // The positions add up from the screen to the field: main panel, sheet, field.
    int left = 0, top = 0;
    for (const int p : {mainHandle, panel}) {
        int l = 0, t = 0;
        GetPanelAttribute(p, ATTR_LEFT, &l);
        GetPanelAttribute(p, ATTR_TOP, &t);
        left += l;
        top += t;
    }
    int l = 0, t = 0;
    GetCtrlAttribute(panel, control, ATTR_LEFT, &l);
    GetCtrlAttribute(panel, control, ATTR_TOP, &t);
    SetPanelPos(question, top + t + kPrefixBelowField, left + l);
    std::string typed;
    GetCtrlVal(panel, control, typed);
    SetPanelAttribute(question, ATTR_TITLE, GetText(TEXT_PREFIX_TITLE));
    SetCtrlVal(question, PREFIX_LBL_QUESTION, (GetText(TEXT_PREFIX_QUESTION) + typed).c_str());
    return question;
}

void ApplyUserPrefix(int panel, int control, double* value) {
    if (GetTab(panel) < 0 || FormatModelOf(model).rangeDigits || !(std::fabs(*value) > kAskAbove)) return;
    const ChannelField f = fieldOf(control);
    if (f.field != Field::Amplitude || f.channel < MAP_PHASES) return;
    std::string unit;
    GetCtrlVal(panel, PWR_CHANNEL_CTRLS[f.channel].amplitudeUnit, unit);
    if (unit.empty() || unit[0] != 'm') return;

    const int question = LoadPrefixQuestion(panel, control);
    if (question < 0) return;
    InstallPopup(question);
    for (;;) {
        int p = 0, c = 0;
        if (GetUserEvent(1, &p, &c) != EVENT_COMMIT) break;  // the wait was given up: no change
        if (p != question) continue;
        if (c == PREFIX_CMD_MA) {
            *value *= 0.001;
            break;
        }
        if (c == PREFIX_CMD_A) break;
        if (c == PREFIX_CMD_LEFT) SetActiveCtrl(question, PREFIX_CMD_MA);
        if (c == PREFIX_CMD_RIGHT) SetActiveCtrl(question, PREFIX_CMD_A);
    }
    RemovePopup(question);
    DiscardPanel(question);
}
