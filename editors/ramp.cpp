#include "editors/ramp.h"

#include <string>

#include "editors/frame.h"
#include "i18n/text.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "view/format.h"
#include "view/refresh.h"

namespace {

int panel() {
    return EditorPanel(EDITOR_RAMP);
}

// How a field's text becomes a value.
enum class Input { Number, Ring, Count };

// The editor's own fields: per-channel ones are written to the whole group of the selected channel,
// global ones once.
struct RampField {
    int control;
    int variable;
    bool perChannel;
    Input input;
};
constexpr RampField kFields[] = {
    {EDITRAMP_STR_AMPLITUDE1, VAR_DIP_AMPLITUDE, true, Input::Number},
    {EDITRAMP_STR_AMPLITUDE2, VAR_DIP_AMPLITUDE2, true, Input::Number},
    {EDITRAMP_STR_ANGLE, VAR_DIP_ANGLE, true, Input::Number},
    {EDITRAMP_RING_REPEAT, VAR_DIP_REPEAT, false, Input::Ring},
    {EDITRAMP_STR_REPETITIONS, VAR_DIP_REPEAT, false, Input::Count},
    {EDITRAMP_RING_SYNC, VAR_DIP_SYNC, false, Input::Ring},
    {EDITRAMP_RING_INPUT, VAR_DIP_INPUT, false, Input::Ring},
    {EDITRAMP_STR_TIME1, VAR_DIP_TIME1, false, Input::Number},
    {EDITRAMP_STR_TIME2, VAR_DIP_TIME2, false, Input::Number},
    {EDITRAMP_STR_TIME3, VAR_DIP_TIME3, false, Input::Number},
    {EDITRAMP_STR_TIME4, VAR_DIP_TIME4, false, Input::Number},
    {EDITRAMP_STR_TIME5, VAR_DIP_TIME5, false, Input::Number},
};

// The fields shown again after a selection: per channel for the selected one, the rest for channel 0.
constexpr int kChannelShown[] = {VAR_DIP_AMPLITUDE, VAR_DIP_AMPLITUDE2, VAR_DIP_ANGLE};
constexpr int kGlobalShown[] = {VAR_DIP_TIME1, VAR_DIP_TIME2,  VAR_DIP_TIME3, VAR_DIP_TIME4,
                                VAR_DIP_TIME5, VAR_DIP_REPEAT, VAR_DIP_SYNC,  VAR_DIP_INPUT};

const RampField* fieldOf(int control) {
    for (const RampField& f : kFields)
        if (f.control == control) return &f;
    return nullptr;
}

// A synchronised start at a phase angle replaces the trigger-in delay.
bool startsAtAngle() {
    return MAP_ModelRow(model).dipSyncByAngle && MAP_GetInt(MAP_USER, VAR_DIP_SYNC, 0) != 0;
}

// A per-channel field goes to the edited group, the others to channel 0; the field then shows what
// was stored.
template <typename T>
void store(const RampField& f, T value) {
    if (f.perChannel) {
        FRAME_Write(EDITOR_RAMP, f.variable, &value);
        MAP_Show(MAP_USER, f.variable, selectedRampChannel);
        return;
    }
    MAP_SetVariable(MAP_USER, f.variable, 0, &value);
    FRAME_NoteEdit(EDITOR_RAMP, f.variable);
    MAP_Show(MAP_USER, f.variable, 0);
}

void commitField(const RampField& f) {
    const int p = panel();
    if (f.input == Input::Number) {
        std::string text;
        GetCtrlVal(p, f.control, text);
        store(f, GetNumberFromString(text));
        if (f.variable == VAR_DIP_AMPLITUDE) {
            // The level's limit reads the amplitude; a new amplitude may forbid the old level.
            for (int c = 0; c < MAP_CHANNELS; ++c)
                if (FRAME_Lead(EDITOR_RAMP, c) == selectedRampChannel)
                    MAP_CheckPartner(MAP_USER, f.variable, c);
            MAP_Show(MAP_USER, VAR_DIP_AMPLITUDE2, selectedRampChannel);
        }
        return;
    }
    int value = 0;
    if (f.input == Input::Ring) {
        GetCtrlVal(p, f.control, &value);
    } else {
        std::string text;
        GetCtrlVal(p, f.control, text);
        value = RampScanCount(text, MAP_GetInt(MAP_USER, f.variable, 0));
    }
    store(f, value);
}

}  // namespace

RampEnvelope RampEnvelopeOfUser(int channel) {
    RampSettings s{};
    s.amplitude = MAP_GetDouble(MAP_USER, VAR_DIP_AMPLITUDE, channel);
    s.level = MAP_GetDouble(MAP_USER, VAR_DIP_AMPLITUDE2, channel);
    for (int i = 0; i < RAMP_TIMES; ++i) s.times[i] = MAP_GetDouble(MAP_USER, VAR_DIP_TIME1 + i, 0);
    s.current = !MapIsVoltage(channel);
    s.startAtAngle = startsAtAngle();
    return RampEnvelopeOf(s);
}

void DrawRamp() {
    const int p = panel();
    SetCtrlAttribute(p, EDITRAMP_GRAPH, ATTR_REFRESH_GRAPH, 0);
    DeleteGraphPlot(p, EDITRAMP_GRAPH, -1, VAL_DELAYED_DRAW);
    const bool atAngle = startsAtAngle();
    SetCtrlAttribute(p, EDITRAMP_STR_TIME1, ATTR_DIMMED, atAngle ? 1 : 0);
    SetCtrlAttribute(p, EDITRAMP_STR_ANGLE, ATTR_DIMMED, atAngle ? 0 : 1);

    const RampEnvelope e = RampEnvelopeOfUser(selectedRampChannel);
    SetCtrlAttribute(p, EDITRAMP_GRAPH, ATTR_YNAME, GetText(e.levelAxis));
    SetCtrlAttribute(p, EDITRAMP_GRAPH, ATTR_XNAME, GetText(e.timeAxis));
    SetAxisScalingMode(p, EDITRAMP_GRAPH, VAL_LEFT_YAXIS, VAL_MANUAL, e.yMin, e.yMax);
    PlotXY(p, EDITRAMP_GRAPH, e.time, e.level, RAMP_POINTS, VAL_FAT_LINE, VAL_SOLID_SQUARE, VAL_SOLID, 1,
           EditorGraphColor());
    RefreshGraph(p, EDITRAMP_GRAPH);
}

int GetRampChannelToggle(int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return 0;
    return EDITOR_FRAMES[EDITOR_RAMP].toggles[channel];
}

void SelectRampChannel(int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return;
    FRAME_SelectChannel(EDITOR_RAMP, channel);
    for (int id : kChannelShown) MAP_Show(MAP_USER, id, selectedRampChannel);
    for (int id : kGlobalShown) MAP_Show(MAP_USER, id, 0);
}

void InitRamp(int channel) {
    FRAME_TakeDevice(EDITOR_RAMP);
    SelectRampChannel(channel);
}

namespace {

void selectAndDraw(int channel) {
    SelectRampChannel(channel);
    DrawRamp();
}

void openAt(int channel) {
    InitRamp(channel);
    DrawRamp();
}

// "Reset to default": no dip; the times and the amplitude stay.
void resetLevel() {
    double noDip = 100.0;
    FRAME_Write(EDITOR_RAMP, VAR_DIP_AMPLITUDE2, &noDip);
    MAP_Show(MAP_USER, VAR_DIP_AMPLITUDE2, selectedRampChannel);
    DrawRamp();
}

const EditorActions kActions = {selectAndDraw, resetLevel, nullptr, nullptr};
const EditorActions kOpenActions = {openAt, nullptr, nullptr, nullptr};

}  // namespace

void EditRamp(int channel) {
    FRAME_Open(EDITOR_RAMP, channel, kOpenActions);
}

int RampCB(int p, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    // The operator goes on where he was: the focus returns to the control that had it.
    const int focus = GetActiveCtrl(p);
    if (const RampField* f = fieldOf(control)) {
        commitField(*f);
        DrawRamp();
    } else {
        FRAME_Commit(EDITOR_RAMP, control, kActions);
    }
    SetActiveCtrl(p, focus);
    return 0;
}
