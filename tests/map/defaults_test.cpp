/*
 * Checks the defaults MAP_ResetStructure writes into either copy of the record, and how
 * MAP_CheckAll then bends a record to the limits of the model in use. The global model has to be
 * set before either call, since it picks both the defaults and the limits. The fixture hands each
 * test a zeroed user record.
 */
#include "map_fixture.h"

using Defaults = MapTest;

TEST_F(Defaults, ResetForModelsOtherThan3) {
    model = MODEL_NONE;
    MAP_ResetStructure(MAP_USER);
    EXPECT_EQ(user.modelId, 0);
    EXPECT_EQ(user.dc.amplitude[0], 10);
    EXPECT_EQ(user.dc.amplitude[3], 1);
    EXPECT_EQ(user.dc.on[4], 1);
    EXPECT_EQ(user.ac.frequency, 50);
    EXPECT_EQ(user.ac.phase[2], 240);
    EXPECT_EQ(user.inter.group[4], 3);
    EXPECT_EQ(user.ac.group[4], 0);
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        EXPECT_EQ(user.harmonic[0][ch], 100);
        EXPECT_EQ(user.harmonic[1][ch], 0);
        EXPECT_EQ(user.dipAmplitude2[ch], 100);
    }
    for (double t : user.dipTime) EXPECT_EQ(t, 1);
    EXPECT_EQ(user.interFrequency2, 70);
    EXPECT_EQ(user.modFrequency, 20);
    EXPECT_EQ(user.modShape[0], 0);
    EXPECT_EQ(user.phaseUnit, 2);
    EXPECT_EQ(user.powerUnit, 4);
    EXPECT_EQ(user.flickFrequency, 1);

    // The mirror holds the dip level as an absolute value.
    MAP_ResetStructure(MAP_DEVICE);
    // The same 100 percent reads 10 on channel 0 and 1 on channel 5, because an absolute level is
    // a share of its channel's own dip amplitude.
    EXPECT_EQ(device.dipAmplitude2[0], 10);
    EXPECT_EQ(device.dipAmplitude2[5], 1);
}

TEST_F(Defaults, ResetForF6100) {
    model = MODEL_F6100;
    MAP_ResetStructure(MAP_USER);
    EXPECT_EQ(user.modelId, 3);
    EXPECT_EQ(user.ac.phase[2], -120);
    EXPECT_EQ(user.ac.phase[5], -120);
    EXPECT_EQ(user.ac.amplitude[0], 120);
    EXPECT_EQ(user.ac.amplitude[3], 0.5);
    EXPECT_EQ(user.ac.frequency, 60);
    const double times[] = {0, 0.0001, 0.001, 0.0001, 0};
    for (int t = 0; t < MAP_DIP_TIMES; ++t) EXPECT_EQ(user.dipTime[t], times[t]);
    EXPECT_EQ(user.modShape[0], 1);
    EXPECT_EQ(user.modFrequency, 10);
    EXPECT_EQ(user.interFrequency2, 375);
    const PowerBlock* blocks[] = {&user.ac, &user.harm, &user.inter, &user.dip, &user.flick};
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        EXPECT_EQ(user.dc.on[ch], 0);
        for (const PowerBlock* b : blocks) EXPECT_EQ(b->on[ch], 0);
    }
    MAP_ResetStructure(MAP_DEVICE);
    // On this model the level is a percentage in the device copy too, so nothing is converted.
    EXPECT_EQ(device.dipAmplitude2[0], 100);
}

TEST_F(Defaults, ResetLeavesTheUnusedBytesAlone) {
    user.unused = 0x5a5a5a5a;
    MAP_ResetStructure(MAP_USER);
    EXPECT_EQ(user.unused, 0x5a5a5a5a);
}

TEST_F(Defaults, CheckAllFitsARecordOfF6100ToQ417) {
    model = MODEL_F6100;
    MAP_ResetStructure(MAP_USER);
    // Legal for the fundamental on this model, but Q417 starts at 50.
    user.harmonic[0][0] = 10;
    user.modDepth[1] = 80;
    user.dip.group[2] = 9;
    user.modGroup[3] = 9;
    model = MODEL_Q417;
    MAP_CheckAll(MAP_USER);
    EXPECT_EQ(user.harmonic[0][0], 50);
    // One full turn is added, -120 + 360 = 240, because Q417 phases run from 0 to 360.
    EXPECT_EQ(user.ac.phase[2], 240);
    EXPECT_EQ(user.modDepth[1], 30);
    EXPECT_EQ(user.dip.group[2], 2);
    EXPECT_EQ(user.modGroup[3], 3);  // a group that names no channel leads itself
    EXPECT_EQ(user.ac.amplitude[3], 0.5);
    EXPECT_EQ(user.modelId, 3);  // the record's stamp is not consulted
}

TEST_F(Defaults, CheckAllVisitsNoHarmonicBeyondTheCount) {
    // A count of 50 covers indexes 0 to 49, so row 49 is clamped and row 60 keeps its 1000.
    harmonic_count = 50;
    user.harmonic[60][0] = 1000;
    user.harmonic[49][0] = 1000;
    MAP_CheckAll(MAP_USER);
    EXPECT_EQ(user.harmonic[60][0], 1000);
    EXPECT_EQ(user.harmonic[49][0], 100);
}
