#include "view/flicker_convert.h"

#include "map/map.h"

namespace {

// The depth d whose relative change is `relative`: the inverse of 200 d / (100 + d).
double depthOfRelativeChange(double relative) {
    return 100.0 * relative / (200.0 - relative);
}

}  // namespace

double FLICK_RelativeChange(double depth) {
    return 200.0 * depth / (100.0 + depth);
}

void FLICK_Convert(double value, int mode, double* amplitude, double* depth, int channel) {
    const double a = MAP_GetDouble(MAP_USER, VAR_HARM_AMPLITUDE, channel);
    const double d = MAP_GetDouble(MAP_USER, VAR_MOD_DEPTH, channel);
    const double change = 2.0 * a * d / 100.0;  // peak to peak
    const double upper = a + change / 2.0;
    const double relative = FLICK_RelativeChange(d);

    double newUpper = value;
    double newRelative = relative;
    if (mode == FLICK_RELATIVE) {
        newUpper = upper;
        newRelative = value;
    }
    const double newChange = newUpper * newRelative / 100.0;
    const double newAmplitude = newUpper - 0.5 * newChange;
    const double newDepth =
        newAmplitude != 0 ? 50.0 * newChange / newAmplitude : depthOfRelativeChange(newRelative);
    if (amplitude != nullptr) *amplitude = newAmplitude;
    if (depth != nullptr) *depth = newDepth;
}
