#pragma once
// The tab sheets as the operator sees them, rewritten from `device`; and the editor fields that
// show one variable.

// What MAP_RefreshControl shows. A kind not named here shows the variable's value formatted with
// that kind (FormatKind, view/format.h).
enum RefreshKind : int {
    REFRESH_CHANNEL_LAMP = 11,  // on when the output and the channel are both on
    REFRESH_DIP_LAMP = 13,      // red while a dip or swell is set
    REFRESH_DIP_POWER = 14,     // power of one phase, dip/swell sheet
    REFRESH_DIP_TOTAL = 15,     // total power, dip/swell sheet
    REFRESH_CHECK_BOX = 16,
    REFRESH_AC_POWER = 17,
    REFRESH_AC_TOTAL = 18,
    REFRESH_HARMONIC_POWER = 19,
    REFRESH_HARMONIC_TOTAL = 20,
    REFRESH_INTER_POWER = 21,
    REFRESH_INTER_TOTAL = 22,
    REFRESH_INTER_LAMP = 23,  // red while an interharmonic is set
    REFRESH_DC_POWER = 24,    // signed
    REFRESH_DC_TOTAL = 25,    // sum of magnitudes
    REFRESH_HARMONIC_LAMP = 28,
    REFRESH_MOD_LAMP = 29,
    REFRESH_FLICKER_LAMP = 30,
    REFRESH_FLICKER_POWER = 31,
    REFRESH_FLICKER_TOTAL = 32,
};

// Rewrites the main panel's output lamp and the active tab sheet from `device` (every sheet when
// all is non-zero), with the sheets' phasors and waveforms, and gives the focus back to the
// control that had it.
void MAP_Refresh(int all);

// Rewrites one control from `device`: `variable` is a variable id (MAP_NO_VARIABLE for the kinds
// that compute their value), `unitControl` the label that shows the unit, or -1. A hidden control
// is left alone, and nothing is read for it.
void MAP_RefreshControl(int variable, int channel, int kind, int panel, int control, int unitControl);

// Writes (variable, channel) of the selected copy (1 user, else device) into the editor field that
// shows it; a variable no open editor shows is ignored.
void MAP_Show(int selector, int variable, int channel);

// Stores *value into every channel whose `groupVariable` names `channel` as its group lead (or into
// `channel` alone when groupVariable is negative), each clamped to its limits, then shows it when
// show is non-zero. `value` points at an int or a double as the variable is stored.
void MAP_UpdateVariable(int selector, int variable, int channel, const void* value, int groupVariable,
                        int show);
