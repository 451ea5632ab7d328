#pragma once
// The flicker sheet and editor show a channel's fluctuation as an upper amplitude and a relative
// change dV/V; the map stores a mean amplitude and a modulation depth. These turn one into the
// other. Standard C++ only.

// What FLICK_Convert is given.
enum FlickConvertMode : int {
    FLICK_UPPER = 0,     // a new upper amplitude; the relative change stays
    FLICK_RELATIVE = 1,  // a new relative change in percent; the upper amplitude stays
};

// The relative change 100 x change / upper in percent of a fluctuation with modulation depth d
// (percent): 200 d / (100 + d). It does not depend on the amplitude, so it is defined for 0 too.
double FLICK_RelativeChange(double depth);

// The mean amplitude and depth that give `value` (upper amplitude or relative change, by `mode`)
// for channel 0..5, starting from its amplitude and depth in `user`. Nothing is stored. Where the
// new mean amplitude is 0 the depth follows from the relative change alone.
void FLICK_Convert(double value, int mode, double* amplitude, double* depth, int channel);
