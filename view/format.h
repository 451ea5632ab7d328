#pragma once
// Numbers and units as the tab sheets and editors show them: fixed-point texts whose decimals
// depend on the quantity, its magnitude and the connected model, the unit label beside each
// number, and the reader of numbers the operator types. Standard C++ only; the decimal separator
// is always a point, whatever the system locale.
#include <string>

#include "map/models.h"

// How each model's numbers are shown, one row per model (indexed by MapModel).
struct FormatModelRow {
    int model;
    // Amplitudes with the decimals of the instrument's output range (GetFlukeRange) and frequencies
    // with the digits the field asks for; no milli prefix, so no question about one.
    bool rangeDigits;
    int phaseDecimals;
    int dipTime3Decimals;
};
inline constexpr FormatModelRow FORMAT_MODEL_ROWS[MAP_MODELS] = {
    {MODEL_NONE, false, 2, 4},
    {MODEL_Q417, false, 2, 4},
    {MODEL_F6003, false, 2, 4},
    {MODEL_F6100, true, 3, 6},
};
constexpr const FormatModelRow& FormatModelOf(int m) {
    return (m >= 0 && m < MAP_MODELS) ? FORMAT_MODEL_ROWS[m] : FORMAT_MODEL_ROWS[MODEL_NONE];
}
constexpr bool FormatModelRowsInModelOrder() {
    for (int m = 0; m < MAP_MODELS; ++m)
        if (FORMAT_MODEL_ROWS[m].model != m) return false;
    return true;
}
static_assert(FormatModelRowsInModelOrder(), "FORMAT_MODEL_ROWS is indexed by MapModel");

// Unit ids; the phase and power preferences of the map store theirs.
enum FormatUnit : int {
    UNIT_NONE = 0,
    UNIT_AMPERE = 1,
    UNIT_DEGREE = MAP_UNIT_DEGREE,
    UNIT_COS = MAP_UNIT_COS,
    UNIT_WATT = MAP_UNIT_WATT,
    UNIT_VA = MAP_UNIT_VA,
    UNIT_VAR = MAP_UNIT_VAR,
    UNIT_VOLT = 7,
    UNIT_HERTZ = 8,
    UNIT_SECOND = 9,
    UNIT_PERCENT = 10,
    UNIT_CPM = 11,
};

// Prefix ids are powers of 1000, -4 (p) .. 5 (P); DoFormat only produces these three.
enum FormatPrefix : int {
    PREFIX_MILLI = -1,
    PREFIX_NONE = 0,
    PREFIX_KILO = 1,
};

// What DoFormat is asked to show.
enum FormatKind : int {
    FORMAT_VOLTAGE = 1,
    FORMAT_CURRENT = 2,
    FORMAT_POWER = 3,  // in the unit of GetPowerUnit()
    FORMAT_VOLTAGE_PHASE = 4,
    FORMAT_CURRENT_PHASE = 5,  // degrees or power factor, by GetPhaseUnit()
    FORMAT_FREQUENCY = 10,
    FORMAT_TIME = 12,
    FORMAT_DC_POWER = 24,
    FORMAT_MOD_DEPTH = 26,
    FORMAT_DUTY = 27,
    FORMAT_FLICKER_RATE = 33,          // value: modulation frequency in Hz
    FORMAT_FLICKER_PEAK_VOLTAGE = 34,  // value unused: amplitude and depth come from the map
    FORMAT_FLICKER_PEAK_CURRENT = 35,  // likewise
    FORMAT_FLICKER_CHANGE = 36,
    FORMAT_MOD_FREQUENCY = 37,
    FORMAT_DIP_LEVEL = 38,
    FORMAT_START_ANGLE = 39,
    FORMAT_COUNT = 40,  // value points at an int
    FORMAT_DIP_TIME3 = 41,
};

// Symbol of a prefix id or unit id in the current language; "" for ids outside the tables.
void GetPrefixName(int prefix, std::string& text);
void GetUnitName(int unit, std::string& text);
// The unit label: prefix symbol immediately followed by the unit symbol ("mA", "kW", "").
std::string UnitLabel(int prefix, int unit);

// SetUnit writes the label through a sink that the screen layer installs (it sets the text
// control's value), so that this library stays free of the user interface. Returns the sink
// installed before.
using UnitLabelSink = void (*)(int panel, int control, const std::string& text);
UnitLabelSink SetUnitLabelSink(UnitLabelSink sink);
// Hands UnitLabel(prefix, unit) to the sink for (panel, control); a negative panel or control
// means the caller has no unit label, and nothing happens.
void SetUnit(int panel, int control, int prefix, int unit);

// `value` with `digits` decimals (0..9); any other count leaves `text` as it was. An exact half
// is rounded away from zero (2.5 -> "3"), as an operator reads it.
void FormatDouble(double value, std::string& text, int digits);

// Formats one value of the given kind. `unit` and `prefix` (either may be null) are first set to
// 0, then to the label the text needs; the caller passes them on to SetUnit. `value` points at a
// double, or at an int for FORMAT_COUNT. `selector` (1 user, else device) and `channel` are used
// by the kinds that read more of the map or ask for a Fluke range. An unknown kind leaves `text`
// as it was.
void DoFormat(int kind, const void* value, std::string& text, int* unit, int* prefix, int selector,
              int channel);

// The display preferences stored in `device`: UNIT_DEGREE or UNIT_COS, and UNIT_WATT, UNIT_VA or
// UNIT_VAR.
int GetPhaseUnit();
int GetPowerUnit();

// Replaces every comma in `text` by a point (in place; a decimal comma is accepted, a thousands
// separator is not), then reads the number at its start: blanks, sign, digits, point, exponent;
// reading stops at the first character that cannot continue the number, and no prefix letter is
// interpreted. A text that does not start with a number, or one too large for a double, gives 0.
double GetNumberFromString(std::string& text);
