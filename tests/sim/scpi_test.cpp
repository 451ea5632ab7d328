/*
 * Checks the text handling of the simulated instruments' command language against tables of inputs
 * and exact results: headers reduced to one spelling, numbers read and written, parameter lists
 * and messages split.
 */
#include "sim/scpi.h"

#include <gtest/gtest.h>

namespace sim::scpi {
namespace {

TEST(Scpi, HeadersTakeShortAndLongFormsInAnyCase) {
    struct Case {
        const char* header;
        const char* canonical;  // nullptr: not a header
    } cases[] = {
        {"SOUR:PHAS1:VOLT:AMPL", "SOUR:PHAS1:VOLT:AMPL"},
        {":source:phase1:voltage:amplitude", "SOUR:PHAS1:VOLT:AMPL"},
        {"Syst:Err", "SYST:ERR"},
        {"*idn", "*IDN"},
        {"PHAR:CURR3:HARM50:PHAS", "PHAR:CURR3:HARM50:PHAS"},
        {"VOLTA:AMPL", "VOLTA:AMPL"},  // not a long form: stays, and no dialogue will know it
        {"", nullptr},
        {"SOUR::VOLT", nullptr},
        {"1SOUR", nullptr},
        {"SOUR:PHAS1A", nullptr},
        {"*", nullptr},
        {"OUT\xff", nullptr},
    };
    for (const auto& c : cases) {
        auto got = CanonicalHeader(c.header);
        if (c.canonical)
            EXPECT_EQ(got.value_or("<none>"), c.canonical) << c.header;
        else
            EXPECT_FALSE(got) << c.header;
    }
}

TEST(Scpi, NumbersParseInDecimalFormsOnly) {
    EXPECT_EQ(ParseNumber(" 230.5 ").value_or(-1), 230.5);
    EXPECT_EQ(ParseNumber("2.43E4").value_or(-1), 24300);
    // The fallback is 0 here because -1, used above, would let a failed parse pass as the right
    // answer.
    EXPECT_EQ(ParseNumber("-1").value_or(0), -1);
    // strtod alone would take "0x10", "inf" and "nan", and stop quietly before the "V" of "12V";
    // 1e999 overflows a double.
    for (const char* bad : {"", "abc", "1,2", "0x10", "inf", "nan", "1e999", "12V"})
        EXPECT_FALSE(ParseNumber(bad)) << bad;
}

TEST(Scpi, NumbersAnswerInTheModelsForms) {
    struct Case {
        double value;
        NumberStyle style;
        // Compared as exact text: Fluke keeps a decimal even for 0 ("0.0E0") and writes no plus
        // sign.
        const char* text;
    } cases[] = {
        {24300, NumberStyle::Fluke, "2.43E4"},  {0, NumberStyle::Fluke, "0.0E0"},
        {0.25, NumberStyle::Fluke, "2.5E-1"},   {-120, NumberStyle::Fluke, "-1.2E2"},
        {10.55, NumberStyle::Fluke, "1.055E1"}, {230, NumberStyle::Plain, "230"},
        {0.008, NumberStyle::Plain, "0.008"},   {230, NumberStyle::Nr3, "+2.300000000E+02"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.style), c.text) << c.value;
}

TEST(Scpi, ParametersAndUnitsSplit) {
    EXPECT_EQ(SplitParameters(" ON, 1.5 ,x"), (std::vector<std::string>{"ON", "1.5", "x"}));
    // Blank text means no parameters, not one empty parameter.
    EXPECT_TRUE(SplitParameters("  ").empty());
    EXPECT_EQ(SplitUnits("*CLS;*IDN?"), (std::vector<std::string>{"*CLS", "*IDN?"}));
}

}  // namespace
}  // namespace sim::scpi
