// A 6100/6105 scales its harmonics along when its level is set: from a level of 0 there is nothing
// to scale, so the harmonics written while the level was 0 go out again once it is not.
#include <string>
#include <vector>

#include "bench_fixture.h"

namespace {

class HarmonicLevel : public insttest::Bench {};

enum class Arrange { HarmonicAtLevelZero, LevelToZeroUnderTheHarmonic, LevelZeroFromTheInstrument };

TEST_F(HarmonicLevel, HarmonicsWrittenAtALevelOfZeroGoOutAgainForTheNewLevel) {
    constexpr int kU3 = 2, kThirteenth = VAR_HARMONIC + 12;
    for (const Arrange a : {Arrange::HarmonicAtLevelZero, Arrange::LevelToZeroUnderTheHarmonic,
                            Arrange::LevelZeroFromTheInstrument}) {
        SCOPED_TRACE(static_cast<int>(a));
        reset();
        activeTab = TAB_HARMONIC;  // the connection activates it
        // U3 ends at level 0 and harmonic 13 at 1 %, on the harmonic sheet.
        switch (a) {
            case Arrange::HarmonicAtLevelZero:
                connect("F6100");
                setUser(VAR_HARM_AMPLITUDE, kU3, 0.0);
                MAP_UpdateDevice();
                setUser(kThirteenth, kU3, 1.0);
                MAP_UpdateDevice();
                break;
            case Arrange::LevelToZeroUnderTheHarmonic:
                connect("F6100");
                setUser(kThirteenth, kU3, 1.0);
                MAP_UpdateDevice();
                ASSERT_GT(instrument().number("harmonic.U3.13").value(), 0.0);
                setUser(VAR_HARM_AMPLITUDE, kU3, 0.0);
                MAP_UpdateDevice();
                break;
            case Arrange::LevelZeroFromTheInstrument:
                place("F6100").execute("SOUR:PHAS3:VOLT:MHAR:AMPL 0");
                open(SYNC_CALIBRATOR);
                ASSERT_EQ(deviceDouble(VAR_HARM_AMPLITUDE, kU3), 0.0);
                setUser(kThirteenth, kU3, 1.0);
                MAP_UpdateDevice();
                break;
        }
        ASSERT_EQ(instrument().number("harmonic.U3.13"), 0.0);
        // A level the instrument refuses leaves the unit at 0.
        setUser(VAR_HARM_AMPLITUDE, kU3, -5.0);
        MAP_UpdateDevice();
        ASSERT_EQ(instrument().number("amp.U3"), 0.0);
        instrument().execute("*CLS");

        setUser(VAR_HARM_AMPLITUDE, kU3, 85.0);
        MAP_UpdateDevice();
        EXPECT_DOUBLE_EQ(instrument().number("harmonic.U3.13").value(), 0.85);
        EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
        // The mirror agrees with what the instrument holds.
        const double mirrored = deviceDouble(kThirteenth, kU3);
        MAP_ReadDevice(kThirteenth, kU3);
        EXPECT_DOUBLE_EQ(deviceDouble(kThirteenth, kU3), mirrored);
        expectNoErrors();
    }
}

// Going down to a lower range: a range below the unit's present level cuts the level down, and
// not the harmonics along with it; the level goes first, then the range, and the harmonics keep
// their share of the fundamental.
TEST_F(HarmonicLevel, ALowerRangeDoesNotCutTheLevelUnderItsHarmonics) {
    constexpr int kI3 = 5, kSecond = VAR_HARMONIC + 1;
    activeTab = TAB_HARMONIC;
    connect("F6100");
    setUser(VAR_HARM_AMPLITUDE, kI3, 0.5);
    setUser(kSecond, kI3, 10.0);
    MAP_UpdateDevice();
    ASSERT_DOUBLE_EQ(instrument().number("harmonic.I3.2").value(), 0.05);

    instrument().clearLog();
    setUser(VAR_HARM_AMPLITUDE, kI3, 0.021);
    MAP_UpdateDevice();
    EXPECT_EQ(instrument().number("amp.I3"), 0.021);
    EXPECT_EQ(instrument().number("range.I3"), 0.25);
    EXPECT_DOUBLE_EQ(instrument().number("harmonic.I3.2").value(), 0.0021);
    const double mirrored = deviceDouble(kSecond, kI3);
    MAP_ReadDevice(kSecond, kI3);
    EXPECT_DOUBLE_EQ(deviceDouble(kSecond, kI3), mirrored);
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());

    // Going up, the range goes first, or the level would not fit.
    setUser(VAR_HARM_AMPLITUDE, kI3, 4.0);
    MAP_UpdateDevice();
    EXPECT_EQ(instrument().number("amp.I3"), 4.0);
    EXPECT_DOUBLE_EQ(instrument().number("harmonic.I3.2").value(), 0.4);
    expectNoErrors();
}

// A sheet change: the cycle before the new sheet's block goes out may send a harmonic the operator
// edited; it goes out for the level the unit has then, which the block's level then scales.
TEST_F(HarmonicLevel, AHarmonicSentBeforeTheNewSheetsLevelKeepsItsShare) {
    constexpr int kI1 = 3, kSecond = VAR_HARMONIC + 1;
    activeTab = TAB_HARMONIC;
    connect("F6100");
    setUser(VAR_INTER_AMPLITUDE, kI1, 0.00237);  // the interharmonic sheet's level, not live yet
    MAP_UpdateDevice();
    setUser(kSecond, kI1, 1.5);
    activeTab = TAB_INTERHARMONIC;
    MAP_Activate(TAB_INTERHARMONIC);
    EXPECT_EQ(instrument().number("amp.I1"), 0.00237);
    EXPECT_DOUBLE_EQ(instrument().number("harmonic.I1.2").value(), 0.015 * 0.00237);
    const double mirrored = deviceDouble(kSecond, kI1);
    EXPECT_EQ(mirrored, 1.5);
    MAP_ReadDevice(kSecond, kI1);
    EXPECT_DOUBLE_EQ(deviceDouble(kSecond, kI1), mirrored);
    expectNoErrors();
}

// After a reset (a preset recalled while connected) the level the unit has is not one the program
// set. On the interharmonic sheet the harmonics go out before the sheet's level in a cycle: a
// unit with harmonics whose first level then goes out on a lower range, which may have cut the
// reset level under the harmonics, gets its harmonics again for the new level.
TEST_F(HarmonicLevel, AfterAResetTheHarmonicsKeepTheirShareOfTheFirstLevel) {
    constexpr int kU1 = 0, kFortieth = VAR_HARMONIC + 39;
    activeTab = TAB_INTERHARMONIC;
    connect("F6100");
    setUser(kFortieth, kU1, 2.0);
    setUser(VAR_INTER_AMPLITUDE, kU1, 1.5);
    MAP_ResetDevice();
    MAP_UpdateAfterReset();
    MAP_UpdateDevice();
    EXPECT_EQ(instrument().number("amp.U1"), 1.5);
    EXPECT_DOUBLE_EQ(instrument().number("harmonic.U1.40").value(), 0.02 * 1.5);
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    const double mirrored = deviceDouble(kFortieth, kU1);
    MAP_ReadDevice(kFortieth, kU1);
    EXPECT_DOUBLE_EQ(deviceDouble(kFortieth, kU1), mirrored);
    expectNoErrors();
}

// Taking the calibrator's settings on the interharmonic sheet: the harmonics come before that
// sheet's level in id order, and a harmonic's share is taken of the level the unit holds, which
// the full read therefore reads first.
TEST_F(HarmonicLevel, TheFullReadTakesAHarmonicsShareOfTheLevelTheUnitHolds) {
    place("F6100").execute("SOUR:PHAS2:VOLT:MHAR:AMPL 0.1");
    instrument().execute("PHAS2:VOLT:MHAR:HARM3 0.001,0");
    activeTab = TAB_INTERHARMONIC;
    open(SYNC_CALIBRATOR);
    EXPECT_EQ(deviceDouble(VAR_INTER_AMPLITUDE, 1), 0.1);
    EXPECT_DOUBLE_EQ(deviceDouble(VAR_HARMONIC + 2, 1), 1.0);
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    expectNoErrors();
}

}  // namespace
