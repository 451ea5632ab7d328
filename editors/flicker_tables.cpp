#include "editors/flicker_tables.h"

#include <cmath>
#include <limits>

double FLICK_Interpolate(double x, double x0, double x1, double y0, double y1) {
    return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

double FLICK_InterpolateLog(double x, double x0, double x1, double y0, double y1) {
    return y0 + (y1 - y0) * (std::log10(x) - std::log10(x0)) / (std::log10(x1) - std::log10(x0));
}

namespace {

// The segment of a column that serves `cpm`: the first one whose upper point reaches it, the
// outer ones extended beyond the table.
double column(const FlickPoint (&table)[FLICK_POINTS], double cpm) {
    int i = 1;
    while (i < FLICK_POINTS - 1 && cpm > table[i].cpm) ++i;
    return FLICK_InterpolateLog(cpm, table[i - 1].cpm, table[i].cpm, table[i - 1].level, table[i].level);
}

}  // namespace

double FLICK_Find(double cpm, double voltage) {
    if (!(cpm > 0)) return std::numeric_limits<double>::infinity();
    const double c120 = column(FLICK_TABLE_120, cpm);
    const double c230 = column(FLICK_TABLE_230, cpm);
    const double r = FLICK_Interpolate(voltage, FLICK_LAMP_120, FLICK_LAMP_230, c120, c230);
    return r >= FLICK_LEVEL_FLOOR ? r : FLICK_LEVEL_FLOOR;  // also when r is no number
}

double FLICK_Severity(double relative, double cpm, double voltage) {
    return relative / FLICK_Find(cpm, voltage);
}

FlickShape FLICK_Shape(double amplitude, double depth) {
    FlickShape s;
    s.change = 2 * amplitude * depth / 100;
    s.upper = amplitude + s.change / 2;
    // The ratio cancels the amplitude; written from d alone it holds at amplitude 0 too.
    s.relative = 200 * depth / (100 + depth);
    return s;
}

double FLICK_ChangesPerMinute(double modFrequency) {
    return 120 * modFrequency;
}

double FLICK_AmplitudeForUpper(double upper, double depth) {
    return upper / (1 + depth / 100);
}

int FLICK_Split(double value, int mode, double amplitude, double depth, double* newAmplitude,
                double* newDepth) {
    const FlickShape present = FLICK_Shape(amplitude, depth);
    double upper = 0, relative = 0;
    if (mode == FLICK_BY_UPPER) {
        if (!(value > 0)) return 0;
        upper = value;
        relative = present.relative;
    } else if (mode == FLICK_BY_RELATIVE) {
        if (!(value >= 0 && value < FLICK_RELATIVE_LIMIT)) return 0;
        upper = present.upper;
        relative = value;
    } else {
        return 0;
    }
    // rel = 200 d / (100 + d) solved for d, which needs no amplitude.
    *newDepth = 100 * relative / (FLICK_RELATIVE_LIMIT - relative);
    *newAmplitude = FLICK_AmplitudeForUpper(upper, *newDepth);
    return 1;
}
