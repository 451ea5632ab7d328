/*
 * Checks how the settings map's two sides, `user` and its mirror `device`, are converted, copied
 * and compared. The dip level is the special case: outside F6100 `user` holds it in percent of the
 * dip amplitude and `device` holds the resulting level, so both the copy and the comparison depend
 * on the global `model`. The tests write the two structures directly, then call the map functions.
 * A comparison yields 0 for a pair that does not exist, 1 for agreement and 2 for a difference.
 */
#include <cmath>
#include <cstring>

#include "map_fixture.h"

using Copies = MapTest;

TEST_F(Copies, LevelConversionRoundsToSixDecimals) {
    struct Case {
        int model;
        double amplitude, level;
        int fromUser;
        double out;
    };
    // From `user`, 230 at 50 percent gives 230 * 50 / 100 = 115; the other way 115 / 230 * 100
    // gives 50. An amplitude of zero or below has no percentage, so the way back yields 100.
    const Case cases[] = {
        {MODEL_Q417, 230, 50, 1, 115},
        {MODEL_Q417, 230, 115, 0, 50},
        {MODEL_Q417, 0, 33, 0, 100},
        {MODEL_Q417, -5, 33, 0, 100},
        {MODEL_F6100, 230, 50, 1, 50},
        {MODEL_F6100, 230, 50, 0, 50},
        {MODEL_Q417, 100, 33.3333333333, 1, 33.333333},
        {MODEL_Q417, 3, 1, 0, 33.333333},
        {MODEL_Q417, 3, 2, 0, 66.666667},
        {MODEL_F6003, 1, 1e-7, 0, 0.00001},
        {MODEL_F6003, 1, 4e-7, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " amplitude " << c.amplitude << " level "
                                        << c.level << " fromUser " << c.fromUser);
        model = c.model;
        EXPECT_EQ(MAP_ConvertChange(c.amplitude, c.level, c.fromUser), c.out);
    }
    model = MODEL_Q417;
    // Rounding must not spoil huge values: an overflowing product stays infinite, and 2e300 comes
    // through unchanged.
    EXPECT_TRUE(std::isinf(MAP_ConvertChange(1e308, 1e308, 1)));
    EXPECT_EQ(MAP_ConvertChange(1e300, 200, 1), 1e300 * 200 / 100);
}

TEST_F(Copies, WholeCopyConvertsTheDipLevel) {
    model = MODEL_Q417;
    MAP_ResetStructure(MAP_USER);
    user.dip.amplitude[0] = 230;
    user.dipAmplitude2[0] = 50;
    user.dip.amplitude[1] = 100;
    user.dipAmplitude2[1] = 33.3333333333;
    user.unused = 77;
    MAP_Copy(MAP_USER, MAP_DEVICE);
    EXPECT_EQ(device.dipAmplitude2[0], 115);
    EXPECT_EQ(device.dipAmplitude2[1], 33.333333);
    // Channel 3 keeps its reset values, 100 percent of an amplitude of 1.
    EXPECT_EQ(device.dipAmplitude2[3], 1);
    EXPECT_EQ(device.unused, 77);
    EXPECT_EQ(std::memcmp(&device, &user, offsetof(MapStructure, dipAmplitude2)), 0);

    // Cleared so that the levels checked below can only have come from `device`.
    std::memset(&user, 0, sizeof user);
    MAP_Copy(MAP_DEVICE, MAP_USER);
    EXPECT_EQ(user.dipAmplitude2[0], 50);
    EXPECT_EQ(user.dipAmplitude2[1], 33.333333);
    EXPECT_EQ(user.dipAmplitude2[3], 100);

    device.dip.amplitude[2] = 0;
    device.dipAmplitude2[2] = 12;
    MAP_Copy(MAP_DEVICE, MAP_USER);
    EXPECT_EQ(user.dipAmplitude2[2], 100);

    model = MODEL_F6100;
    // More than six decimals, to show that F6100 copies the level without rounding it.
    user.dipAmplitude2[0] = 42.1234567891;
    MAP_Copy(MAP_USER, MAP_DEVICE);
    EXPECT_EQ(std::memcmp(&device, &user, sizeof user), 0);

    MAP_Copy(MAP_USER, MAP_USER);  // the same copy: nothing to do, nothing converted
    model = MODEL_Q417;
    // A target that names neither side leaves the source as it was, even with a model that
    // converts.
    MAP_Copy(MAP_DEVICE, 5);
    EXPECT_EQ(device.dipAmplitude2[0], 42.1234567891);
}

TEST_F(Copies, CompareIsByteForByte) {
    EXPECT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, 0), 1);
    // Equal to 0.0 as a number, but the sign bit differs, so it counts as a change.
    user.ac.amplitude[0] = -0.0;
    EXPECT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, 0), 2);
    user.ac.amplitude[1] = 230;
    device.ac.amplitude[1] = std::nextafter(230.0, 231.0);
    EXPECT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, 1), 2);
    // NaN never equals itself, yet identical bytes compare as the same; a numeric test would
    // report a difference forever.
    user.ac.amplitude[2] = device.ac.amplitude[2] = NAN;
    EXPECT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, 2), 1);
    user.dipRepeat = 1;
    EXPECT_EQ(MAP_Compare(VAR_DIP_REPEAT, 0), 2);
    user.harmonic[0][0] = 80;
    EXPECT_EQ(MAP_Compare(VAR_HARMONIC, 0), 1);  // the fundamental is never sent
    user.harmonic[1][0] = 5;
    EXPECT_EQ(MAP_Compare(VAR_HARMONIC + 1, 0), 2);
    EXPECT_EQ(MAP_Compare(VAR_DIP_TIME1, 3), 0);
    EXPECT_EQ(MAP_Compare(300, 0), 0);
    user.dc.group[0] = 9;  // both read as channel 0
    device.dc.group[0] = -2;
    EXPECT_EQ(MAP_Compare(VAR_DC_GROUP, 0), 1);
}

TEST_F(Copies, CompareConvertsTheDipLevelOutsideF6100) {
    model = MODEL_Q417;
    user.dip.amplitude[0] = 230;
    user.dipAmplitude2[0] = 50;
    device.dipAmplitude2[0] = 115;
    EXPECT_EQ(MAP_Compare(VAR_DIP_AMPLITUDE2, 0), 1);
    model = MODEL_F6100;
    // The same 50 and 115 now differ, because F6100 compares the levels as they stand.
    EXPECT_EQ(MAP_Compare(VAR_DIP_AMPLITUDE2, 0), 2);
    device.dipAmplitude2[0] = 50;
    EXPECT_EQ(MAP_Compare(VAR_DIP_AMPLITUDE2, 0), 1);
}

// A value of the mirror no answer stands behind differs from `user` whatever the two hold, until
// an answer confirms it or the mirror is filled without the instrument.
TEST_F(Copies, AnUnconfirmedValueDiffers) {
    model = MODEL_Q417;
    MAP_ResetStructure(MAP_USER);
    MAP_Copy(MAP_USER, MAP_DEVICE);
    ASSERT_EQ(MAP_Compare(VAR_AC_ON, 3), 1);
    ASSERT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, 1), 1);
    MAP_Unconfirm(VAR_AC_ON, 3);
    MAP_Unconfirm(VAR_AC_AMPLITUDE, 1);
    EXPECT_EQ(MAP_Confirmed(VAR_AC_ON, 3), 0);
    EXPECT_EQ(MAP_Compare(VAR_AC_ON, 3), 2);
    EXPECT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, 1), 2);
    EXPECT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, 0), 1);  // only the pair named
    EXPECT_EQ(MAP_Compare(VAR_HARM_ON, 3), 1);
    MAP_Confirm(VAR_AC_ON, 3);
    EXPECT_EQ(MAP_Compare(VAR_AC_ON, 3), 1);

    // Filling the whole mirror confirms every pair, including the amplitude left unconfirmed
    // above.
    MAP_Copy(MAP_USER, MAP_DEVICE);
    EXPECT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, 1), 1);
    MAP_Unconfirm(VAR_DIP_TIME3, 0);
    MAP_Copy(MAP_USER, MAP_USER);  // not the mirror
    // Reading from the mirror confirms nothing, nor does resetting `user`; only resetting `device`
    // clears the mark.
    MAP_Copy(MAP_DEVICE, MAP_USER);
    EXPECT_EQ(MAP_Compare(VAR_DIP_TIME3, 0), 2);
    MAP_ResetStructure(MAP_USER);
    EXPECT_EQ(MAP_Compare(VAR_DIP_TIME3, 0), 2);
    MAP_ResetStructure(MAP_DEVICE);
    EXPECT_EQ(MAP_Compare(VAR_DIP_TIME3, 0), 1);

    // Pairs that do not exist are ignored.
    MAP_Unconfirm(-1, 0);
    MAP_Unconfirm(VAR_OUTPUT + 1, 0);
    MAP_Unconfirm(VAR_AC_ON, MAP_CHANNELS);
    // A pair outside the map reads as confirmed.
    EXPECT_EQ(MAP_Confirmed(VAR_AC_ON, MAP_CHANNELS), 1);
}
