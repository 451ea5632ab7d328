#pragma once
// The numbers behind the dip/swell editor's graph: the six breakpoints of the amplitude envelope
// in the time and amplitude units the axes name, and the repetition count read from its field.
// Standard C++ only; pure functions.
#include <string>

#include "i18n/text_ids.h"

inline constexpr int RAMP_POINTS = 6;
inline constexpr int RAMP_TIMES = 5;  // T1 trigger-in delay, T2 ramp in, T3 period, T4 ramp out, T5 delay

// What the envelope is drawn from: one channel's amplitude and level, and the global times.
struct RampSettings {
    double amplitude;          // A1, V or A
    double level;              // dip/swell level, percent of A1
    double times[RAMP_TIMES];  // seconds
    bool current;              // the channel is a current output (I1..I3)
    bool startAtAngle;         // the dip starts at a phase angle, not after T1 (6100/6105 synchronised)
};

struct RampEnvelope {
    float time[RAMP_POINTS];   // in the unit of timeAxis
    float level[RAMP_POINTS];  // in the unit of levelAxis
    double yMin, yMax;         // the level axis
    double xMax;               // the last breakpoint, in the unit of timeAxis
    TextId timeAxis;           // "Time [s]", "Time [ms]" or "Time [us]"
    TextId levelAxis;          // "Voltage [V]", "Current [A]" or "Current [mA]"
};

// Below a second of envelope the times are shown in ms, below a millisecond in us.
inline constexpr double RAMP_MILLI_FROM = 1.0;
inline constexpr double RAMP_MICRO_FROM = 0.001;
// A current envelope whose highest level is below 1 A is drawn in mA.
inline constexpr double RAMP_MILLIAMPERE_BELOW = 1.0;
// A level axis never collapses to nothing (all levels 0): it then spans one of its units.
inline constexpr double RAMP_MIN_SPAN = 1.0;
// Room beyond the outermost level, as a share of the span, so that the normal level is never drawn
// on the graph's border.
inline constexpr double RAMP_HEADROOM = 0.1;

// Level L1 during T1, a straight ramp to L2 = A1 level / 100 over T2, L2 for T3, back over T4, L1
// for T5. The time unit follows the last breakpoint.
RampEnvelope RampEnvelopeOf(const RampSettings& s);

// The repetition count typed into its field: a decimal integer after optional blanks, with an
// optional sign. A text without one gives `current` back, so that it changes nothing.
int RampScanCount(const std::string& text, int current);
