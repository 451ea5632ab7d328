// Unit labels and DoFormat: which decimals, prefix and unit each kind of quantity is shown with.
#include "view/format.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "i18n/text.h"
#include "map/map.h"

namespace {

UnitLabelSink g_unitLabelSink = nullptr;

// Symbols of the prefix ids -4 (pico) .. 5 (peta), indexed by id + 4; no prefix has none.
constexpr int kPrefixTexts[] = {TEXT_PREFIX_PICO, TEXT_PREFIX_NANO, TEXT_PREFIX_MICRO, TEXT_PREFIX_MILLI,
                                TEXT_NONE,        TEXT_PREFIX_KILO, TEXT_PREFIX_MEGA,  TEXT_PREFIX_GIGA,
                                TEXT_PREFIX_TERA, TEXT_PREFIX_PETA};
constexpr int kLowestPrefix = -4;
// Symbols of the unit ids, indexed by FormatUnit; UNIT_NONE has none.
constexpr int kUnitTexts[] = {TEXT_NONE,       TEXT_UNIT_AMPERE, TEXT_UNIT_DEGREE,  TEXT_UNIT_COS,
                              TEXT_UNIT_WATT,  TEXT_UNIT_VA,     TEXT_UNIT_VAR,     TEXT_UNIT_VOLT,
                              TEXT_UNIT_HERTZ, TEXT_UNIT_SECOND, TEXT_UNIT_PERCENT, TEXT_UNIT_CPM};
static_assert(std::size(kUnitTexts) == UNIT_CPM + 1);
constexpr double kTwoPi = 6.283185307179586;
constexpr int kPowerFactorDecimals = 4;
// Half the last shown decimal: a factor nearer to 1 than this is shown as 1.0000.
constexpr double kPowerFactorUnity = 0.5e-4;

// The result of one kind: the number and how it is scaled, before it becomes text.
struct Shown {
    double number;
    int digits;
    int unit;
    int prefix;
};

Shown Plain(double v, int digits, int unit) {
    return {v, digits, unit, PREFIX_NONE};
}
Shown Milli(double v, int digits, int unit) {
    return {v * 1000.0, digits, unit, PREFIX_MILLI};
}
Shown Kilo(double v, int digits, int unit) {
    return {v / 1000.0, digits, unit, PREFIX_KILO};
}

int FlukeDecimals(double v, int channel) {
    int decimals = 0;
    GetFlukeRange(v, channel, nullptr, nullptr, &decimals);
    return decimals;
}

Shown Voltage(double v, int channel) {
    if (FormatModelOf(model).rangeDigits) return Plain(v, FlukeDecimals(v, channel), UNIT_VOLT);
    return Plain(v, std::fabs(v) > 30 ? 3 : 4, UNIT_VOLT);
}

// Small currents are shown in milliamperes on the instruments whose ranges are not known here.
Shown Current(double v, int channel) {
    if (FormatModelOf(model).rangeDigits) return Plain(v, FlukeDecimals(v, channel), UNIT_AMPERE);
    if (std::fabs(v) > 5) return Plain(v, 4, UNIT_AMPERE);
    if (std::fabs(v) > 0.3) return Plain(v, 5, UNIT_AMPERE);
    return Milli(v, 3, UNIT_AMPERE);
}

// Signed on purpose: a negative power keeps three decimals and no prefix.
Shown Power(double v, int unit) {
    if (v >= 5000) return Kilo(v, 3, unit);
    if (v >= 500) return Plain(v, 1, unit);
    if (v >= 50) return Plain(v, 2, unit);
    return Plain(v, 3, unit);
}

Shown Frequency(double v, int flukeDigits) {
    if (FormatModelOf(model).rangeDigits) return Plain(v, flukeDigits, UNIT_HERTZ);
    return Plain(v, v > 500 ? 2 : 3, UNIT_HERTZ);
}

// The flicker peak: amplitude raised by half the peak-to-peak change of the depth.
double FlickerPeak(int selector, int channel) {
    double amplitude = 0.0;
    double depth = 0.0;
    MAP_GetVariable(selector, VAR_HARM_AMPLITUDE, channel, &amplitude);
    MAP_GetVariable(selector, VAR_MOD_DEPTH, channel, &depth);
    return amplitude + (2.0 * amplitude * depth / 100.0) / 2.0;
}

double ReadDouble(const void* value) {
    double v = 0.0;
    std::memcpy(&v, value, sizeof v);
    return v;
}

}  // namespace

void GetPrefixName(int prefix, std::string& text) {
    const int index = prefix - kLowestPrefix;
    if (index >= 0 && index < static_cast<int>(std::size(kPrefixTexts)))
        text = GetText(kPrefixTexts[index]);
    else
        text.clear();
}

void GetUnitName(int unit, std::string& text) {
    if (unit >= UNIT_AMPERE && unit <= UNIT_CPM)
        text = GetText(kUnitTexts[unit]);
    else
        text.clear();
}

std::string UnitLabel(int prefix, int unit) {
    std::string p, u;
    GetPrefixName(prefix, p);
    GetUnitName(unit, u);
    return p + u;
}

UnitLabelSink SetUnitLabelSink(UnitLabelSink sink) {
    UnitLabelSink old = g_unitLabelSink;
    g_unitLabelSink = sink;
    return old;
}

void SetUnit(int panel, int control, int prefix, int unit) {
    if (panel < 0 || control < 0 || !g_unitLabelSink) return;
    g_unitLabelSink(panel, control, UnitLabel(prefix, unit));
}

int GetPhaseUnit() {
    int unit = 0;
    MAP_GetVariable(0, VAR_PHASE_UNIT, 0, &unit);
    return unit;
}

int GetPowerUnit() {
    int unit = 0;
    MAP_GetVariable(0, VAR_POWER_UNIT, 0, &unit);
    return unit;
}

void DoFormat(int kind, const void* value, std::string& text, int* unit, int* prefix, int selector,
              int channel) {
    if (unit) *unit = UNIT_NONE;
    if (prefix) *prefix = PREFIX_NONE;
    const bool usesValue = kind != FORMAT_FLICKER_PEAK_VOLTAGE && kind != FORMAT_FLICKER_PEAK_CURRENT;
    if (usesValue && !value) return;

    if (kind == FORMAT_COUNT) {
        int count = 0;
        std::memcpy(&count, value, sizeof count);
        text = std::to_string(count);
        return;
    }

    const double v = usesValue ? ReadDouble(value) : 0.0;
    std::string suffix;
    Shown shown{};
    switch (kind) {
        case FORMAT_VOLTAGE:
            shown = Voltage(v, channel);
            break;
        case FORMAT_CURRENT:
            shown = Current(v, channel);
            break;
        case FORMAT_POWER:
            shown = Power(v, GetPowerUnit());
            break;
        case FORMAT_DC_POWER:
            shown = Power(v, UNIT_WATT);
            break;
        case FORMAT_VOLTAGE_PHASE:
            shown = Plain(v, FormatModelOf(model).phaseDecimals, UNIT_DEGREE);
            break;
        case FORMAT_CURRENT_PHASE: {
            const int phaseUnit = GetPhaseUnit();
            if (phaseUnit == UNIT_DEGREE) {
                shown = Plain(v, FormatModelOf(model).phaseDecimals, UNIT_DEGREE);
            } else {
                // v is the current's phase minus the voltage's; on a 0..360 scale it can lie a turn
                // away from the angle that says lagging or leading.
                double difference = std::fmod(v, 360.0);
                if (difference > 180) difference -= 360;
                if (difference <= -180) difference += 360;
                shown = Plain(std::cos(kTwoPi * v / 360.0), kPowerFactorDecimals, phaseUnit);
                // A factor shown as 1 or -1 is neither lagging nor leading.
                if (std::fabs(std::fabs(shown.number) - 1.0) >= kPowerFactorUnity)
                    suffix = GetText(difference >= 0 && difference <= 180 ? TEXT_POWER_FACTOR_LAGGING
                                                                          : TEXT_POWER_FACTOR_LEADING);
            }
            break;
        }
        case FORMAT_FREQUENCY:
            shown = Frequency(v, 2);
            break;
        case FORMAT_MOD_FREQUENCY:
            shown = Frequency(v, 3);
            break;
        case FORMAT_TIME:
            shown = Plain(v, 4, UNIT_SECOND);
            break;
        case FORMAT_MOD_DEPTH:
        case FORMAT_FLICKER_CHANGE:
            shown = Plain(v, 3, UNIT_PERCENT);
            break;
        case FORMAT_DUTY:
            shown = Plain(v, 0, UNIT_PERCENT);
            break;
        case FORMAT_FLICKER_RATE:
            // Two changes per modulation period, counted per minute.
            shown = Plain(v * 120.0, 3, UNIT_CPM);
            break;
        // An amplitude shows the decimals of every other sheet's amplitude of that size.
        case FORMAT_FLICKER_PEAK_VOLTAGE:
            shown = Voltage(FlickerPeak(selector, channel), channel);
            break;
        case FORMAT_FLICKER_PEAK_CURRENT:
            shown = Current(FlickerPeak(selector, channel), channel);
            break;
        case FORMAT_DIP_LEVEL:
            shown = Plain(v, 2, UNIT_PERCENT);
            break;
        case FORMAT_START_ANGLE:  // an angle like the sheets' phases
            shown = Plain(v, FormatModelOf(model).phaseDecimals, UNIT_DEGREE);
            break;
        case FORMAT_DIP_TIME3:
            shown = Plain(v, FormatModelOf(model).dipTime3Decimals, UNIT_SECOND);
            break;
        default:
            return;
    }
    FormatDouble(shown.number, text, shown.digits);
    text += suffix;
    if (unit) *unit = shown.unit;
    if (prefix) *prefix = shown.prefix;
}
