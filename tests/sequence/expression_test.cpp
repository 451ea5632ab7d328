/*
 * Feeds texts to SEQ_Evaluate and checks what comes back: the result, the value and the error. An
 * accepted text must give its number, and a refused one must say what is wrong and at which
 * column, counted from 1. Very deep nesting has to end in a refusal as well. The tests share one
 * set of nominals, so a name in a text stands for the value listed there.
 */
#include "sequence/expression.h"

#include <gtest/gtest.h>

namespace {

// The entry with value 0 lets a division by zero be reached through a name. In "Udin / zero" the
// fault is at 12, just past the divisor, which ends at column 11.
const std::vector<SequenceNominal> kNominals = {{"Udin", 230}, {"fnom", 50}, {"In", 5}, {"zero", 0}};

TEST(Expression, EvaluatesArithmeticOverTheNominals) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"230", 230},      {" 0.8 * Udin ", 184},
        {"Udin*1.5", 345}, {"-Udin", -230},
        {"fnom - 1", 49},  {"(1 + 2) * 3", 9},
        {"1 + 2 * 3", 7},  {"8 / 4 / 2", 1},
        {"2 - 3 - 4", -5}, {"--5", 5},
        {"+In", 5},        {"1e3", 1000},
        {".5 * fnom", 25}, {"Udin * (1 + 10/100)", 253},
        {"((((In))))", 5}, {"-(2 - 5)", 3},
    };
    for (const Case& c : cases) {
        double value = 0;
        std::string error;
        ASSERT_TRUE(SEQ_Evaluate(c.text, kNominals, &value, &error)) << c.text << ": " << error;
        EXPECT_NEAR(value, c.value, 1e-12) << c.text;
    }
}

// Nothing but arithmetic is evaluated: every other text is refused with where it went wrong, and
// the value is left alone.
TEST(Expression, RefusesAnythingElse) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "missing value at 1"},
        {"Unom", "unknown name 'Unom' at 1"},
        {"2 * udin", "unknown name 'udin' at 5"},
        {"sqrt(4)", "unknown name 'sqrt' at 1"},
        {"Udin / zero", "division by zero at 12"},
        {"(1 + 2", "missing ')' at 7"},
        {"1 + 2)", "unexpected ')' at 6"},
        {"2Udin", "unexpected 'U' at 2"},
        {"1 +", "missing value at 4"},
        {"inf", "unknown name 'inf' at 1"},
        {"nan", "unknown name 'nan' at 1"},
        {"1e999", "value out of range at 1"},
        {"1; rm", "unexpected ';' at 2"},
        {"Udin ** 2", "unexpected '*' at 7"},
        {"1,5", "unexpected ',' at 2"},
    };
    for (const Case& c : cases) {
        // -1 is a mark: if a refused text wrote even a partial result, the last check would see
        // it.
        double value = -1;
        std::string error;
        EXPECT_FALSE(SEQ_Evaluate(c.text, kNominals, &value, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_EQ(value, -1) << c.text;
    }
}

TEST(Expression, DeepNestingIsRefusedNotRecursedWithoutEnd) {
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    double value = 0;
    std::string error;
    EXPECT_FALSE(SEQ_Evaluate(deep, kNominals, &value, &error));
    EXPECT_NE(error.find("too deeply nested"), std::string::npos);
    // Signs nest without any bracket, so a limit that counted only brackets would miss this text.
    const std::string signs = std::string(100000, '-') + "1";
    EXPECT_FALSE(SEQ_Evaluate(signs, kNominals, &value, &error));
}

}  // namespace
