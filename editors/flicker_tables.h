#pragma once
// The short-term flicker severity of a rectangular voltage fluctuation: the Pst = 1 levels of the
// 120 V and 230 V lamps at the rectangular-change test points, interpolated logarithmically in the
// rate and linearly in the voltage. Standard C++ only; pure functions.

// y0 + (y1 - y0) (x - x0) / (x1 - x0): linear, extended beyond x0..x1.
double FLICK_Interpolate(double x, double x0, double x1, double y0, double y1);
// The same in log10 x: logarithmic in x, linear in y. x, x0 and x1 must be positive.
double FLICK_InterpolateLog(double x, double x0, double x1, double y0, double y1);

// The relative change dV/V in percent that gives Pst = 1 at `cpm` changes per minute and a lamp
// supply of `voltage` volts; never below FLICK_LEVEL_FLOOR. No changes at all (cpm <= 0) never
// reaches Pst = 1: infinity.
double FLICK_Find(double cpm, double voltage);

// Pst of a fluctuation of `relative` percent dV/V at `cpm` changes per minute on a `voltage` supply.
double FLICK_Severity(double relative, double cpm, double voltage);

inline constexpr double FLICK_LEVEL_FLOOR = 0.001;  // percent: keeps the severity's divisor positive

// The two lamps of the table, and the rate points; the last point differs per lamp.
inline constexpr double FLICK_LAMP_120 = 120.0;
inline constexpr double FLICK_LAMP_230 = 230.0;
struct FlickPoint {
    double cpm;
    double level;  // dV/V in percent for Pst = 1
};
inline constexpr int FLICK_POINTS = 7;
inline constexpr FlickPoint FLICK_TABLE_120[FLICK_POINTS] = {
    {1, 3.166}, {2, 2.568}, {7, 1.695}, {39, 1.044}, {110, 0.841}, {1620, 0.547}, {4800, 4.834},
};
inline constexpr FlickPoint FLICK_TABLE_230[FLICK_POINTS] = {
    {1, 2.724}, {2, 2.211}, {7, 1.459}, {39, 0.906}, {110, 0.725}, {1620, 0.402}, {4000, 2.400},
};

// The flicker quantities of a channel from its stored amplitude A and modulation depth d (percent):
// the peak-to-peak change 2 A d / 100, the upper amplitude A + change / 2 and the relative change
// 100 change / upper, which depends on d alone (200 d / (100 + d)).
struct FlickShape {
    double change;
    double upper;
    double relative;
};
FlickShape FLICK_Shape(double amplitude, double depth);
// Two changes per modulation period.
double FLICK_ChangesPerMinute(double modFrequency);
// The mean amplitude that puts the upper amplitude at `upper` with depth d: upper / (1 + d / 100).
double FLICK_AmplitudeForUpper(double upper, double depth);

// A typed upper amplitude (mode FLICK_BY_UPPER; the relative change stays) or relative change
// (FLICK_BY_RELATIVE; the upper amplitude stays) turned into the amplitude and depth to store, from
// the present ones. A value that cannot be turned (an upper amplitude <= 0, a relative change
// outside 0 <= rel < 200, no number) gives 0 and leaves the outputs alone; else 1.
inline constexpr int FLICK_BY_UPPER = 0;
inline constexpr int FLICK_BY_RELATIVE = 1;
inline constexpr double FLICK_RELATIVE_LIMIT = 200.0;  // percent: the amplitude would swing to 0
int FLICK_Split(double value, int mode, double amplitude, double depth, double* newAmplitude,
                double* newDepth);
