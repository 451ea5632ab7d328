#include "editors/harmonic.h"

#include <string>

#include "editors/editor_numbers.h"
#include "editors/frame.h"
#include "i18n/message.h"
#include "i18n/text_ids.h"
#include "instrument/direct.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "view/format.h"

int selectedHarmonic = 1;
int selectedGraph = 0;

namespace {

int panel() {
    return EditorPanel(EDITOR_HARMONIC);
}

bool harmonicInRange() {
    return selectedHarmonic >= 1 && selectedHarmonic <= harmonic_count;
}

double amplitudeOf(int index) {
    return user.harmonic[index][selectedHarmChannel];
}
double phaseOf(int index) {
    return user.harmonicPhase[index][selectedHarmChannel];
}

// The over-range lamp: red, or the button face colour.
void showOverRange(bool over) {
    SetCtrlAttribute(panel(), EDITHARM_LED_OVER, ATTR_ON_COLOR,
                     over ? MakeColor(255, 0, 0) : EditorLampOffColor());
    SetCtrlVal(panel(), EDITHARM_LED_OVER, 1);
}

void resetHarmonics() {
    SetHarmonicValue(0, 100.0);
    // The fundamental's phase is not the editor's.
    for (int index = 1; index < MAP_HARMONICS; ++index) {
        SetHarmonicValue(index, 0.0);
        SetHarmonicAngle(index, 0.0);
    }
    selectedHarmonic = 1;
    // Nothing is left over range.
    double fundamental = 0;
    CalculateFirstHarmonic(selectedHarmChannel, &fundamental);
    FillHarmonicList();
    UpdateHarmonic();
    DrawHarmonic();
}

// An unanswered query counts as accepted.
int accepted() {
    if (!HarmonicsOverRange()) return 1;
    Message(TEXT_HARMONIC_SETTINGS_REFUSED);
    return 0;
}

const EditorActions kActions = {SelectHarmonicChannel, resetHarmonics, RemoteBeforeHarmonics, accepted};

double fieldNumber(int control) {
    std::string text;
    GetCtrlVal(panel(), control, text);
    return GetNumberFromString(text);
}

bool isDigitKey(int key) {
    return key >= '0' && key <= '9';
}

}  // namespace

void EditHarmonic(int channel) {
    selectedHarmonic = 1;
    FRAME_Open(EDITOR_HARMONIC, channel, kActions);
}

void InitHarmonic() {
    FRAME_TakeDevice(EDITOR_HARMONIC);
    SelectHarmonicChannel(selectedHarmChannel);
}

void SelectHarmonicChannel(int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return;
    FRAME_SelectChannel(EDITOR_HARMONIC, channel);
    double fundamental = 0;
    CalculateFirstHarmonic(selectedHarmChannel, &fundamental);
    SetHarmonicValue(0, fundamental);
    FillHarmonicList();
    UpdateHarmonic();
    DrawHarmonic();
}

int GetHarmChannelToggle(int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return 0;
    return EDITOR_FRAMES[EDITOR_HARMONIC].toggles[channel];
}

void SetHarmonicValue(int index, double value) {
    FRAME_Write(EDITOR_HARMONIC, VAR_HARMONIC + index, &value);
}

void SetHarmonicAngle(int index, double angle) {
    FRAME_Write(EDITOR_HARMONIC, VAR_HARMONIC_PHASE + index, &angle);
}

int CalculateFirstHarmonic(int channel, double* fundamental) {
    double sum = 0;
    const double a1 = HarmonicFundamental(user, channel, harmonic_count, &sum);
    *fundamental = a1;
    showOverRange(a1 <= sum);
    return a1 < FundamentalMinimum(model) ? FUNDAMENTAL_TOO_SMALL : FUNDAMENTAL_FITS;
}

void SetHarmonic(double value, int relative) {
    if (selectedHarmonic <= 1 || selectedHarmonic > harmonic_count) return;
    const int index = selectedHarmonic - 1;
    const double old = amplitudeOf(index);
    if (relative) value += old;
    MAP_CheckLimit(MAP_USER, VAR_HARMONIC + index, selectedHarmChannel, &value);
    const double before = HarmonicFundamental(user, selectedHarmChannel, harmonic_count, nullptr);
    if (value < HARMONIC_ZERO) {
        // No harmonic has no phase, on every member alike.
        value = 0.0;
        SetHarmonicAngle(index, 0.0);
    }
    SetHarmonicValue(index, value);
    double fundamental = 0;
    // Refuse only an edit that makes a fundamental below the minimum worse: a table made for a
    // model with a lower minimum can still be brought back step by step.
    if (CalculateFirstHarmonic(selectedHarmChannel, &fundamental) == FUNDAMENTAL_TOO_SMALL &&
        fundamental < before) {
        SetHarmonicValue(index, old);
        return;
    }
    SetHarmonicValue(0, fundamental);
    ReplaceListItem(panel(), EDITHARM_LST_HARMONIC, 0, FormatHarmonicRow(1, fundamental, 0.0).c_str(), 0);
}

void SetAngle(double value, int relative) {
    if (selectedHarmonic <= 1 || selectedHarmonic > harmonic_count) return;
    const int index = selectedHarmonic - 1;
    if (relative) value += phaseOf(index);
    // Wraps once into the model's phase range and clamps.
    MAP_CheckLimit(MAP_USER, VAR_HARMONIC_PHASE + index, selectedHarmChannel, &value);
    SetHarmonicAngle(index, value);
}

int MoveHarmonic(int key) {
    if (selectedGraph == 0 || !harmonicInRange()) return 0;
    switch (key) {
        case VAL_LEFT_ARROW_VKEY:
            if (selectedHarmonic > 1) --selectedHarmonic;
            UpdateHarmonic();
            break;
        case VAL_RIGHT_ARROW_VKEY:
            if (selectedHarmonic < harmonic_count) ++selectedHarmonic;
            UpdateHarmonic();
            break;
        case VAL_UP_ARROW_VKEY:
            SetHarmonic(1.0, 1);
            UpdateHarmonic();
            break;
        case VAL_DOWN_ARROW_VKEY:
            SetHarmonic(-1.0, 1);
            UpdateHarmonic();
            break;
        default:
            return 0;
    }
    DrawHarmonic();
    SetCtrlIndex(panel(), EDITHARM_LST_HARMONIC, selectedHarmonic - 1);
    return 1;
}

void SelectHarmonic(int number) {
    if (number >= 1 && number <= harmonic_count) {
        selectedHarmonic = number;
        UpdateHarmonic();
    }
    DrawHarmonic();
}

int HarmonicCB(int panel, int control, int event, void*, int eventData1, int) {
    switch (event) {
        case EVENT_COMMIT:
            if (control == EDITHARM_STR_ANGLE || control == EDITHARM_STR_HARMONIC) {
                if (!harmonicInRange()) return 0;
                if (control == EDITHARM_STR_ANGLE) {
                    // A harmonic that is not there has no phase to set.
                    const bool present = amplitudeOf(selectedHarmonic - 1) >= HARMONIC_ZERO;
                    SetAngle(present ? fieldNumber(control) : 0.0, 0);
                } else {
                    SetHarmonic(fieldNumber(control), 0);
                }
                UpdateHarmonic();
                DrawHarmonic();
                SetActiveCtrl(panel, control);
                return 0;
            }
            if (control == EDITHARM_CMD_PREV) {
                MoveHarmonic(VAL_LEFT_ARROW_VKEY);
            } else if (control == EDITHARM_CMD_NEXT) {
                MoveHarmonic(VAL_RIGHT_ARROW_VKEY);
            } else if (FRAME_Commit(EDITOR_HARMONIC, control, kActions) == 0) {
                return 0;
            }
            break;
        case EVENT_GOT_FOCUS:
            // The operator put the focus there; taking it away to the graph would make the fields
            // unreachable with the mouse.
            selectedGraph = 1;
            DrawHarmonic();
            return 0;
        case EVENT_KEYPRESS:
            if (control != EDITHARM_GRAPH_HARMONIC) return 0;
            if (isDigitKey(eventData1)) {
                // Typing a number on the graph goes on in the amplitude field, after this digit.
                SetCtrlVal(panel, EDITHARM_STR_HARMONIC, std::string(1, static_cast<char>(eventData1)));
                SetActiveCtrl(panel, EDITHARM_STR_HARMONIC);
                SetCtrlAttribute(panel, EDITHARM_STR_HARMONIC, ATTR_TEXT_SELECTION_LENGTH, 0);
                SetCtrlAttribute(panel, EDITHARM_STR_HARMONIC, ATTR_TEXT_SELECTION_START, 1);
                return 0;
            }
            MoveHarmonic(eventData1);
            break;
        default:
            return 0;
    }
    SetActiveCtrl(panel, EDITHARM_GRAPH_HARMONIC);
    return 0;
}

int SelectHarmonicCB(int panel, int control, int event, void*, int, int) {
    if (event != EVENT_VAL_CHANGED || control != EDITHARM_LST_HARMONIC) return 0;
    int index = -1;
    GetCtrlIndex(panel, control, &index);
    SelectHarmonic(index + 1);
    return 0;
}
