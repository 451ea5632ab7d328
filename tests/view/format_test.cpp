/*
 * Checks how numbers become the text, unit and prefix that the view shows, and how typed text
 * becomes a number again. The formatting tests are tables of cases: a row sets up the state,
 * DoFormat runs, and the text, unit and prefix are compared with the row. That state is global:
 * the model, the Fluke options, the language and the device and user copies of the map's
 * variables. The fixture therefore puts a known state in place before each of its tests, while the
 * plain tests set and restore what they use themselves.
 */
#include "view/format.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/config.h"
#include "i18n/text.h"
#include "map/map.h"

namespace {

// Writes to copy 0, the device copy, on channel 0, where the phase and power unit settings are
// kept. The map reads the value through a pointer, so the type must be int as it is here.
void SetDeviceInt(int id, int value) {
    MAP_SetVariable(0, id, 0, &value);
}

// Amplitudes and depths in the map are not reset between tests, so a test that depends on them
// must write them first.
class Format : public ::testing::Test {
protected:
    // The units are set again here because rows and tests change them: one row may leave power
    // factors on, and the boundary test leaves VA.
    void SetUp() override {
        config.language = LANGUAGE_ENGLISH;
        model = MODEL_Q417;
        for (int& o : flukeOptions) o = 0;
        SetDeviceInt(VAR_PHASE_UNIT, UNIT_DEGREE);
        SetDeviceInt(VAR_POWER_UNIT, UNIT_WATT);
    }
    void TearDown() override {
        model = MODEL_NONE;
        config = ConfigDefaults();
    }
};

// One row per shown value. Flicker peaks ignore `value` and take `amplitude` and `depth` from
// `user` (while `device` holds something else); counts pass `value` as an int.
struct Case {
    int model;
    int kind;
    // In base units, before a prefix is applied: 0.3 A is given as 0.3 and shown as 300.000 with
    // prefix -1.
    double value;
    int channel;
    const char* text;
    int unit;
    // Steps of a thousand: -1 is milli, 0 none, 1 kilo.
    int prefix;
    int phaseUnit = UNIT_DEGREE;
    double amplitude = 0, depth = 0;
    int options = 0;  // flukeOptions of the channel
};

// Sets the globals a row depends on, formats its value and compares all three results. The power
// unit is left as the calling test set it.
void ExpectFormats(const Case& c) {
    model = c.model;
    // Written for each row, including a 0, so that an option set by one row does not reach a later
    // row on the same channel.
    flukeOptions[c.channel] = c.options;
    SetDeviceInt(VAR_PHASE_UNIT, c.phaseUnit);
    int selector = 0;
    const int count = static_cast<int>(c.value);
    // DoFormat takes an untyped pointer and the kind tells it what lies behind it. A count has to
    // be an int; the address of the double would be read as a wrong number.
    const void* value = c.kind == FORMAT_COUNT ? static_cast<const void*>(&count) : &c.value;
    if (c.kind == FORMAT_FLICKER_PEAK_VOLTAGE || c.kind == FORMAT_FLICKER_PEAK_CURRENT) {
        // The device copy gets an amplitude of 1 as a decoy. With 25 and 20 % in the user copy the
        // peak is 25 x 1.2 = 30; a read from the wrong copy could not give that.
        double a = c.amplitude, d = c.depth, other = 1.0;
        MAP_SetVariable(1, VAR_HARM_AMPLITUDE, c.channel, &a);
        MAP_SetVariable(1, VAR_MOD_DEPTH, c.channel, &d);
        MAP_SetVariable(0, VAR_HARM_AMPLITUDE, c.channel, &other);
        selector = 1;
        // A null pointer shows that the peak kinds work from the map alone.
        value = nullptr;
    }
    std::string text = "untouched";
    // No row expects -7, so unit and prefix have to be written on every call, even for an unknown
    // kind, which leaves the text alone but sets both to 0.
    int unit = -7, prefix = -7;
    DoFormat(c.kind, value, text, &unit, &prefix, selector, c.channel);
    EXPECT_EQ(text, c.text) << "model " << c.model << " kind " << c.kind << " value " << c.value;
    EXPECT_EQ(unit, c.unit) << "kind " << c.kind << " value " << c.value;
    EXPECT_EQ(prefix, c.prefix) << "kind " << c.kind << " value " << c.value;
}

TEST_F(Format, EveryKindAtItsBoundaries) {
    // VA instead of watts separates the two power kinds: FORMAT_POWER follows this setting,
    // FORMAT_DC_POWER stays in watts.
    SetDeviceInt(VAR_POWER_UNIT, UNIT_VA);
    // Many rows sit on either side of a limit: 30 V still has four decimals, 30.001 V has three.
    // For power factors the LA or LE ending goes by the rounded figure: -0.5 degrees gives
    // 0.99996, shown as 1.0000 without an ending, while -1 degree gives 0.9998LE. A flicker rate
    // counts two changes per period, so 0.5 Hz is 0.5 x 2 x 60 = 60 per minute.
    const Case cases[] = {
        // Voltage: the magnitude decides; the 6100/6105 takes the decimals of the Fluke range.
        {MODEL_Q417, FORMAT_VOLTAGE, 30, 0, "30.0000", UNIT_VOLT, 0},
        {MODEL_Q417, FORMAT_VOLTAGE, 30.001, 0, "30.001", UNIT_VOLT, 0},
        {MODEL_F6003, FORMAT_VOLTAGE, -31, 1, "-31.000", UNIT_VOLT, 0},
        {MODEL_F6100, FORMAT_VOLTAGE, 9, 0, "9.00000", UNIT_VOLT, 0},
        {MODEL_F6100, FORMAT_VOLTAGE, 100, 1, "100.0000", UNIT_VOLT, 0},
        {MODEL_F6100, FORMAT_VOLTAGE, 600, 2, "600.000", UNIT_VOLT, 0},
        // Current: milliamperes at and below 0.3 A, never on the 6100/6105.
        {MODEL_Q417, FORMAT_CURRENT, 5, 3, "5.00000", UNIT_AMPERE, 0},
        {MODEL_Q417, FORMAT_CURRENT, 5.5, 3, "5.5000", UNIT_AMPERE, 0},
        {MODEL_Q417, FORMAT_CURRENT, 0.31, 4, "0.31000", UNIT_AMPERE, 0},
        {MODEL_Q417, FORMAT_CURRENT, 0.3, 4, "300.000", UNIT_AMPERE, -1},
        {MODEL_F6003, FORMAT_CURRENT, -0.2, 5, "-200.000", UNIT_AMPERE, -1},
        {MODEL_F6100, FORMAT_CURRENT, 0.2, 3, "0.200000", UNIT_AMPERE, 0},
        {MODEL_F6100, FORMAT_CURRENT, 12, 3, "12.00000", UNIT_AMPERE, 0},
        {MODEL_F6100, FORMAT_CURRENT, 25, 4, "25.0000", UNIT_AMPERE, 0, UNIT_DEGREE, 0, 0,
         0x01},                                                            // 80 A range
        {MODEL_F6100, FORMAT_CURRENT, 25, 5, "25.00000", UNIT_AMPERE, 0},  // 21 A range, over range
        // Power in the chosen unit (VA here); signed tests, so a negative power takes the last rule.
        {MODEL_Q417, FORMAT_POWER, 5000, 0, "5.000", UNIT_VA, 1},
        {MODEL_F6100, FORMAT_POWER, 4999.9, 0, "4999.9", UNIT_VA, 0},
        {MODEL_Q417, FORMAT_POWER, 500, 0, "500.0", UNIT_VA, 0},
        {MODEL_Q417, FORMAT_POWER, 50, 0, "50.00", UNIT_VA, 0},
        {MODEL_Q417, FORMAT_POWER, 49.9, 0, "49.900", UNIT_VA, 0},
        {MODEL_Q417, FORMAT_POWER, -6000, 0, "-6000.000", UNIT_VA, 0},
        {MODEL_Q417, FORMAT_DC_POWER, 5000, 0, "5.000", UNIT_WATT, 1},
        {MODEL_F6100, FORMAT_DC_POWER, -50, 0, "-50.000", UNIT_WATT, 0},
        // Phases; a current phase as power factor is the difference to the voltage, not reduced.
        {MODEL_Q417, FORMAT_VOLTAGE_PHASE, 120, 0, "120.00", UNIT_DEGREE, 0},
        {MODEL_F6100, FORMAT_VOLTAGE_PHASE, -120, 0, "-120.000", UNIT_DEGREE, 0},
        {MODEL_Q417, FORMAT_CURRENT_PHASE, 45, 3, "45.00", UNIT_DEGREE, 0},
        {MODEL_F6100, FORMAT_CURRENT_PHASE, 45, 3, "45.000", UNIT_DEGREE, 0},
        {MODEL_Q417, FORMAT_CURRENT_PHASE, 0, 3, "1.0000", UNIT_COS, 0, UNIT_COS},  // neither
        {MODEL_Q417, FORMAT_CURRENT_PHASE, 60, 3, "0.5000LA", UNIT_COS, 0, UNIT_COS},
        {MODEL_F6100, FORMAT_CURRENT_PHASE, 180, 3, "-1.0000", UNIT_COS, 0, UNIT_COS},
        {MODEL_Q417, FORMAT_CURRENT_PHASE, 180.5, 3, "-1.0000", UNIT_COS, 0, UNIT_COS},
        {MODEL_Q417, FORMAT_CURRENT_PHASE, -0.5, 3, "1.0000", UNIT_COS, 0, UNIT_COS},
        {MODEL_Q417, FORMAT_CURRENT_PHASE, -1, 3, "0.9998LE", UNIT_COS, 0, UNIT_COS},
        {MODEL_Q417, FORMAT_CURRENT_PHASE, -30, 3, "0.8660LE", UNIT_COS, 0, UNIT_COS},
        {MODEL_Q417, FORMAT_CURRENT_PHASE, 300, 3, "0.5000LE", UNIT_COS, 0, UNIT_COS},
        // A turn away on the 0..360 scale: U at 300, I at 0 is a current 60 degrees behind.
        {MODEL_Q417, FORMAT_CURRENT_PHASE, -300, 3, "0.5000LA", UNIT_COS, 0, UNIT_COS},
        {MODEL_Q417, FORMAT_CURRENT_PHASE, -180, 3, "-1.0000", UNIT_COS, 0, UNIT_COS},
        {MODEL_Q417, FORMAT_CURRENT_PHASE, 330, 3, "0.8660LE", UNIT_COS, 0, UNIT_COS},
        // Frequencies: above 500 Hz two decimals; the 6100/6105 fixed.
        {MODEL_Q417, FORMAT_FREQUENCY, 500, 0, "500.000", UNIT_HERTZ, 0},
        {MODEL_Q417, FORMAT_FREQUENCY, 500.5, 0, "500.50", UNIT_HERTZ, 0},
        {MODEL_F6100, FORMAT_FREQUENCY, 50, 0, "50.00", UNIT_HERTZ, 0},
        {MODEL_F6003, FORMAT_MOD_FREQUENCY, 500, 0, "500.000", UNIT_HERTZ, 0},
        {MODEL_F6003, FORMAT_MOD_FREQUENCY, 600, 0, "600.00", UNIT_HERTZ, 0},
        {MODEL_F6100, FORMAT_MOD_FREQUENCY, 600, 0, "600.000", UNIT_HERTZ, 0},
        // Flicker: rate in changes per minute, peaks from amplitude and depth.
        {MODEL_Q417, FORMAT_FLICKER_RATE, 0.5, 0, "60.000", UNIT_CPM, 0},
        {MODEL_Q417, FORMAT_FLICKER_PEAK_VOLTAGE, 0, 0, "30.0000", UNIT_VOLT, 0, UNIT_DEGREE, 25, 20},
        {MODEL_Q417, FORMAT_FLICKER_PEAK_VOLTAGE, 0, 1, "32.500", UNIT_VOLT, 0, UNIT_DEGREE, 25, 30},
        {MODEL_F6100, FORMAT_FLICKER_PEAK_VOLTAGE, 0, 2, "150.0000", UNIT_VOLT, 0, UNIT_DEGREE, 100,
         50},  // range
        {MODEL_Q417, FORMAT_FLICKER_PEAK_CURRENT, 0, 3, "5.00000", UNIT_AMPERE, 0, UNIT_DEGREE, 4, 25},
        {MODEL_Q417, FORMAT_FLICKER_PEAK_CURRENT, 0, 4, "5.2000", UNIT_AMPERE, 0, UNIT_DEGREE, 4, 30},
        {MODEL_Q417, FORMAT_FLICKER_PEAK_CURRENT, 0, 5, "300.000", UNIT_AMPERE, -1, UNIT_DEGREE, 0.25, 20},
        {MODEL_Q417, FORMAT_FLICKER_CHANGE, 3, 0, "3.000", UNIT_PERCENT, 0},
        // The rest.
        {MODEL_Q417, FORMAT_TIME, 0.1, 0, "0.1000", UNIT_SECOND, 0},
        {MODEL_Q417, FORMAT_MOD_DEPTH, 12.5, 0, "12.500", UNIT_PERCENT, 0},
        {MODEL_Q417, FORMAT_DUTY, 50.5, 0, "51", UNIT_PERCENT, 0},
        {MODEL_Q417, FORMAT_DIP_LEVEL, 80, 0, "80.00", UNIT_PERCENT, 0},
        {MODEL_F6100, FORMAT_START_ANGLE, 90, 0, "90.000", UNIT_DEGREE, 0},  // as its phases
        {MODEL_Q417, FORMAT_DIP_TIME3, 0.5, 0, "0.5000", UNIT_SECOND, 0},
        {MODEL_F6100, FORMAT_DIP_TIME3, 0.5, 0, "0.500000", UNIT_SECOND, 0},
        {MODEL_Q417, FORMAT_COUNT, 7, 0, "7", UNIT_NONE, 0},
        {MODEL_F6100, FORMAT_COUNT, -3, 0, "-3", UNIT_NONE, 0},
        // Unknown kinds leave the text alone.
        {MODEL_Q417, 0, 1, 0, "untouched", 0, 0},
        {MODEL_Q417, 99, 1, 0, "untouched", 0, 0},
    };
    for (const Case& c : cases) ExpectFormats(c);
    // The unit chosen at the top still holds after all the rows.
    EXPECT_EQ(GetPowerUnit(), UNIT_VA);
}

// One kind of number, one look: the flicker sheet's amplitudes take the decimals of the other
// sheets' amplitudes of the same size, and the dip/swell start angle those of the phases, on every
// model.
TEST_F(Format, NumbersOfOneKindShowTheSameDecimals) {
    // Values from both sides of the steps at 0.3, 5 and 30, where decimals or prefix change.
    const double amplitudes[] = {0.2, 0.31, 4, 6, 12, 25, 29, 31, 100, 230, 600};
    for (int m = 0; m < MAP_MODELS; ++m) {
        model = m;
        for (const double a : amplitudes) {
            // Channel 0 is a voltage and channel 3 a current.
            for (const int ch : {0, 3}) {
                SCOPED_TRACE(std::to_string(m) + " " + std::to_string(a) + " " + std::to_string(ch));
                // With a depth of 0 the peak equals the amplitude, so both kinds format the same
                // number and may differ only in their look.
                double amplitude = a, depth = 0;
                MAP_SetVariable(MAP_DEVICE, VAR_HARM_AMPLITUDE, ch, &amplitude);
                MAP_SetVariable(MAP_DEVICE, VAR_MOD_DEPTH, ch, &depth);
                // A value such as 600 can be cut on a current channel. Comparing with the number
                // asked for would then compare two different values.
                amplitude = MAP_GetDouble(MAP_DEVICE, VAR_HARM_AMPLITUDE, ch);  // as the limits left it
                std::string plain, flicker;
                int unit = 0, prefix = 0, flickerUnit = 0, flickerPrefix = 0;
                DoFormat(ch < MAP_PHASES ? FORMAT_VOLTAGE : FORMAT_CURRENT, &amplitude, plain, &unit, &prefix,
                         0, ch);
                // Selector 0 makes the peak come from the device copy written above.
                DoFormat(ch < MAP_PHASES ? FORMAT_FLICKER_PEAK_VOLTAGE : FORMAT_FLICKER_PEAK_CURRENT, nullptr,
                         flicker, &flickerUnit, &flickerPrefix, 0, ch);
                EXPECT_EQ(flicker, plain);
                // The texts alone would not do: 200.000 means something else with milli than
                // without.
                EXPECT_EQ(flickerPrefix, prefix);
            }
        }
        const double angle = 90;
        std::string phase, start;
        int unit = 0, prefix = 0;
        DoFormat(FORMAT_VOLTAGE_PHASE, &angle, phase, &unit, &prefix, 0, 0);
        DoFormat(FORMAT_START_ANGLE, &angle, start, &unit, &prefix, 0, 0);
        EXPECT_EQ(start, phase) << m;
    }
    model = MODEL_NONE;
}

// Exact halves round away from zero, so 2.5 gives 3 and 0.125 gives 0.13, where rounding to even
// would give 2 and 0.12. 2.675 gives 2.67 because the nearest double lies just below it. Digits
// from 0 to 9 are accepted; -1 and 10 leave the text as it was.
TEST(FormatDouble, DecimalsAndExactHalves) {
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {99.5, 0, "100"},
        {-0.5, 0, "-1"},
        {0.125, 2, "0.13"},
        {2.675, 2, "2.67"},
        {0.1, 1, "0.1"},
        {1.23456789, 9, "1.234567890"},
        {1e20, 0, "100000000000000000000"},
        {-1234.5678, 4, "-1234.5678"},
        {3.14159, -1, "keep"},
        {3.14159, 10, "keep"},
    };
    for (const auto& c : cases) {
        std::string text = "keep";
        FormatDouble(c.value, text, c.digits);
        EXPECT_EQ(text, c.text) << c.value << " with " << c.digits;
    }
}

TEST(UnitNames, PrefixesAndUnitsInEachLanguage) {
    config.language = LANGUAGE_ENGLISH;
    // The range runs from -4 to 5; the ids just outside it, -5 and 6, give an empty name.
    const std::pair<int, const char*> prefixes[] = {{-4, "p"}, {-1, "m"}, {0, ""}, {1, "k"},
                                                    {5, "P"},  {-5, ""},  {6, ""}};
    for (const auto& [id, symbol] : prefixes) {
        // Starting from "x" shows that an unknown id clears the text rather than leaving it,
        // unlike an unknown kind in DoFormat.
        std::string text = "x";
        GetPrefixName(id, text);
        EXPECT_EQ(text, symbol) << id;
    }
    const std::pair<int, const char*> units[] = {{0, ""},    {1, "A"},    {2, "°"}, {3, "cos"},
                                                 {6, "VAr"}, {11, "CPM"}, {12, ""}, {-1, ""}};
    for (const auto& [id, symbol] : units) {
        std::string text = "x";
        GetUnitName(id, text);
        EXPECT_EQ(text, symbol) << id;
    }
    EXPECT_EQ(UnitLabel(-1, UNIT_AMPERE), "mA");
    EXPECT_EQ(UnitLabel(1, UNIT_WATT), "kW");
    EXPECT_EQ(UnitLabel(0, UNIT_NONE), "");
    config.language = LANGUAGE_CHINESE;
    EXPECT_EQ(UnitLabel(0, UNIT_DEGREE), "°");  // as the graphs' axes say it
    // A language id that matches no language gives an empty label, without falling back to
    // English.
    config.language = 0;
    EXPECT_EQ(UnitLabel(1, UNIT_WATT), "");
    config = ConfigDefaults();
}

// Kept outside the test so that CaptureLabel, a plain function, can reach it. It grows with each
// call, so a test clears it first.
std::vector<std::pair<std::pair<int, int>, std::string>> g_labels;
void CaptureLabel(int panel, int control, const std::string& text) {
    g_labels.push_back({{panel, control}, text});
}

// Of the four calls, the two with a negative panel or control are dropped. Panel 0 with control 0
// counts as real and gets an empty label, which wipes an old unit.
TEST(UnitNames, SetUnitWritesThroughTheSinkOnlyForARealControl) {
    config.language = LANGUAGE_ENGLISH;
    g_labels.clear();
    const UnitLabelSink old = SetUnitLabelSink(CaptureLabel);
    SetUnit(3, 5, 1, UNIT_VAR);
    SetUnit(3, -1, 1, UNIT_VAR);
    SetUnit(-1, 5, 1, UNIT_VAR);
    SetUnit(0, 0, 0, UNIT_NONE);
    // Put back before the checks, because a failing ASSERT leaves the test at once and would keep
    // the capturing sink in place.
    SetUnitLabelSink(old);
    // Has to stop the test on failure, since the lines below index both entries.
    ASSERT_EQ(g_labels.size(), 2u);
    EXPECT_EQ(g_labels[0].first, std::make_pair(3, 5));
    EXPECT_EQ(g_labels[0].second, "kVAr");
    EXPECT_EQ(g_labels[1].second, "");
    config = ConfigDefaults();
}

TEST(GetNumberFromString, ReadsTheLeadingNumberAfterTurningCommasIntoPoints) {
    // A comma is a decimal point, not a thousands separator: "12,345.6" becomes "12.345.6" and
    // reading stops at the second point, giving 12.345. An unfinished exponent is ignored, so "1e"
    // is 1. Text without digits gives 0, and so does "1e999", which is too large for a double.
    const struct {
        const char* input;
        double value;
        const char* after;
    } cases[] = {
        {"1,5", 1.5, "1.5"},
        {"12,345.6", 12.345, "12.345.6"},
        {" -3e2", -300, " -3e2"},
        {"150m", 150, "150m"},
        {"", 0, ""},
        {"abc", 0, "abc"},
        {"0.5 LA", 0.5, "0.5 LA"},
        {"+2.5E-1", 0.25, "+2.5E-1"},
        {".5", 0.5, ".5"},
        {"7.", 7, "7."},
        {"1e", 1, "1e"},
        {"2e+x", 2, "2e+x"},
        {"-", 0, "-"},
        {"-.", 0, "-."},
        {"1e999", 0, "1e999"},
        {"\t42V", 42, "\t42V"},
    };
    for (const auto& c : cases) {
        // A copy, because the function rewrites its argument: commas change, while blanks, units
        // and other trailing text stay.
        std::string text = c.input;
        EXPECT_DOUBLE_EQ(GetNumberFromString(text), c.value) << '"' << c.input << '"';
        EXPECT_EQ(text, c.after);
    }
}

}  // namespace
