#include "editors/flicker.h"

#include <cmath>
#include <string>

#include "config/config.h"
#include "editors/flicker_tables.h"
#include "editors/frame.h"
#include "i18n/text.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "view/format.h"
#include "view/refresh.h"

namespace {

int panel() {
    return EditorPanel(EDITOR_FLICKER);
}

// While the flicker sheet is active its settings sit in the harmonic sheet's variables.
constexpr int kShown[] = {VAR_HARM_AMPLITUDE, VAR_MOD_DEPTH};
constexpr int kSeverityDecimals = 3;

bool voltageLead() {
    return MapIsVoltage(selectedFlickChannel);
}

void write(int variable, double value) {
    FRAME_Write(EDITOR_FLICKER, variable, &value);
    MAP_Show(MAP_USER, variable, selectedFlickChannel);
}

void showStored() {
    for (int id : kShown) MAP_Show(MAP_USER, id, selectedFlickChannel);
}

// What became of a typed Pst; any other edit or selection clears it.
constexpr int kNoteColor = 0xA65200;
int noteText = TEXT_NONE;  // what the note says, so that a language switch can say it again
void showNote(int textId) {
    noteText = textId;
    const int p = panel();
    SetCtrlAttribute(p, EDITFLICK_LBL_PST_NOTE, ATTR_VISIBLE, textId == TEXT_NONE ? 0 : 1);
    if (textId == TEXT_NONE) return;
    SetCtrlVal(p, EDITFLICK_LBL_PST_NOTE, GetText(textId));
    SetCtrlAttribute(p, EDITFLICK_LBL_PST_NOTE, ATTR_TEXT_COLOR, kNoteColor);
}

// The edition, and the supply frequency that picks its columns.
int edition() {
    return FLICK_Edition(config.flickerEdition);
}
double supplyFrequency() {
    return MAP_GetDouble(MAP_USER, VAR_HARM_FREQUENCY, 0);
}

// A typed upper amplitude or relative change, written in the order that keeps both fields in step.
void commit(int mode, double value) {
    const int ch = selectedFlickChannel;
    double amplitude = 0, depth = 0;
    if (!FLICK_Split(value, mode, MAP_GetDouble(MAP_USER, VAR_HARM_AMPLITUDE, ch),
                     MAP_GetDouble(MAP_USER, VAR_MOD_DEPTH, ch), &amplitude, &depth)) {
        showStored();
        return;
    }
    if (mode == FLICK_BY_UPPER) {
        write(VAR_HARM_AMPLITUDE, amplitude);
        write(VAR_MOD_DEPTH, depth);
    } else {
        const double upper = FLICK_Shape(MAP_GetDouble(MAP_USER, VAR_HARM_AMPLITUDE, ch),
                                         MAP_GetDouble(MAP_USER, VAR_MOD_DEPTH, ch))
                                 .upper;
        write(VAR_MOD_DEPTH, depth);
        // The depth may have been limited: the amplitude follows the stored one, so the upper
        // amplitude stays what it was.
        write(VAR_HARM_AMPLITUDE, FLICK_AmplitudeForUpper(upper, MAP_GetDouble(MAP_USER, VAR_MOD_DEPTH, ch)));
    }
}

void commitPst(double pst) {
    const int ch = selectedFlickChannel;
    const FlickShape s = FLICK_Shape(MAP_GetDouble(MAP_USER, VAR_HARM_AMPLITUDE, ch),
                                     MAP_GetDouble(MAP_USER, VAR_MOD_DEPTH, ch));
    const double cpm = FLICK_ChangesPerMinute(MAP_GetDouble(MAP_USER, VAR_MOD_FREQUENCY, 0));
    double relative = 0;
    const int target = FLICK_RelativeForPst(edition(), supplyFrequency(), pst, cpm, s.upper, &relative);
    if (target == FLICK_TARGET_UNREACHABLE) {
        showNote(TEXT_FLICKER_TARGET_UNREACHABLE);
        return;
    }
    commit(FLICK_BY_RELATIVE, relative);
    const double stored = FLICK_Shape(0, MAP_GetDouble(MAP_USER, VAR_MOD_DEPTH, ch)).relative;
    // The map may have limited the depth: then the Pst shown is what the calibrator can give.
    constexpr double kSameChange = 1e-9;  // percent
    if (std::fabs(stored - relative) > kSameChange)
        showNote(TEXT_FLICKER_TARGET_LIMITED);
    else
        showNote(target == FLICK_TARGET_EXTENDED ? TEXT_FLICKER_TARGET_EXTENDED : TEXT_NONE);
}

}  // namespace

void FLICK_ShowTexts() {
    showNote(noteText);
}

void FLICK_ShowEdition() {
    SetCtrlVal(panel(), EDITFLICK_STR_EDITION, FLICK_EditionName(edition()));
    showNote(TEXT_NONE);  // it spoke of the other table
    if (voltageLead()) FLICK_RefreshValue();
}

void FLICK_RefreshValue() {
    const int ch = selectedFlickChannel;
    const FlickShape s = FLICK_Shape(MAP_GetDouble(MAP_USER, VAR_HARM_AMPLITUDE, ch),
                                     MAP_GetDouble(MAP_USER, VAR_MOD_DEPTH, ch));
    const double cpm = FLICK_ChangesPerMinute(MAP_GetDouble(MAP_USER, VAR_MOD_FREQUENCY, 0));
    std::string text;
    FormatDouble(FLICK_SeverityIn(edition(), supplyFrequency(), s.relative, cpm, s.upper), text,
                 kSeverityDecimals);
    SetCtrlVal(panel(), EDITFLICK_STR_FLICKER, text);
}

int GetFlickChannelToggle(int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return 0;
    return EDITOR_FRAMES[EDITOR_FLICKER].toggles[channel];
}

void SelectFlickChannel(int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return;
    FRAME_SelectChannel(EDITOR_FLICKER, channel);
    showStored();
    showNote(TEXT_NONE);
    const int p = panel();
    // The severity belongs to a voltage supply; a current has none.
    SetCtrlAttribute(p, EDITFLICK_STR_DEPTH, ATTR_LABEL_TEXT,
                     GetText(voltageLead() ? TEXT_FLICKER_UNIT_VOLTAGE : TEXT_FLICKER_UNIT_CURRENT));
    SetCtrlAttribute(p, EDITFLICK_STR_FLICKER, ATTR_DIMMED, voltageLead() ? 0 : 1);
    if (voltageLead())
        FLICK_RefreshValue();
    else
        SetCtrlVal(p, EDITFLICK_STR_FLICKER, "");
}

void InitFlick(int channel) {
    FRAME_TakeDevice(EDITOR_FLICKER);
    SetCtrlVal(panel(), EDITFLICK_STR_EDITION, FLICK_EditionName(edition()));
    SelectFlickChannel(channel);
}

namespace {

// "Reset to default": no fluctuation, and a severity of 0 to show for it.
void resetDepth() {
    write(VAR_MOD_DEPTH, 0.0);
    showNote(TEXT_NONE);
    if (voltageLead()) FLICK_RefreshValue();
}

const EditorActions kActions = {SelectFlickChannel, resetDepth, nullptr, nullptr};
const EditorActions kOpenActions = {InitFlick, nullptr, nullptr, nullptr};

}  // namespace

void EditFlick(int channel) {
    FRAME_Open(EDITOR_FLICKER, channel, kOpenActions);
}

int FlickerCB(int p, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    if (control == EDITFLICK_STR_AMPLITUDE || control == EDITFLICK_STR_DEPTH ||
        control == EDITFLICK_STR_FLICKER) {
        std::string text;
        GetCtrlVal(p, control, text);
        const double value = GetNumberFromString(text);
        if (control == EDITFLICK_STR_FLICKER) {
            // A current has no severity to aim at; its field is dimmed, so this is a stray commit.
            if (voltageLead()) commitPst(value);
        } else {
            showNote(TEXT_NONE);
            commit(control == EDITFLICK_STR_AMPLITUDE ? FLICK_BY_UPPER : FLICK_BY_RELATIVE, value);
        }
        if (voltageLead()) FLICK_RefreshValue();
        return 0;
    }
    FRAME_Commit(EDITOR_FLICKER, control, kActions);
    return 0;
}
