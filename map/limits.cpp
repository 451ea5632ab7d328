// Limit checking: every value bound for a map copy is clamped to the connected model's limits.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <type_traits>

#include "map/map_internal.h"

namespace {

struct OutputRange {
    double range;
    int decimals;
};

// A range is chosen when the doubled value (plus headroom for voltages) exceeds its threshold.
struct RangeStep {
    double threshold;
    OutputRange range;
};

constexpr RangeStep kVoltageRanges[] = {
    {360, {1008, 3}}, {180, {360, 4}}, {90, {180, 4}}, {45, {90, 5}}, {23, {45, 5}},
};
constexpr RangeStep kCurrentRanges[] = {
    {10, {21, 5}}, {5, {10, 5}}, {2, {5, 5}}, {1, {2, 6}}, {0.5, {1, 6}}, {0.25, {0.5, 6}},
};

template <std::size_t N>
OutputRange pick(const RangeStep (&steps)[N], double x, OutputRange lowest) {
    for (const RangeStep& s : steps)
        if (x > s.threshold) return s.range;
    return lowest;
}

// Clamps into [lo, hi]; true when the value was replaced by a bound.
template <typename T>
bool clampInto(T& v, std::type_identity_t<T> lo, std::type_identity_t<T> hi) {
    if (v < lo) {
        v = lo;
        return true;
    }
    if (v > hi) {
        v = hi;
        return true;
    }
    return false;
}

// On/off switches go out as "ON" for any value but 0 and come back as 1, so they are stored as 0
// or 1; anything else would never agree with the instrument.
bool isSwitch(int id) {
    const MapVariableRow* row = MapVariableOf(id);
    return row && row->onOff;
}

bool isIntClass(int cls) {
    return cls == CHECK_DIP_INPUT || cls == CHECK_DIP_REPEAT;
}

// A bound computed from another value is rounded inward to this many significant digits: a value
// clamped to it goes out in fewer digits than the instruments answer with, so that its read-back
// agrees with it instead of differing in the last bit and going out again every cycle.
constexpr int kBoundDigits = 9;

// The double nearest to `v` rounded to kBoundDigits significant decimal digits.
double decimalOf(double v) {
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, v, std::chars_format::scientific, kBoundDigits - 1);
    double out = v;
    if (written.ec == std::errc{}) std::from_chars(text, written.ptr, out);
    return out;
}

double roundedInward(double bound, bool upper) {
    if (!std::isfinite(bound) || bound == 0) return bound;
    double r = decimalOf(bound);
    if (upper ? r > bound : r < bound) {
        const double step = std::pow(10.0, std::floor(std::log10(std::fabs(r))) - (kBoundDigits - 1));
        r = decimalOf(upper ? r - step : r + step);
    }
    return r;
}

double readDouble(int selector, int id, int channel) {
    double v = 0;
    MAP_GetVariable(selector, id, channel, &v);
    return v;
}

bool clampInto(double& v, const MapRange& r) {
    return clampInto(v, r.lo, r.hi);
}

// T1 and T5 of the dip sequence must not both be (nearly) zero.
bool checkTimePair(int selector, int partnerId, const MapRange& own, const MapRange& partnerRange,
                   double& v) {
    double partner = readDouble(selector, partnerId, 0);
    // The partner may not have been checked yet (a whole-map pass meets T1 before T5); only its
    // checked value may shape this one, or a wild partner would push this one past its limits.
    if (std::isnan(partner)) partner = 0;
    clampInto(partner, partnerRange);
    bool changed = v < own.lo;
    if (v < own.lo) v = own.lo;
    if (v > own.hi) {
        v = own.hi;
        return true;
    }
    if (v + partner < MAP_DIP_PAIR_MINIMUM) {
        v = roundedInward(MAP_DIP_PAIR_MINIMUM - partner, false);
        changed = true;
    }
    return changed;
}

// A limit that reads another variable holds in `user`, where both are the operator's and go out
// together. The mirror holds what the instrument answered: checked against a partner it may hold
// from before (a read that failed, a value sent on its own), an answer would be stored as a value
// the instrument does not hold, and nothing would ever send it again.
bool checksPartner(int selector) {
    return selector == MAP_USER;
}

bool checkDipTime(int selector, const MapModelLimits& limits, int t, double& v) {
    constexpr int kFirst = 0;
    constexpr int kLast = MAP_DIP_TIMES - 1;
    const MapRange& own = limits.dipTime[t];
    if (!limits.dipTimesPaired || (t != kFirst && t != kLast) || !checksPartner(selector))
        return clampInto(v, own);
    const int partner = t == kFirst ? kLast : kFirst;
    return checkTimePair(selector, VAR_DIP_TIME1 + partner, own, limits.dipTime[partner], v);
}

bool checkDipLevel(int selector, int channel, const MapAmplitudeLimits& amplitudes, double& v) {
    const MapRange& r = MapIsVoltage(channel) ? amplitudes.dipVoltage : amplitudes.dipCurrent;
    if (selector != MAP_USER) return clampInto(v, r);
    const double a1 = readDouble(selector, VAR_DIP_AMPLITUDE, channel);
    double a = v * a1 / 100;
    if (std::isnan(a)) {  // only a nominal amplitude that is itself no number gets here
        v = 100;
        return true;
    }
    if (!clampInto(a, r)) return false;
    v = a1 > 0 ? a / a1 * 100 : 100;
    return true;
}

// A clamped amplitude; a DC one may be negative by the same magnitudes.
bool checkClampedAmplitude(const MapAmplitudeLimits& a, int cls, double& v) {
    switch (cls) {
        case CHECK_DC_VOLTAGE:
            return v < 0 ? clampInto(v, -a.dcVoltage.hi, -a.dcVoltage.lo) : clampInto(v, a.dcVoltage);
        case CHECK_DC_CURRENT:
            return v < 0 ? clampInto(v, -a.dcCurrent.hi, -a.dcCurrent.lo) : clampInto(v, a.dcCurrent);
        case CHECK_DIP_VOLTAGE:
            return clampInto(v, a.dipVoltage);
        case CHECK_DIP_CURRENT:
            return clampInto(v, a.dipCurrent);
        case CHECK_AC_VOLTAGE:
            return clampInto(v, a.acVoltage);
        default:
            return clampInto(v, a.acCurrent);
    }
}

int checkDouble(int selector, int channel, int cls, double& v) {
    const MapModelLimits& limits = MAP_ModelRow(model).limits;
    if (std::isnan(v)) v = 0;
    switch (cls) {
        case CHECK_DC_VOLTAGE:
        case CHECK_DC_CURRENT:
        case CHECK_DIP_VOLTAGE:
        case CHECK_DIP_CURRENT:
        case CHECK_AC_VOLTAGE:
        case CHECK_AC_CURRENT:
            if (!limits.amplitudes) {
                // Not clamped: the instrument picks its range. An infinity would still be
                // sent as text the instrument cannot take, so it goes the way of a NaN.
                if (std::isinf(v)) v = 0;
                return GetFlukeRange(v, channel, nullptr, nullptr, nullptr);
            }
            return checkClampedAmplitude(*limits.amplitudes, cls, v);
        case CHECK_FREQUENCY:
            return clampInto(v, limits.frequency);
        case CHECK_INTER_AMPLITUDE: {
            // In the mirror the limit is the one the largest amplitude of the channel would give.
            double a1 = HUGE_VAL;
            if (checksPartner(selector))
                a1 = readDouble(selector, VAR_INTER_AMPLITUDE, channel);
            else if (limits.amplitudes)
                a1 = (MapIsVoltage(channel) ? limits.amplitudes->acVoltage : limits.amplitudes->acCurrent).hi;
            if (!limits.amplitudes) GetFlukeRange(a1, channel, nullptr, &a1, nullptr);
            bool changed = false;
            if (v > 0.3 * a1) {
                v = roundedInward(0.3 * a1, true);
                changed = true;
            }
            if (!(v >= 0)) {  // also catches a limit that came out as no number
                v = 0;
                changed = true;
            }
            return changed;
        }
        case CHECK_MOD_DEPTH:
            return clampInto(v, limits.modDepth);
        case CHECK_MOD_DUTY:
            return clampInto(v, limits.modDuty);
        case CHECK_HARMONIC:
            return clampInto(v, 0, 100);
        case CHECK_PHASE:
            // One wrap by a full turn, which does not count as a change.
            if (limits.phaseWrap > 0 && v < limits.phase.lo) v += limits.phaseWrap;
            if (limits.phaseWrap < 0 && v > limits.phase.hi) v += limits.phaseWrap;
            return clampInto(v, limits.phase);
        case CHECK_FUNDAMENTAL:
            return clampInto(v, limits.fundamental);
        case CHECK_MOD_FREQUENCY:
            return clampInto(v, limits.modFrequency);
        case CHECK_DIP_TIME1:
        case CHECK_DIP_TIME2:
        case CHECK_DIP_TIME3:
        case CHECK_DIP_TIME4:
        case CHECK_DIP_TIME5:
            return checkDipTime(selector, limits, cls - CHECK_DIP_TIME1, v);
        case CHECK_INTER_FREQUENCY:
            return clampInto(v, limits.interFrequency);
        case CHECK_DIP_LEVEL:
            if (MAP_ModelRow(model).dipLevelAbsolute)
                return checkDipLevel(selector, channel, *limits.amplitudes, v);
            return clampInto(v, limits.dipLevel);
        default:
            break;
    }
    return 0;
}

// Anything but 0 in the reference phase would stay different from the instrument for ever.
template <typename T>
int pinToReference(T& v) {
    const int changed = v != 0 ? 1 : 0;
    v = 0;
    return changed;
}

int checkInt(int cls, int& v) {
    const MapModelLimits& limits = MAP_ModelRow(model).limits;
    if (cls == CHECK_DIP_INPUT) return clampInto(v, 0, limits.dipInputMax);
    if (cls == CHECK_DIP_REPEAT) return clampInto(v, 0, limits.dipRepeatMax);
    return 0;
}

}  // namespace

int MAP_GetCheck(int id, int channel) {
    const MapVariableRow* row = MapVariableOf(id);
    if (!row) return CHECK_NONE;
    return MapIsVoltage(channel) ? row->voltage : row->current;
}

int MAP_CheckLimit(int selector, int id, int channel, double* value) {
    if (MAP_IsReferencePhase(model, id, channel)) return pinToReference(*value);
    const int cls = MAP_GetCheck(id, channel);
    if (isIntClass(cls) || isSwitch(id) || MapIsChoice(id)) {
        int v = MapToInt(*value);
        const int result = MAP_CheckLimit(selector, id, channel, &v);
        *value = v;
        return result;
    }
    if (cls == CHECK_NONE) return 0;
    return checkDouble(selector, channel, cls, *value);
}

int MAP_CheckLimit(int selector, int id, int channel, int* value) {
    if (isSwitch(id)) {
        const int on = *value != 0 ? 1 : 0;
        const int result = *value != on ? 1 : 0;
        *value = on;
        return result;
    }
    if (MapIsChoice(id)) return MapCheckChoice(id, channel, *value);
    if (MAP_IsReferencePhase(model, id, channel)) return pinToReference(*value);
    const int cls = MAP_GetCheck(id, channel);
    if (cls == CHECK_NONE) return 0;
    if (isIntClass(cls)) return checkInt(cls, *value);
    double v = *value;
    const int result = checkDouble(selector, channel, cls, v);
    *value = MapToInt(v);
    return result;
}

int GetFlukeRange(double value, int channel, double* suggested, double* range, int* decimals) {
    // A NaN has no range; like a negative value it is treated as 0 and reported.
    const bool invalid = value < 0 || std::isnan(value);
    const double v = invalid ? 0 : value;
    OutputRange chosen;
    if (MapIsVoltage(channel)) {
        chosen = pick(kVoltageRanges, 2 * v + 5, {23, 5});
    } else {
        const int options = channel < MAP_FLUKE_OPTIONS ? flukeOptions[channel] : 0;
        const double x = 2 * v;
        if (x > 21 && (options & 0x01))
            chosen = {80, 4};
        else if (x > 21 && (options & 0x40))
            chosen = {50, 4};
        else
            chosen = pick(kCurrentRanges, x, {0.25, 6});
    }
    if (range) *range = chosen.range;
    if (decimals) *decimals = chosen.decimals;
    if (suggested) *suggested = v >= chosen.range ? 0.9 * chosen.range : v;
    return (invalid || v > chosen.range) ? 1 : 0;
}
