// The Pst = 1 levels and the severity: both lamp columns at their own rate points, between them,
// beyond them, and the floor.
#include "editors/flicker_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FlickerTables, EveryTabulatedRateGivesItsOwnLevelInBothColumns) {
    for (int i = 0; i < FLICK_POINTS; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(FLICK_Find(FLICK_TABLE_120[i].cpm, 120), FLICK_TABLE_120[i].level, 1e-12);
        EXPECT_NEAR(FLICK_Find(FLICK_TABLE_230[i].cpm, 230), FLICK_TABLE_230[i].level, 1e-12);
    }
}

TEST(FlickerTables, LevelsBetweenAndBeyondThePoints) {
    struct Case {
        double cpm, voltage, level;
    } cases[] = {
        // Log in the rate: 20 changes per minute lie 61 % of the way from 7 to 39 in log10.
        {20, 230, 1.121},
        // Linear in the voltage: half way between the lamps, half way between the columns.
        {39, 175, 0.975},
        // Beyond 230 V and below 120 V the voltage line is extended.
        {39, 340, 0.768},
        {39, 10, 1.182},
        // The last points differ: 4000 for the 230 V lamp, 4800 for the 120 V lamp.
        {4000, 230, 2.400},
        {4000, 120, 4.114},
        {4800, 120, 4.834},
        {5000, 230, 2.893},
        // Below one change per minute the first segment is extended.
        {0.5, 230, 3.237},
        {0.5, 120, 3.764},
        // Segment ends belong to the lower segment; both agree there.
        {2, 230, 2.211},
        {1620, 120, 0.547},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cpm << " cpm " << c.voltage << " V");
        EXPECT_NEAR(FLICK_Find(c.cpm, c.voltage), c.level, 0.0005);
    }
}

TEST(FlickerTables, TheLevelNeverFallsBelowTheFloor) {
    // Far above 230 V the extended line runs negative.
    EXPECT_EQ(FLICK_Find(39, 2000), FLICK_LEVEL_FLOOR);
    EXPECT_EQ(FLICK_Find(39, NAN), FLICK_LEVEL_FLOOR);
    // No changes at all: no level reaches Pst 1, and the severity is 0.
    EXPECT_TRUE(std::isinf(FLICK_Find(0, 230)));
    EXPECT_EQ(FLICK_Severity(1.0, 0, 230), 0.0);
}

TEST(FlickerTables, SeverityOfOnePercentAtTwentyChangesPerMinute) {
    const FlickShape s = FLICK_Shape(228.85, 100.0 / 199);  // upper 230 V, 1 % change
    EXPECT_NEAR(s.upper, 230.0, 1e-6);
    EXPECT_NEAR(s.relative, 1.0, 1e-6);
    const double cpm = FLICK_ChangesPerMinute(1.0 / 6);
    EXPECT_NEAR(cpm, 20.0, 1e-12);
    EXPECT_NEAR(FLICK_Severity(s.relative, cpm, s.upper), 0.892, 0.0005);
}

TEST(FlickerTables, ShapeAndItsInverse) {
    struct Case {
        double amplitude, depth, change, upper, relative;
    } cases[] = {
        {100, 10, 20, 110, 18.181818},
        {100, 0, 0, 100, 0},
        {0, 10, 0, 0, 18.181818},  // the relative change depends on the depth alone
        {161, 30, 96.6, 209.3, 46.153846},
    };
    for (const Case& c : cases) {
        const FlickShape s = FLICK_Shape(c.amplitude, c.depth);
        EXPECT_NEAR(s.change, c.change, 1e-9);
        EXPECT_NEAR(s.upper, c.upper, 1e-9);
        EXPECT_NEAR(s.relative, c.relative, 1e-6);
        if (c.amplitude > 0) {
            EXPECT_NEAR(FLICK_AmplitudeForUpper(c.upper, c.depth), c.amplitude, 1e-9);
        }
    }
}

TEST(FlickerTables, InterpolationsExtendBeyondTheirPoints) {
    EXPECT_DOUBLE_EQ(FLICK_Interpolate(3, 1, 2, 10, 20), 30);
    EXPECT_DOUBLE_EQ(FLICK_InterpolateLog(100, 1, 10, 0, 1), 2);
    EXPECT_DOUBLE_EQ(FLICK_InterpolateLog(0.1, 1, 10, 5, 6), 4);
}

// A typed upper amplitude keeps the relative change, a typed relative change keeps the upper
// amplitude; what cannot be split is refused.
TEST(FlickerTables, SplitInBothModes) {
    struct Case {
        const char* name;
        double value;
        int mode;
        double amplitude, depth;
        int result;
        double newAmplitude, newDepth;
    } cases[] = {
        {"1 % at 230 V", 1.0, FLICK_BY_RELATIVE, 230, 0, 1, 228.85, 0.502513},
        {"new upper, same change", 110, FLICK_BY_UPPER, 50, 10, 1, 100, 10},
        {"upper of a steady amplitude", 230, FLICK_BY_UPPER, 100, 0, 1, 230, 0},
        {"change of 60 % keeps the upper", 60, FLICK_BY_RELATIVE, 230, 0, 1, 161, 42.857143},
        {"change 0", 0, FLICK_BY_RELATIVE, 100, 10, 1, 110, 0},
        {"upper 0", 0, FLICK_BY_UPPER, 100, 10, 0, -1, -1},
        {"upper negative", -5, FLICK_BY_UPPER, 100, 10, 0, -1, -1},
        {"change 200 %", 200, FLICK_BY_RELATIVE, 100, 10, 0, -1, -1},
        {"change above 200 %", 250, FLICK_BY_RELATIVE, 100, 10, 0, -1, -1},
        {"change negative", -1, FLICK_BY_RELATIVE, 100, 10, 0, -1, -1},
        {"no number", NAN, FLICK_BY_UPPER, 100, 10, 0, -1, -1},
        {"no such mode", 1, 2, 100, 10, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double amplitude = -1, depth = -1;
        EXPECT_EQ(FLICK_Split(c.value, c.mode, c.amplitude, c.depth, &amplitude, &depth), c.result);
        EXPECT_NEAR(amplitude, c.newAmplitude, 1e-6);
        EXPECT_NEAR(depth, c.newDepth, 1e-6);
        if (c.result == 1) {
            const FlickShape s = FLICK_Shape(amplitude, depth);
            const FlickShape before = FLICK_Shape(c.amplitude, c.depth);
            EXPECT_NEAR(s.upper, c.mode == FLICK_BY_UPPER ? c.value : before.upper, 1e-9);
            EXPECT_NEAR(s.relative, c.mode == FLICK_BY_RELATIVE ? c.value : before.relative, 1e-9);
        }
    }
}

}  // namespace
