#include "view/unbalance.h"

#include <cmath>
#include <complex>

#include "map/map.h"
#include "map/tabs.h"

namespace {

constexpr double kDegree = 3.141592653589793 / 180;
// Below this share of the largest amplitude the positive sequence counts as none: there is
// nothing to take a ratio against.
constexpr double kNoPositiveSequence = 1e-9;

}  // namespace

Unbalance SymmetricalUnbalance(const double amplitude[3], const double leadingPhase[3]) {
    using Phasor = std::complex<double>;
    const Phasor a = std::polar(1.0, 120 * kDegree);
    Phasor u[3];
    double largest = 0;
    for (int p = 0; p < 3; ++p) {
        u[p] = std::polar(amplitude[p], leadingPhase[p] * kDegree);
        largest = std::fmax(largest, std::fabs(amplitude[p]));
    }
    const double zero = std::abs(u[0] + u[1] + u[2]) / 3;
    const double positive = std::abs(u[0] + a * u[1] + a * a * u[2]) / 3;
    const double negative = std::abs(u[0] + a * a * u[1] + a * u[2]) / 3;

    Unbalance r;
    if (!(largest > 0)) return r;
    // A reversed set may have no positive sequence at all: say so rather than divide.
    r.reversed = negative > positive;
    if (r.reversed || !(positive > kNoPositiveSequence * largest)) return r;
    r.defined = true;
    r.negative = 100 * negative / positive;
    r.zero = 100 * zero / positive;
    return r;
}

Unbalance SheetUnbalance(int tab, bool currents) {
    if (!MapIsTab(tab)) return {};
    const MapTabBlock& block = MAP_TAB_BLOCKS[tab];
    if (block.phase == MAP_NO_VARIABLE) return {};
    double amplitude[MAP_PHASES] = {}, phase[MAP_PHASES] = {};
    for (int p = 0; p < MAP_PHASES; ++p) {
        const int ch = currents ? p + MAP_PHASES : p;
        const bool live = enabledUnits[p] != 0 && MAP_GetDouble(MAP_DEVICE, block.on, ch) != 0;
        amplitude[p] = live ? MAP_GetDouble(MAP_DEVICE, block.amplitude, ch) : 0;
        // The screen counts lag as positive; the components take lead as positive.
        phase[p] = -MAP_GetDouble(MAP_DEVICE, block.phase, ch);
    }
    return SymmetricalUnbalance(amplitude, phase);
}
