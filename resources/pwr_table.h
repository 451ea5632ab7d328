#pragma once
// The tab-sheet panel PWR as rows: the controls of one channel, and those of one phase. The ids
// follow the order in which the controls were created, which is regular only up to the editor
// buttons; the unit labels, lamps and captions after them can only be looked up, never computed.
// The refresh, the control events, the colours, the dimming and the language switch loop over
// these rows.
#include "resources/orvanta_uir.h"

struct PwrChannelCtrls {
    int check;          // on/off check box
    int led;            // channel lamp
    int amplitude;      // amplitude entry
    int amplitudeUnit;  // its unit label
    int phase;          // phase entry
    int phaseUnit;      // its unit label
    int upper;          // upper editor button
    int lower;          // lower editor button
    int upperLed;       // state lamp of the upper button
    int lowerLed;       // state lamp of the lower button
    int frame;          // the channel-coloured frame under the row
    int caption;        // "L1 Voltage" ...
};

// By channel index: U1, U2, U3, I1, I2, I3.
inline constexpr PwrChannelCtrls PWR_CHANNEL_CTRLS[] = {
    {PWR_CHK_U1, PWR_LED_U1, PWR_STR_U1, PWR_LBL_UNIT_U1, PWR_STR_PHASE_U1, PWR_LBL_UNIT_PHASEU1,
     PWR_CMD_UPPER_U1, PWR_CMD_LOWER_U1, PWR_LED_UPPER_U1, PWR_LED_LOWER_U1, PWR_FRAME_U1, PWR_LBL_U1},
    {PWR_CHK_U2, PWR_LED_U2, PWR_STR_U2, PWR_LBL_UNIT_U2, PWR_STR_PHASE_U2, PWR_LBL_UNIT_PHASEU2,
     PWR_CMD_UPPER_U2, PWR_CMD_LOWER_U2, PWR_LED_UPPER_U2, PWR_LED_LOWER_U2, PWR_FRAME_U2, PWR_LBL_U2},
    {PWR_CHK_U3, PWR_LED_U3, PWR_STR_U3, PWR_LBL_UNIT_U3, PWR_STR_PHASE_U3, PWR_LBL_UNIT_PHASEU3,
     PWR_CMD_UPPER_U3, PWR_CMD_LOWER_U3, PWR_LED_UPPER_U3, PWR_LED_LOWER_U3, PWR_FRAME_U3, PWR_LBL_U3},
    {PWR_CHK_I1, PWR_LED_I1, PWR_STR_I1, PWR_LBL_UNIT_I1, PWR_STR_PHASE_I1, PWR_LBL_UNIT_PHASEI1,
     PWR_CMD_UPPER_I1, PWR_CMD_LOWER_I1, PWR_LED_UPPER_I1, PWR_LED_LOWER_I1, PWR_FRAME_I1, PWR_LBL_I1},
    {PWR_CHK_I2, PWR_LED_I2, PWR_STR_I2, PWR_LBL_UNIT_I2, PWR_STR_PHASE_I2, PWR_LBL_UNIT_PHASEI2,
     PWR_CMD_UPPER_I2, PWR_CMD_LOWER_I2, PWR_LED_UPPER_I2, PWR_LED_LOWER_I2, PWR_FRAME_I2, PWR_LBL_I2},
    {PWR_CHK_I3, PWR_LED_I3, PWR_STR_I3, PWR_LBL_UNIT_I3, PWR_STR_PHASE_I3, PWR_LBL_UNIT_PHASEI3,
     PWR_CMD_UPPER_I3, PWR_CMD_LOWER_I3, PWR_LED_UPPER_I3, PWR_LED_LOWER_I3, PWR_FRAME_I3, PWR_LBL_I3},
};

struct PwrPhaseCtrls {
    int power;      // power read-out of the phase
    int powerUnit;  // its unit label
    int caption;    // "L1 Power" ...
};

// By phase 0..2 (channels p and p + 3).
inline constexpr PwrPhaseCtrls PWR_PHASE_CTRLS[] = {
    {PWR_STR_P1, PWR_LBL_UNIT_P1, PWR_LBL_P1},
    {PWR_STR_P2, PWR_LBL_UNIT_P2, PWR_LBL_P2},
    {PWR_STR_P3, PWR_LBL_UNIT_P3, PWR_LBL_P3},
};

// The unbalance read-out's rows: the voltages U1..U3, then the currents I1..I3.
struct PwrUnbalanceCtrls {
    int caption;   // "U", "I"
    int negative;  // u2
    int zero;      // u0
};
inline constexpr PwrUnbalanceCtrls PWR_UNBALANCE_CTRLS[] = {
    {PWR_LBL_UNBALANCE_U, PWR_STR_UNBALANCE_U_NEGATIVE, PWR_STR_UNBALANCE_U_ZERO},
    {PWR_LBL_UNBALANCE_I, PWR_STR_UNBALANCE_I_NEGATIVE, PWR_STR_UNBALANCE_I_ZERO},
};
// The controls of the read-out outside its values: the caption, the heads and the warning.
inline constexpr int PWR_UNBALANCE_LABELS[] = {PWR_LBL_UNBALANCE,        PWR_LBL_UNBALANCE_NEGATIVE,
                                               PWR_LBL_UNBALANCE_ZERO,   PWR_LBL_UNBALANCE_NEGATIVE_I,
                                               PWR_LBL_UNBALANCE_ZERO_I, PWR_LBL_UNBALANCE_REVERSED};
