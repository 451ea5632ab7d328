#pragma once
// The unbalance of a three-phase set by symmetrical components, from the fundamental amplitudes and
// phases alone: the negative-sequence u2 and the zero-sequence u0, each over the positive sequence,
// in percent (IEC 61000-4-30 evaluates them so). Standard C++ only, read from the map.

struct Unbalance {
    bool defined = false;   // the ratios below hold: a positive sequence to divide by, not reversed
    bool reversed = false;  // the set turns the other way: its negative sequence exceeds the positive
    double negative = 0;    // u2 = |U2| / |U1| x 100 %
    double zero = 0;        // u0 = |U0| / |U1| x 100 %
};

// Phases in degrees, a positive angle leading: the second phase of a normal set sits at -120.
Unbalance SymmetricalUnbalance(const double amplitude[3], const double leadingPhase[3]);

// The unbalance of the voltages (`currents` false) or the currents of tab sheet 0..5 as `device`
// holds them, in the screen's phase convention (a positive angle lags U1, so a normal set reads
// 0, 120, -120). A channel switched off or without its unit counts as amplitude 0. A sheet
// without phases, or a tab outside 0..5, has none (not defined).
Unbalance SheetUnbalance(int tab, bool currents);
