// The unbalance of a three-phase set by symmetrical components, and of a sheet's settings as the
// screen counts their phases.
#include "view/unbalance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "map/map.h"

namespace {

TEST(SymmetricalUnbalance, NegativeAndZeroSequenceOverThePositive) {
    struct Case {
        const char* name;
        double amplitude[3], phase[3];
        double negative, zero;
    } cases[] = {
        {"balanced", {100, 100, 100}, {0, -120, 120}, 0, 0},
        {"balanced, any scale and start", {3, 3, 3}, {40, -80, 160}, 0, 0},
        {"amplitudes only", {73, 80, 87}, {0, -120, 120}, 5.052, 5.052},
        {"amplitudes and angles", {100, 90, 100}, {0, -122, 118}, 2.466, 4.523},
        {"one phase 5 % high", {100, 105, 100}, {0, -120, 120}, 1.639, 1.639},
        {"one phase missing", {100, 0, 100}, {0, -120, 120}, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Unbalance u = SymmetricalUnbalance(c.amplitude, c.phase);
        EXPECT_TRUE(u.defined);
        EXPECT_FALSE(u.reversed);
        EXPECT_NEAR(u.negative, c.negative, 0.0005);
        EXPECT_NEAR(u.zero, c.zero, 0.0005);
    }
}

// A set that turns the other way is reported as such, not as an unbalance above 100 %; a set with
// no positive sequence has no unbalance at all.
TEST(SymmetricalUnbalance, ReversedAndUndefinedSets) {
    const double equal[3] = {100, 100, 100};
    const double reverse[3] = {0, 120, -120};
    const Unbalance r = SymmetricalUnbalance(equal, reverse);
    EXPECT_TRUE(r.reversed);
    EXPECT_FALSE(r.defined);
    const double unequal[3] = {100, 90, 100};
    const double nearlyReverse[3] = {0, 122, -118};
    EXPECT_TRUE(SymmetricalUnbalance(unequal, nearlyReverse).reversed);

    const double nothing[3] = {0, 0, 0};
    const double normal[3] = {0, -120, 120};
    EXPECT_FALSE(SymmetricalUnbalance(nothing, normal).defined);
    // All three in phase: a zero sequence only.
    const double inPhase[3] = {0, 0, 0};
    EXPECT_FALSE(SymmetricalUnbalance(equal, inPhase).defined);
    const double noNumber[3] = {NAN, 100, 100};
    EXPECT_FALSE(SymmetricalUnbalance(noNumber, normal).defined);
}

class SheetUnbalanceTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        model = MODEL_NONE;
        for (int& u : enabledUnits) u = 1;
        MAP_ResetStructure(MAP_USER);
        MAP_ResetStructure(MAP_DEVICE);
    }
    static void set(int id, int ch, double v) { MAP_SetVariable(MAP_DEVICE, id, ch, &v); }
    // U1..U3 or I1..I3 of the AC sheet, on, with the screen's phases.
    static void setSet(bool currents, const double amplitude[3], const double phase[3]) {
        for (int p = 0; p < 3; ++p) {
            const int ch = currents ? p + 3 : p;
            set(VAR_AC_ON, ch, 1);
            set(VAR_AC_AMPLITUDE, ch, amplitude[p]);
            set(VAR_AC_PHASE, ch, phase[p]);
        }
    }
};

// The screen counts a lag as positive: its normal set reads 0, 120, -120.
TEST_F(SheetUnbalanceTest, TheScreensPhasesAreLagPositive) {
    const double amplitude[3] = {100, 90, 100};
    const double screen[3] = {0, 122, -118};
    setSet(false, amplitude, screen);
    const Unbalance u = SheetUnbalance(TAB_AC, false);
    EXPECT_FALSE(u.reversed);
    EXPECT_NEAR(u.negative, 2.466, 0.0005);
    EXPECT_NEAR(u.zero, 4.523, 0.0005);

    const double currents[3] = {5, 5, 5};
    const double reversed[3] = {-30, -150, 90};  // each current 30 degrees ahead of a reversed set
    setSet(true, currents, reversed);
    EXPECT_TRUE(SheetUnbalance(TAB_AC, true).reversed);
    EXPECT_FALSE(SheetUnbalance(TAB_AC, false).reversed);  // the voltages are their own set
}

// What the outputs give: a channel switched off or without its unit is no amplitude.
TEST_F(SheetUnbalanceTest, AChannelOffOrAbsentCountsAsZero) {
    const double amplitude[3] = {230, 230, 230};
    const double screen[3] = {0, 120, -120};
    setSet(false, amplitude, screen);
    EXPECT_NEAR(SheetUnbalance(TAB_AC, false).negative, 0, 1e-9);
    set(VAR_AC_ON, 1, 0);
    EXPECT_NEAR(SheetUnbalance(TAB_AC, false).negative, 50, 1e-9);
    set(VAR_AC_ON, 1, 1);
    enabledUnits[2] = 0;
    EXPECT_NEAR(SheetUnbalance(TAB_AC, false).zero, 50, 1e-9);
    // The DC sheet has no phases, and there is no seventh sheet.
    EXPECT_FALSE(SheetUnbalance(TAB_DC, false).defined);
    EXPECT_FALSE(SheetUnbalance(6, false).defined);
}

}  // namespace
