#include "view/sheet_numbers.h"

#include <cmath>

#include "map/map.h"
#include "map/tabs.h"
#include "view/format.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kFullTurn = 360.0;

bool isOn(int id, int channel) {
    return MAP_GetDouble(MAP_DEVICE, id, channel) != 0;
}

// Voltage and current of a phase as the sheet counts them: the voltage unit's flag stands for both
// channels of the phase.
struct PhaseAmplitudes {
    double voltage = 0;
    double current = 0;
};

PhaseAmplitudes phaseAmplitudes(const MapTabBlock& block, int phase) {
    PhaseAmplitudes a;
    if (enabledUnits[phase] == 0) return a;
    if (isOn(block.on, phase)) a.voltage = MAP_GetDouble(MAP_DEVICE, block.amplitude, phase);
    if (isOn(block.on, phase + MAP_PHASES))
        a.current = MAP_GetDouble(MAP_DEVICE, block.amplitude, phase + MAP_PHASES);
    return a;
}

}  // namespace

double SheetPhasePower(int tab, int phase, int powerUnit) {
    if (!MapIsTab(tab) || phase < 0 || phase >= MAP_PHASES) return 0;
    const MapTabBlock& block = MAP_TAB_BLOCKS[tab];
    const PhaseAmplitudes a = phaseAmplitudes(block, phase);
    const double apparent = a.voltage * a.current;
    if (block.phase == MAP_NO_VARIABLE) return apparent;  // DC keeps its sign
    const double difference = MAP_GetDouble(MAP_DEVICE, block.phase, phase + MAP_PHASES) -
                              MAP_GetDouble(MAP_DEVICE, block.phase, phase);
    const double angle = kTwoPi * difference / kFullTurn;
    switch (powerUnit) {
        case UNIT_WATT:
            return std::fabs(apparent * std::cos(angle));
        case UNIT_VAR:
            return std::fabs(apparent * std::sin(angle));
        default:
            return apparent;
    }
}

double SheetTotalPower(int tab, int powerUnit) {
    if (!MapIsTab(tab)) return 0;
    const bool dc = MAP_TAB_BLOCKS[tab].phase == MAP_NO_VARIABLE;
    double total = 0;
    for (int phase = 0; phase < MAP_PHASES; ++phase) {
        const double power = SheetPhasePower(tab, phase, powerUnit);
        total += dc ? std::fabs(power) : power;
    }
    return total;
}

double PowerFactorPhase(double factor, bool leading, double voltagePhase) {
    // Beyond -1..1 there is no angle; the nearest factor that has one is meant.
    if (!(factor <= 1)) factor = 1;
    if (factor < -1) factor = -1;
    double angle = std::acos(factor) * kFullTurn / kTwoPi;
    if (leading) angle = kFullTurn - angle;
    angle += voltagePhase;
    if (angle > kFullTurn) angle -= kFullTurn;
    return angle;
}
