#include "editors/modulation.h"

#include <string>

#include "editors/editor_numbers.h"
#include "editors/frame.h"
#include "i18n/text.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "view/format.h"

namespace {

int panel() {
    return EditorPanel(EDITOR_MODULATION);
}

// The editor's field of one of its variables, rewritten from `user`.
void show(int variable) {
    const int p = panel();
    if (variable == VAR_MOD_SHAPE) {
        int shape = 0;
        MAP_GetVariable(MAP_USER, VAR_MOD_SHAPE, selectedModChannel, &shape);
        SetCtrlVal(p, EDITMOD_RING_SHAPE, shape);
        return;
    }
    const bool depth = variable == VAR_MOD_DEPTH;
    double value = 0;
    MAP_GetVariable(MAP_USER, variable, selectedModChannel, &value);
    std::string text;
    int unit = 0, prefix = 0;
    DoFormat(depth ? FORMAT_MOD_DEPTH : FORMAT_DUTY, &value, text, &unit, &prefix, MAP_USER,
             selectedModChannel);
    SetCtrlVal(p, depth ? EDITMOD_STR_DEPTH : EDITMOD_STR_DUTY, text);
    SetUnit(p, depth ? EDITMOD_LBL_UNIT_DEPTH : EDITMOD_LBL_UNIT_DUTY, prefix, unit);
}

// Writes through the group, then shows what was stored.
void write(int variable, double value) {
    FRAME_Write(EDITOR_MODULATION, variable, &value);
    show(variable);
}
void writeShape(int shape) {
    FRAME_Write(EDITOR_MODULATION, VAR_MOD_SHAPE, &shape);
    show(VAR_MOD_SHAPE);
}

void resetModulation() {
    writeShape(MOD_SHAPE_OFF);
    write(VAR_MOD_DEPTH, 0.0);
    write(VAR_MOD_DUTY, 50.0);
    EnableModControls();
    DrawModulation();
}

const EditorActions kActions = {SelectModulationChannel, resetModulation, nullptr, nullptr};

double fieldNumber(int control) {
    std::string text;
    GetCtrlVal(panel(), control, text);
    return GetNumberFromString(text);
}

}  // namespace

void EditModulation(int channel) {
    FRAME_Open(EDITOR_MODULATION, channel, kActions);
}

void InitModulation() {
    FRAME_TakeDevice(EDITOR_MODULATION);
    SelectModulationChannel(selectedModChannel);
}

void SelectModulationChannel(int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return;
    FRAME_SelectChannel(EDITOR_MODULATION, channel);
    show(VAR_MOD_SHAPE);
    show(VAR_MOD_DEPTH);
    show(VAR_MOD_DUTY);
    EnableModControls();
    DrawModulation();
}

int GetModChannelToggle(int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return 0;
    return EDITOR_FRAMES[EDITOR_MODULATION].toggles[channel];
}

void EnableModControls() {
    const int p = panel();
    int shape = 0;
    GetCtrlVal(p, EDITMOD_RING_SHAPE, &shape);
    const int fields = ModulationFields(shape, model);
    const int depth = (fields & 1) != 0 ? 1 : 0;
    const int duty = (fields & 2) != 0 ? 1 : 0;
    SetCtrlAttribute(p, EDITMOD_STR_DEPTH, ATTR_VISIBLE, depth);
    SetCtrlAttribute(p, EDITMOD_LBL_UNIT_DEPTH, ATTR_VISIBLE, depth);
    SetCtrlAttribute(p, EDITMOD_STR_DUTY, ATTR_VISIBLE, duty);
    SetCtrlAttribute(p, EDITMOD_LBL_UNIT_DUTY, ATTR_VISIBLE, duty);
}

void DrawModulation() {
    const int p = panel();
    SetCtrlAttribute(p, EDITMOD_GRAPH, ATTR_REFRESH_GRAPH, 0);
    DeleteGraphPlot(p, EDITMOD_GRAPH, -1, VAL_DELAYED_DRAW);
    int shape = 0;
    double depth = 0, duty = 0, frequency = 0;
    MAP_GetVariable(MAP_USER, VAR_MOD_SHAPE, selectedModChannel, &shape);
    MAP_GetVariable(MAP_USER, VAR_MOD_DEPTH, selectedModChannel, &depth);
    MAP_GetVariable(MAP_USER, VAR_MOD_DUTY, selectedModChannel, &duty);
    MAP_GetVariable(MAP_USER, VAR_MOD_FREQUENCY, 0, &frequency);

    const TimeAxis axis = ModulationTimeAxis(frequency);
    SetAxisScalingMode(p, EDITMOD_GRAPH, VAL_XAXIS, VAL_MANUAL, 0, ENVELOPE_POINTS);
    SetCtrlAttribute(p, EDITMOD_GRAPH, ATTR_XNAME, GetText(axis.nameText));
    SetCtrlAttribute(p, EDITMOD_GRAPH, ATTR_XAXIS_GAIN, axis.gain);

    // The upper and the lower envelope of the modulated wave, each filled down to zero.
    float envelope[ENVELOPE_POINTS];
    ModulationEnvelope(shape, depth, duty, model, envelope);
    PlotY(p, EDITMOD_GRAPH, envelope, ENVELOPE_POINTS, VAL_VERTICAL_BAR, VAL_NO_POINT, VAL_SOLID, 1,
          EditorGraphColor());
    for (float& e : envelope) e = -e;
    PlotY(p, EDITMOD_GRAPH, envelope, ENVELOPE_POINTS, VAL_VERTICAL_BAR, VAL_NO_POINT, VAL_SOLID, 1,
          EditorGraphColor());
    RefreshGraph(p, EDITMOD_GRAPH);
}

int ModulationCB(int, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    switch (control) {
        case EDITMOD_RING_SHAPE: {
            int shape = 0;
            GetCtrlVal(panel(), EDITMOD_RING_SHAPE, &shape);
            EnableModControls();
            writeShape(shape);
            DrawModulation();
            break;
        }
        case EDITMOD_STR_DEPTH:
            write(VAR_MOD_DEPTH, fieldNumber(EDITMOD_STR_DEPTH));
            DrawModulation();
            break;
        case EDITMOD_STR_DUTY:
            write(VAR_MOD_DUTY, fieldNumber(EDITMOD_STR_DUTY));
            DrawModulation();
            break;
        default:
            FRAME_Commit(EDITOR_MODULATION, control, kActions);
            break;
    }
    return 0;
}
