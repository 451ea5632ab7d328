// The numbers behind the tab sheets: powers, typed power factors and the flicker conversions.
#include "view/sheet_numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "map/map.h"
#include "view/flicker_convert.h"
#include "view/format.h"

namespace {

class SheetNumbers : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        model = MODEL_NONE;
        harmonic_count = 100;
        for (int& u : enabledUnits) u = 1;
        MAP_ResetStructure(MAP_USER);
        MAP_ResetStructure(MAP_DEVICE);
    }
    static void set(int selector, int id, int ch, double v) { MAP_SetVariable(selector, id, ch, &v); }
};

TEST(PowerFactorPhase, AngleFromTheFactorAndTheVoltage) {
    struct Case {
        double factor;
        bool leading;
        double voltage, phase;
    };
    const Case cases[] = {
        {0.5, false, 0, 60},    {0.5, true, 0, 300},  {1, false, 0, 0},     {-1, false, 0, 180},
        {0.5, false, 120, 180}, {0.5, true, 120, 60}, {1, true, 0, 360},    {0, true, 200, 110},
        {2, false, 30, 30},     {-3, false, 30, 210}, {NAN, false, 10, 10}, {0.5, false, -120, -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        EXPECT_NEAR(PowerFactorPhase(c.factor, c.leading, c.voltage), c.phase, 1e-9);
    }
}

TEST_F(SheetNumbers, PhasePowersFollowSwitchesUnitsAndAbsentPhases) {
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) set(MAP_DEVICE, VAR_AC_AMPLITUDE, ch, ch < 3 ? 100.0 : 2.0);
    set(MAP_DEVICE, VAR_AC_PHASE, 3, 60.0);  // phase 1: current 60 degrees behind
    EXPECT_NEAR(SheetPhasePower(TAB_AC, 0, UNIT_WATT), 100.0, 1e-9);
    EXPECT_NEAR(SheetPhasePower(TAB_AC, 0, UNIT_VA), 200.0, 1e-9);
    EXPECT_NEAR(SheetPhasePower(TAB_AC, 0, UNIT_VAR), 200.0 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_NEAR(SheetTotalPower(TAB_AC, UNIT_WATT), 500.0, 1e-9);
    // Leading gives the same magnitudes.
    set(MAP_DEVICE, VAR_AC_PHASE, 3, 300.0);
    EXPECT_NEAR(SheetPhasePower(TAB_AC, 0, UNIT_VAR), 200.0 * std::sqrt(3.0) / 2, 1e-9);

    int off = 0;
    MAP_SetVariable(MAP_DEVICE, VAR_AC_ON, 4, &off);
    EXPECT_EQ(SheetPhasePower(TAB_AC, 1, UNIT_VA), 0.0);
    enabledUnits[2] = 0;  // the voltage unit's flag stands for the whole phase
    EXPECT_EQ(SheetPhasePower(TAB_AC, 2, UNIT_VA), 0.0);
    EXPECT_NEAR(SheetTotalPower(TAB_AC, UNIT_VA), 200.0, 1e-9);
    EXPECT_EQ(SheetPhasePower(TAB_AC, 3, UNIT_VA), 0.0);
    EXPECT_EQ(SheetPhasePower(6, 0, UNIT_VA), 0.0);
}

TEST_F(SheetNumbers, DcPowerKeepsItsSignAndTheTotalAddsMagnitudes) {
    set(MAP_DEVICE, VAR_DC_AMPLITUDE, 0, 10.0);
    set(MAP_DEVICE, VAR_DC_AMPLITUDE, 3, -1.0);
    set(MAP_DEVICE, VAR_DC_AMPLITUDE, 1, 10.0);
    set(MAP_DEVICE, VAR_DC_AMPLITUDE, 4, 1.0);
    int off = 0;
    MAP_SetVariable(MAP_DEVICE, VAR_DC_ON, 2, &off);
    EXPECT_EQ(SheetPhasePower(TAB_DC, 0, UNIT_VAR), -10.0);
    EXPECT_EQ(SheetPhasePower(TAB_DC, 1, UNIT_VAR), 10.0);
    EXPECT_EQ(SheetTotalPower(TAB_DC, UNIT_VAR), 20.0);
}

TEST(FlickerRelativeChange, DependsOnTheDepthAlone) {
    EXPECT_NEAR(FLICK_RelativeChange(10), 18.181818, 1e-6);
    EXPECT_EQ(FLICK_RelativeChange(0), 0.0);
    EXPECT_NEAR(FLICK_RelativeChange(100), 100.0, 1e-12);
}

TEST_F(SheetNumbers, FlickerConvertKeepsTheOtherQuantity) {
    // Upper amplitude 230 V with a relative change of 1 %: the mean amplitude and depth behind it.
    set(MAP_USER, VAR_HARM_AMPLITUDE, 0, 230.0);
    set(MAP_USER, VAR_MOD_DEPTH, 0, 0.0);
    double amplitude = 0, depth = 0;
    FLICK_Convert(1.0, FLICK_RELATIVE, &amplitude, &depth, 0);
    EXPECT_NEAR(amplitude, 228.85, 1e-9);
    EXPECT_NEAR(depth, 0.502513, 1e-6);

    // A new upper amplitude keeps the depth, hence the relative change.
    set(MAP_USER, VAR_HARM_AMPLITUDE, 0, 100.0);
    set(MAP_USER, VAR_MOD_DEPTH, 0, 10.0);
    FLICK_Convert(220.0, FLICK_UPPER, &amplitude, &depth, 0);
    EXPECT_NEAR(amplitude, 200.0, 1e-9);
    EXPECT_NEAR(depth, 10.0, 1e-12);
    // A new relative change keeps the upper amplitude (110 V).
    FLICK_Convert(FLICK_RelativeChange(20.0), FLICK_RELATIVE, &amplitude, &depth, 0);
    EXPECT_NEAR(depth, 20.0, 1e-9);
    EXPECT_NEAR(amplitude * (1 + depth / 100), 110.0, 1e-9);
}

// A 6100/6105 takes an amplitude of 0. There is no ratio to take then; the depth follows the
// relative change.
TEST_F(SheetNumbers, FlickerConvertAtZeroAmplitudeGivesNumbers) {
    model = MODEL_F6100;
    set(MAP_USER, VAR_HARM_AMPLITUDE, 3, 0.0);
    set(MAP_USER, VAR_MOD_DEPTH, 3, 10.0);
    double stored = -1;
    MAP_GetVariable(MAP_USER, VAR_HARM_AMPLITUDE, 3, &stored);
    ASSERT_EQ(stored, 0.0);
    double amplitude = -1, depth = -1;
    FLICK_Convert(0.0, FLICK_UPPER, &amplitude, &depth, 3);
    EXPECT_EQ(amplitude, 0.0);
    EXPECT_NEAR(depth, 10.0, 1e-12);
    FLICK_Convert(FLICK_RelativeChange(5.0), FLICK_RELATIVE, &amplitude, &depth, 3);
    EXPECT_EQ(amplitude, 0.0);
    EXPECT_NEAR(depth, 5.0, 1e-12);
}

}  // namespace
