#include <climits>
#include <cmath>

#include "map/map_internal.h"

MapStructure user{};
MapStructure device{};
SwapStretch harmCopy{};
SwapStretch flickCopy{};

int model = MODEL_NONE;
int harmonic_count = MAP_HARMONICS;
int flukeOptions[MAP_FLUKE_OPTIONS] = {};
int enabledUnits[MAP_CHANNELS] = {1, 1, 1, 1, 1, 1};
int activeTab = TAB_DC;
int enableHarmonicPhase = 1;
int online = 0;

int MapHarmonicCount() {
    if (harmonic_count < 0) return 0;
    return harmonic_count > MAP_HARMONICS ? MAP_HARMONICS : harmonic_count;
}

int MapToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::llround(value));
}
