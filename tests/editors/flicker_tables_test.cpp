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

// Both editions at the rate where they differ most plainly, and each column of edition 2 at its
// own points, chosen by the supply's frequency; the default table has one column per lamp.
TEST(FlickerTables, BothEditionsAtThirtyNineChangesPerMinute) {
    struct Case {
        int edition;
        double frequency, voltage, level;
    } cases[] = {
        {FLICK_EDITION_1_A1, 50, 230, 0.906}, {FLICK_EDITION_2, 50, 230, 0.894},
        {FLICK_EDITION_1_A1, 60, 230, 0.906}, {FLICK_EDITION_2, 60, 230, 0.895},
        {FLICK_EDITION_1_A1, 50, 120, 1.044}, {FLICK_EDITION_2, 50, 120, 1.045},
        {FLICK_EDITION_2, 60, 120, 1.040},    {FLICK_EDITION_2, 54.9, 230, 0.894},
        {FLICK_EDITION_2, 55.1, 230, 0.895},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << FLICK_EditionName(c.edition) << " " << c.frequency << " Hz " << c.voltage << " V");
        EXPECT_NEAR(FLICK_FindIn(c.edition, c.frequency, 39, c.voltage), c.level, 1e-12);
        double relative = 0;
        EXPECT_EQ(FLICK_RelativeForPst(c.edition, c.frequency, 1.0, 39, c.voltage, &relative),
                  FLICK_TARGET_IN_TABLE);
        EXPECT_NEAR(relative, c.level, 1e-12);
    }
}

TEST(FlickerTables, EditionTwoColumnsGiveTheirOwnPoints) {
    const FlickTable& table = FLICK_TABLES[FLICK_EDITION_2];
    for (int col = 0; col < table.columns; ++col) {
        const FlickColumn& c = table.column[col];
        for (int i = 0; i < FLICK_POINTS; ++i) {
            SCOPED_TRACE(testing::Message() << c.lamp << " V " << c.frequency << " Hz, " << c.points[i].cpm);
            EXPECT_NEAR(FLICK_FindIn(FLICK_EDITION_2, c.frequency, c.points[i].cpm, c.lamp),
                        c.points[i].level, 1e-12);
        }
    }
    // The 60 Hz columns run on to 4800 changes per minute.
    EXPECT_NEAR(FLICK_FindIn(FLICK_EDITION_2, 60, 4800, 230), 3.263, 1e-12);
    EXPECT_NEAR(FLICK_FindIn(FLICK_EDITION_2, 50, 4000, 120), 3.426, 1e-12);
}

TEST(FlickerTables, AStoredEditionOutsideTheKnownOnesIsTheDefaultTable) {
    for (int stored : {-1, 2, 7, 1 << 30}) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(FLICK_Edition(stored), FLICK_EDITION_1_A1);
        EXPECT_EQ(FLICK_FindIn(stored, 50, 39, 230), FLICK_Find(39, 230));
    }
    EXPECT_EQ(FLICK_Edition(FLICK_EDITION_2), FLICK_EDITION_2);
    EXPECT_STREQ(FLICK_EditionName(FLICK_EDITION_1_A1), "IEC 61000-4-15 Ed. 1 + A1 (2003)");
    EXPECT_STREQ(FLICK_EditionName(FLICK_EDITION_2), "IEC 61000-4-15 Ed. 2 (2010)");
}

// The target Pst is the severity's inverse: what it gives, the severity gives back.
TEST(FlickerTables, TargetPstGivesTheChangeTheSeverityTakesBack) {
    double relative = 0;
    ASSERT_EQ(FLICK_RelativeForPst(FLICK_EDITION_1_A1, 50, 1.0, 120, 230, &relative), FLICK_TARGET_IN_TABLE);
    EXPECT_NEAR(relative, 0.7146, 0.0001);  // 0.725 at 110, 0.402 at 1620: log in the rate
    EXPECT_NEAR(FLICK_Severity(relative, 120, 230), 1.000, 1e-12);

    struct Case {
        int edition;
        double pst, cpm, voltage;
    } cases[] = {
        {FLICK_EDITION_1_A1, 0.5, 20, 230},
        {FLICK_EDITION_1_A1, 2.0, 1000, 175},
        {FLICK_EDITION_2, 1.0, 120, 230},
        {FLICK_EDITION_2, 3.0, 7, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pst << " at " << c.cpm << " cpm " << c.voltage << " V");
        ASSERT_EQ(FLICK_RelativeForPst(c.edition, 50, c.pst, c.cpm, c.voltage, &relative),
                  FLICK_TARGET_IN_TABLE);
        EXPECT_NEAR(FLICK_SeverityIn(c.edition, 50, relative, c.cpm, c.voltage), c.pst, 1e-12);
    }
}

// A rate or a lamp beyond the table is reached by extending its lines, and says so; what no change
// can give is refused and leaves the result alone.
TEST(FlickerTables, TargetPstOutsideTheTable) {
    struct Case {
        const char* name;
        double pst, cpm, voltage;
        int result;
    } cases[] = {
        {"table's first rate", 1, 1, 230, FLICK_TARGET_IN_TABLE},
        {"table's last rate for both lamps", 1, 4000, 120, FLICK_TARGET_IN_TABLE},
        {"below one change per minute", 1, 0.5, 230, FLICK_TARGET_EXTENDED},
        {"beyond the 230 V lamp's last rate", 1, 4500, 230, FLICK_TARGET_EXTENDED},
        {"below the 120 V lamp", 1, 39, 100, FLICK_TARGET_EXTENDED},
        {"above the 230 V lamp", 1, 39, 240, FLICK_TARGET_EXTENDED},
        {"Pst 0", 0, 39, 230, FLICK_TARGET_UNREACHABLE},
        {"negative Pst", -1, 39, 230, FLICK_TARGET_UNREACHABLE},
        {"no number", NAN, 39, 230, FLICK_TARGET_UNREACHABLE},
        {"infinite Pst", INFINITY, 39, 230, FLICK_TARGET_UNREACHABLE},
        {"no changes", 1, 0, 230, FLICK_TARGET_UNREACHABLE},
        {"a change of 200 % or more", 250, 39, 230, FLICK_TARGET_UNREACHABLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double relative = -1;
        EXPECT_EQ(FLICK_RelativeForPst(FLICK_EDITION_1_A1, 50, c.pst, c.cpm, c.voltage, &relative), c.result);
        if (c.result == FLICK_TARGET_UNREACHABLE) {
            EXPECT_EQ(relative, -1);
        } else {
            EXPECT_NEAR(FLICK_Severity(relative, c.cpm, c.voltage), c.pst, 1e-12);
        }
    }
}

}  // namespace
