#pragma once
// The numbers a tab sheet shows and takes beyond plain values: the power of each phase and in
// total, and the current's phase angle behind a typed power factor. Standard C++ only, read from
// the map, so that tests and benchmarks call them directly.

// Power of phase 0..2 (voltage channel p, current channel p + 3) on tab sheet 0..5, from `device`,
// in `powerUnit` (UNIT_WATT, UNIT_VA or UNIT_VAR). A phase whose unit is absent, or whose channel
// is off, contributes 0. The DC sheet gives U x I with its sign; any other tab or phase gives 0.
double SheetPhasePower(int tab, int phase, int powerUnit);
// Sum of the three phases; on the DC sheet the sum of their magnitudes.
double SheetTotalPower(int tab, int powerUnit);

// The current's phase in degrees for a typed power factor: the angle whose cosine is the factor
// (brought into -1..1 first), mirrored to 360 - angle when leading, plus the voltage's phase, and
// brought back into one turn when the sum passes 360.
double PowerFactorPhase(double factor, bool leading, double voltagePhase);
