/*
 * Checks the verdict rules on plain numbers, with no instrument or files involved. One reading's
 * error is judged against a limit and an uncertainty, the limit is derived from a reading's
 * tolerance, and the verdicts of a whole run are combined into one answer.
 */
#include "sequence/verdict.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Limit 1.0 and uncertainty 0.2: the edges of each band, from both sides, under both rules.
TEST(Verdict, SimpleAndGuardedAcceptance) {
    struct Case {
        double error;
        int simple;
        int guarded;
    } cases[] = {
        {0.0, SEQ_PASS, SEQ_PASS},
        {0.8, SEQ_PASS, SEQ_PASS},  // limit - uncertainty belongs to Pass
        {-0.8, SEQ_PASS, SEQ_PASS},
        {0.800001, SEQ_PASS, SEQ_CONDITIONAL_PASS},
        {1.0, SEQ_PASS, SEQ_CONDITIONAL_PASS},  // the limit belongs to the better verdict
        {-1.0, SEQ_PASS, SEQ_CONDITIONAL_PASS},
        {1.000001, SEQ_FAIL, SEQ_CONDITIONAL_FAIL},
        {1.2, SEQ_FAIL, SEQ_CONDITIONAL_FAIL},
        {-1.2, SEQ_FAIL, SEQ_CONDITIONAL_FAIL},
        {1.200001, SEQ_FAIL, SEQ_FAIL},
        {50, SEQ_FAIL, SEQ_FAIL},
        {NAN, SEQ_FAIL, SEQ_FAIL},
    };
    // Both rules see the same error, so a row shows where they part: 1.1 would fail under both,
    // but only conditionally when guarded. NaN must come out as a fail.
    for (const Case& c : cases) {
        EXPECT_EQ(SEQ_Verdict(SEQ_RULE_SIMPLE, c.error, 1.0, 0.2), c.simple) << c.error;
        EXPECT_EQ(SEQ_Verdict(SEQ_RULE_GUARDED, c.error, 1.0, 0.2), c.guarded) << c.error;
    }
}

// An uncertainty larger than the tolerance leaves no Pass under guarded acceptance.
TEST(Verdict, GuardBandWiderThanTheTolerance) {
    // The Pass band would end at 0.1 - 0.3 = -0.2, so even a zero error misses it. Conditional
    // fail reaches to 0.1 + 0.3 = 0.4, which puts 0.35 inside and 0.45 outside.
    EXPECT_EQ(SEQ_Verdict(SEQ_RULE_GUARDED, 0.0, 0.1, 0.3), SEQ_CONDITIONAL_PASS);
    EXPECT_EQ(SEQ_Verdict(SEQ_RULE_GUARDED, 0.35, 0.1, 0.3), SEQ_CONDITIONAL_FAIL);
    EXPECT_EQ(SEQ_Verdict(SEQ_RULE_GUARDED, 0.45, 0.1, 0.3), SEQ_FAIL);
}

TEST(Verdict, RelativeToleranceIsPercentOfTheNominal) {
    SequenceReading r;
    // Negative on purpose: the limit is 0.1 % of the magnitude, 0.23 and not -0.23.
    r.nominal.value = -230;
    r.toleranceKind = SEQ_TOLERANCE_RELATIVE;
    r.tolerance = 0.1;
    EXPECT_DOUBLE_EQ(SEQ_ToleranceLimit(r), 0.23);
    r.toleranceKind = SEQ_TOLERANCE_ABSOLUTE;
    EXPECT_DOUBLE_EQ(SEQ_ToleranceLimit(r), 0.1);
}

TEST(Verdict, ARunPassesOnlyWhenEveryReadingPasses) {
    std::vector<SequenceResult> rows(3);
    rows[0].verdict = SEQ_PASS;
    rows[1].verdict = SEQ_CONDITIONAL_PASS;
    rows[2].verdict = SEQ_PASS;
    EXPECT_TRUE(SEQ_AllPass(rows));
    // Row 1 stays a conditional pass, which counts as passing, so the last row alone decides.
    for (int bad : {SEQ_CONDITIONAL_FAIL, SEQ_FAIL, SEQ_NOT_READ}) {
        rows[2].verdict = bad;
        EXPECT_FALSE(SEQ_AllPass(rows)) << bad;
    }
}

}  // namespace
