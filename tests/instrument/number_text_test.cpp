// Numbers to and from the instrument: text that reads back as the same double, strict parsing.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "instrument/instrument_internal.h"

namespace {

TEST(NumberText, PlainDecimalThatReadsBackExactly) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {230, "230"},
        {23.5, "23.5"},
        {0.0001, "0.0001"},
        {-120, "-120"},
        {-0.0, "0"},
        {1e-7, "0.0000001"},
        {123.456789, "123.456789"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const Case& c : cases) {
        const std::string text = NumberText(c.value);
        EXPECT_EQ(text, c.text);
        double back = -1;
        ASSERT_TRUE(ParseNumber(text.c_str(), text.size() + 1, &back)) << text;
        if (c.value == c.value && c.value != 0) {
            EXPECT_EQ(back, c.value) << text;
        }
    }
}

// However small or large, a number goes out as plain decimal text with every digit it needs.
TEST(NumberText, NeverAnExponent) {
    struct Case {
        double value;
        std::string text;  // empty: only that it reads back exactly
    } cases[] = {
        {1e-5, "0.00001"},
        {1e-70, "0." + std::string(69, '0') + "1"},
        {-2.5e-70, "-0." + std::string(69, '0') + "25"},
        {1e22, "1" + std::string(22, '0')},
        {1e70, ""},
        {std::numeric_limits<double>::max(), ""},
        {std::numeric_limits<double>::lowest(), ""},
        {std::numeric_limits<double>::min(), ""},
        {std::numeric_limits<double>::denorm_min(), ""},
        {2.2250738585072009e-308, ""},  // the longest: 17 digits after 307 zeros
    };
    for (const Case& c : cases) {
        const std::string text = NumberText(c.value);
        if (!c.text.empty()) {
            EXPECT_EQ(text, c.text);
        }
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        double back = 0;
        ASSERT_TRUE(ParseNumber(text.c_str(), text.size() + 1, &back)) << text;
        EXPECT_EQ(back, c.value) << text;
    }
}

TEST(NumberText, ParsesOnlyANumberThatEndsCleanly) {
    struct Case {
        const char* answer;
        bool ok;
        double value;
    } cases[] = {
        {"2.3E2", true, 230}, {" +1.5", true, 1.5}, {"-120\r", true, -120}, {"0.0E0,1.0E1", true, 0},
        {"12abc", false, 0},  {"", false, 0},       {"ON", false, 0},       {"\xff\x01", false, 0},
        {"nan", false, 0},    {"inf", false, 0},    {"0x10", false, 0},     {"1,5", true, 1},
    };
    for (const Case& c : cases) {
        double value = 99;
        EXPECT_EQ(ParseNumber(c.answer, std::strlen(c.answer) + 1, &value), c.ok) << c.answer;
        EXPECT_EQ(value, c.ok ? c.value : 99) << c.answer;
    }
}

TEST(NumberText, NeverReadsPastTheBuffer) {
    // No terminating zero inside the given size: the digits beyond it are not part of the number.
    const char answer[] = {'1', '2', '3', '4'};
    double value = 0;
    EXPECT_TRUE(ParseNumber(answer, 2, &value));
    EXPECT_EQ(value, 12);
}

}  // namespace
