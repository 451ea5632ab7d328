#pragma once
// The tab sheets as the operator sees them, rewritten from `device`; and the editor fields that
// show one variable.

#include "map/map_ids.h"
#include "map/map_record.h"

// What MAP_RefreshControl computes for a control. A control that shows a variable's value as it
// stands is refreshed with a FormatKind (view/format.h) instead.
enum class RefreshKind {
    None,  // the sheet has no such control
    CheckBox,
    ChannelLamp,   // on when the output and the channel are both on
    DipLamp,       // red while a dip or swell is set
    InterLamp,     // red while an interharmonic is set
    HarmonicLamp,  // red while a harmonic is set
    ModLamp,       // red while a modulation is set
    FlickerLamp,   // red while a fluctuation is set
    DcPower,       // one phase, signed
    DcTotal,       // sum of magnitudes
    AcPower,
    AcTotal,
    HarmonicPower,
    HarmonicTotal,
    InterPower,
    InterTotal,
    DipPower,
    DipTotal,
    FlickerPower,
    FlickerTotal,
};

// Where each variable is shown, keyed by variable id: every map variable has a row.
enum class ShownOn : unsigned char {
    Sheet,           // a field of the tab sheets (a column of MAP_TAB_BLOCKS)
    Editor,          // an editor field (MAP_Show)
    SheetAndEditor,  // both
    EditorGroup,     // the editors' channel and group toggles
    HarmonicEditor,  // the harmonic editor's graph, list and selected-harmonic fields
    MainPanel,       // the output lamp
    Units,           // the unit of every shown phase or power (the options dialog's choice)
    None,            // not shown
};

struct DisplayRow {
    int id;     // MapVariable; for a harmonic block its first id
    int count;  // ids the row stands for
    ShownOn on;
};

// In id order.
inline constexpr DisplayRow VIEW_DISPLAY[] = {
    {VAR_DC_GROUP, 1, ShownOn::EditorGroup},
    {VAR_DC_ON, 1, ShownOn::Sheet},
    {VAR_DC_AMPLITUDE, 1, ShownOn::Sheet},
    {VAR_DIP_GROUP, 1, ShownOn::EditorGroup},
    {VAR_DIP_ON, 1, ShownOn::Sheet},
    {VAR_DIP_AMPLITUDE, 1, ShownOn::SheetAndEditor},
    {VAR_DIP_PHASE, 1, ShownOn::Sheet},
    {VAR_DIP_FREQUENCY, 1, ShownOn::SheetAndEditor},
    {VAR_DIP_AMPLITUDE2, 1, ShownOn::Editor},
    {VAR_DIP_TIME1, VAR_DIP_TIME5 - VAR_DIP_TIME1 + 1, ShownOn::Editor},
    {VAR_DIP_REPEAT, 1, ShownOn::Editor},
    {VAR_DIP_SYNC, 1, ShownOn::Editor},
    {VAR_DIP_INPUT, 1, ShownOn::Editor},
    {VAR_DIP_ANGLE, 1, ShownOn::Editor},
    {VAR_AC_GROUP, 1, ShownOn::EditorGroup},
    {VAR_AC_ON, 1, ShownOn::Sheet},
    {VAR_AC_AMPLITUDE, 1, ShownOn::Sheet},
    {VAR_AC_PHASE, 1, ShownOn::Sheet},
    {VAR_AC_FREQUENCY, 1, ShownOn::Sheet},
    {VAR_HARM_GROUP, 1, ShownOn::EditorGroup},
    {VAR_HARM_ON, 1, ShownOn::Sheet},
    {VAR_HARM_AMPLITUDE, 1, ShownOn::SheetAndEditor},  // the flicker editor's upper amplitude
    {VAR_HARM_PHASE, 1, ShownOn::Sheet},
    {VAR_HARM_FREQUENCY, 1, ShownOn::Sheet},
    {VAR_MOD_SHAPE, 1, ShownOn::Editor},
    {VAR_MOD_DEPTH, 1, ShownOn::Editor},
    {VAR_MOD_DUTY, 1, ShownOn::Editor},
    {VAR_MOD_FREQUENCY, 1, ShownOn::Sheet},  // the harmonic and flicker sheets' second frequency
    {VAR_MOD_GROUP, 1, ShownOn::EditorGroup},
    {VAR_HARMONIC, MAP_HARMONICS, ShownOn::HarmonicEditor},
    {VAR_HARMONIC_PHASE, MAP_HARMONICS, ShownOn::HarmonicEditor},
    {VAR_INTER_GROUP, 1, ShownOn::EditorGroup},
    {VAR_INTER_ON, 1, ShownOn::Sheet},
    {VAR_INTER_AMPLITUDE, 1, ShownOn::SheetAndEditor},
    {VAR_INTER_PHASE, 1, ShownOn::Sheet},
    {VAR_INTER_FREQUENCY, 1, ShownOn::Sheet},
    {VAR_INTER_AMPLITUDE2, 1, ShownOn::Editor},
    {VAR_INTER_FREQUENCY2, 1, ShownOn::Sheet},
    {VAR_PHASE_UNIT, 1, ShownOn::Units},
    {VAR_POWER_UNIT, 1, ShownOn::Units},
    {VAR_OUTPUT, 1, ShownOn::MainPanel},
};

// The row holding `id`, or null when no row names it.
constexpr const DisplayRow* ViewDisplayOf(int id) {
    for (const DisplayRow& row : VIEW_DISPLAY)
        if (id >= row.id && id < row.id + row.count) return &row;
    return nullptr;
}

// True when an editor field shows the variable on some sheet or model (a row of MAP_Show's table).
bool ViewEditorShows(int variable);

// Called at the start of every MAP_Refresh with its argument (tests count the rewrites with it).
// Returns the watch installed before.
using RefreshWatch = void (*)(int all);
RefreshWatch SetRefreshWatch(RefreshWatch watch);

// Rewrites the main panel's output lamp and the active tab sheet from `device` (every sheet when
// all is non-zero), with the sheets' phasors and waveforms, and gives the focus back to the
// control that had it.
void MAP_Refresh(int all);

// The main panel's word on its lamps, in the current language: "Offline" while no calibrator is
// connected, "Outputs unknown" while the last one may have live outputs (OutputsUnknown); while
// connected, the identified model and its firmware. MAP_Refresh and the language switch call it.
void ShowConnectionState();
// Called at the end of every ShowConnectionState, for what else the main panel says of the
// connection and the outputs (the shell's status bar and live indication). Returns the one before.
using MainPanelWatch = void (*)();
MainPanelWatch SetMainPanelWatch(MainPanelWatch watch);

// Rewrites one control from `device`: `variable` is a variable id (MAP_NO_VARIABLE for the kinds
// that compute their value), `unitControl` the label that shows the unit, or -1. A hidden control
// is left alone, and nothing is read for it. `kind` is a FormatKind for a value shown as it
// stands, or a RefreshKind for one computed here.
void MAP_RefreshControl(int variable, int channel, int kind, int panel, int control, int unitControl);
void MAP_RefreshControl(int variable, int channel, RefreshKind kind, int panel, int control, int unitControl);

// Writes (variable, channel) of the selected copy (1 user, else device) into the editor field that
// shows it; a variable no open editor shows is ignored.
void MAP_Show(int selector, int variable, int channel);

// Stores *value into (variable, channel), clamped to its limits, then shows it when show is non-zero.
// `value` points at an int or a double as the variable is stored. An editor writes its whole group
// through FRAME_Write (editors/frame.h).
void MAP_UpdateVariable(int selector, int variable, int channel, const void* value, int show);
