#include <cmath>
#include <cstring>

#include "map_fixture.h"

using Variables = MapTest;

TEST_F(Variables, SizeTellsWhetherThePairExists) {
    struct Case {
        int id, channel, size;
    };
    const Case cases[] = {
        {VAR_DIP_FREQUENCY, 0, 8},
        {VAR_DIP_FREQUENCY, 3, 0},  // a global exists for channel 0 only
        {VAR_DC_AMPLITUDE, 5, 8},
        {VAR_DC_AMPLITUDE, 6, 0},
        {VAR_DC_AMPLITUDE, -1, 0},
        {VAR_DC_ON, 2, 4},
        {VAR_OUTPUT, 0, 4},
        {VAR_OUTPUT, 1, 0},
        {VAR_DIP_REPEAT, 0, 4},
        {VAR_INTER_FREQUENCY2, 0, 8},
        {VAR_INTER_GROUP, 5, 4},
        {VAR_HARMONIC, 0, 8},
        {VAR_HARMONIC_PHASE + 99, 5, 8},
        {-1, 0, 0},
        {233, 0, 0},
        {332, 0, 0},
        {343, 0, 0},
        {VAR_PHASE_UNIT, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " channel " << c.channel);
        double d = -7;
        int i = -7;
        EXPECT_EQ(MAP_GetVariable(MAP_USER, c.id, c.channel, &d), c.size);
        EXPECT_EQ(MAP_GetVariable(MAP_DEVICE, c.id, c.channel, &i), c.size);
        EXPECT_EQ(MAP_Exist(c.id, c.channel), c.size ? 1 : 0);
        if (c.size == 0) {
            EXPECT_EQ(d, -7);  // untouched
            EXPECT_EQ(i, -7);
        }
    }
}

TEST_F(Variables, HarmonicIdsFollowTheHarmonicCount) {
    for (int count : {50, 63, 100}) {
        SCOPED_TRACE(count);
        harmonic_count = count;
        EXPECT_EQ(MAP_Exist(VAR_HARMONIC + count - 1, 0), 1);
        EXPECT_EQ(MAP_Exist(VAR_HARMONIC_PHASE + count - 1, 5), 1);
        if (count < MAP_HARMONICS) {
            EXPECT_EQ(MAP_Exist(VAR_HARMONIC + count, 0), 0);
            EXPECT_EQ(MAP_Exist(VAR_HARMONIC_PHASE + count, 0), 0);
            // Beyond the count nothing is stored, though the row is in the record.
            user.harmonic[count][1] = 7;
            user.harmonicPhase[count][1] = 8;
            Set(MAP_USER, VAR_HARMONIC + count, 1, 20);
            Set(MAP_USER, VAR_HARMONIC_PHASE + count, 1, 20);
            EXPECT_EQ(user.harmonic[count][1], 7);
            EXPECT_EQ(user.harmonicPhase[count][1], 8);
        }
        Set(MAP_USER, VAR_HARMONIC + count - 1, 4, 12.5);
        Set(MAP_USER, VAR_HARMONIC_PHASE + count - 1, 4, 33);
        EXPECT_EQ(user.harmonic[count - 1][4], 12.5);
        EXPECT_EQ(user.harmonicPhase[count - 1][4], 33);
    }
}

TEST_F(Variables, StrayHarmonicCountNeverReachesPastTheTable) {
    harmonic_count = 250;
    EXPECT_EQ(MAP_Exist(232, 0), 1);
    EXPECT_EQ(MAP_Exist(233, 0), 0);
    Set(MAP_USER, VAR_HARMONIC_PHASE, 0, 45);  // still a phase, not a 101st amplitude row
    EXPECT_EQ(user.harmonicPhase[0][0], 45);
    harmonic_count = -3;
    EXPECT_EQ(MAP_Exist(VAR_HARMONIC, 0), 0);
}

TEST_F(Variables, GroupThatIsNoChannelReadsAsTheChannelItself) {
    int* const groups[] = {user.dc.group, user.dip.group, user.ac.group, user.harm.group, user.inter.group};
    const int ids[] = {VAR_DC_GROUP, VAR_DIP_GROUP, VAR_AC_GROUP, VAR_HARM_GROUP, VAR_INTER_GROUP};
    for (int g = 0; g < 5; ++g) {
        SCOPED_TRACE(ids[g]);
        groups[g][2] = 7;
        groups[g][4] = -1;
        groups[g][5] = 3;
        int v = -9;
        EXPECT_EQ(MAP_GetVariable(MAP_USER, ids[g], 2, &v), 4);
        EXPECT_EQ(v, 2);
        MAP_GetVariable(MAP_USER, ids[g], 4, &v);
        EXPECT_EQ(v, 4);
        MAP_GetVariable(MAP_USER, ids[g], 5, &v);
        EXPECT_EQ(v, 3);
    }
    user.modGroup[1] = 7;  // the modulation group has no fallback
    int v = 0;
    MAP_GetVariable(MAP_USER, VAR_MOD_GROUP, 1, &v);
    EXPECT_EQ(v, 7);
}

TEST_F(Variables, GlobalIsStoredWhateverTheChannelPerChannelOnlyForValidOnes) {
    EXPECT_EQ(Set(MAP_USER, VAR_AC_FREQUENCY, 4, 60), 60);
    EXPECT_EQ(user.ac.frequency, 60);
    EXPECT_EQ(Get(MAP_USER, VAR_AC_FREQUENCY, 4), -12345);
    EXPECT_EQ(Get(MAP_USER, VAR_AC_FREQUENCY, 0), 60);

    MapStructure before;
    std::memcpy(&before, &user, sizeof user);
    Set(MAP_USER, VAR_AC_AMPLITUDE, 6, 100);
    Set(MAP_USER, VAR_AC_AMPLITUDE, -1, 100);
    Set(MAP_USER, 300, 0, 100);
    EXPECT_EQ(std::memcmp(&before, &user, sizeof user), 0);
}

TEST_F(Variables, SelectorOneIsUserAnythingElseDevice) {
    Set(MAP_USER, VAR_DIP_TIME2, 0, 1.5);
    Set(0, VAR_DIP_TIME2, 0, 2.5);
    Set(7, VAR_DIP_TIME3, 0, 3.5);
    EXPECT_EQ(user.dipTime[1], 1.5);
    EXPECT_EQ(device.dipTime[1], 2.5);
    EXPECT_EQ(device.dipTime[2], 3.5);
    EXPECT_EQ(Get(-4, VAR_DIP_TIME3, 0), 3.5);
}

TEST_F(Variables, SetClampsAndHandsBackWhatWasStored) {
    double v = 5000;
    MAP_SetVariable(MAP_USER, VAR_DC_AMPLITUDE, 0, &v);
    EXPECT_EQ(v, 600);
    EXPECT_EQ(user.dc.amplitude[0], 600);
    EXPECT_EQ(device.dc.amplitude[0], 0);
}

TEST_F(Variables, MinusZeroIsStoredAsZero) {
    const int ids[] = {VAR_AC_PHASE, VAR_HARMONIC + 1, VAR_HARMONIC_PHASE + 1, VAR_MOD_DEPTH, VAR_DIP_TIME5};
    for (int m : {1, 3}) {
        model = m;
        for (int id : ids) {
            SCOPED_TRACE(testing::Message() << "model " << m << " id " << id);
            EXPECT_FALSE(std::signbit(Set(MAP_USER, id, 0, -0.0)));
            EXPECT_FALSE(std::signbit(Get(MAP_USER, id, 0)));
        }
    }
}

// Written out in plain decimals, 1e-320 is over 300 characters: more than an instrument takes as a
// number, so it was refused while the program believed it sent.
TEST_F(Variables, ANegligibleValueIsStoredAsZero) {
    struct Case {
        int model, id, ch;
        double in, out;
    } cases[] = {
        {MODEL_Q417, VAR_HARM_PHASE, 2, 1e-320, 0},      {MODEL_F6100, VAR_HARM_PHASE, 2, -1e-13, 0},
        {MODEL_F6100, VAR_AC_AMPLITUDE, 0, 1e-300, 0},   {MODEL_F6100, VAR_MOD_DEPTH, 1, 5e-13, 0},
        {MODEL_Q417, VAR_HARMONIC + 2, 4, 1e-12, 1e-12}, {MODEL_F6100, VAR_DIP_TIME5, 0, 2e-12, 2e-12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " id " << c.id << " in " << c.in);
        model = c.model;
        for (int selector : {MAP_USER, MAP_DEVICE}) {
            EXPECT_EQ(Set(selector, c.id, c.ch, c.in), c.out);
            EXPECT_EQ(Get(selector, c.id, c.ch), c.out);
        }
    }
}

TEST_F(Variables, ValuesAreConvertedToThePointersType) {
    // int variable through a double
    double d = 2.6;
    MAP_SetVariable(MAP_USER, VAR_DIP_INPUT, 0, &d);
    EXPECT_EQ(d, 1);  // rounded to 3, then clamped
    EXPECT_EQ(user.dipInput, 1);
    EXPECT_EQ(MAP_GetVariable(MAP_USER, VAR_DIP_INPUT, 0, &d), 4);
    EXPECT_EQ(d, 1);
    d = NAN;
    MAP_SetVariable(MAP_USER, VAR_OUTPUT, 0, &d);
    EXPECT_EQ(user.output, 0);

    // double variable through an int
    int i = 400;
    MAP_SetVariable(MAP_USER, VAR_AC_PHASE, 1, &i);
    EXPECT_EQ(i, 360);
    EXPECT_EQ(user.ac.phase[1], 360);
    user.ac.amplitude[2] = 1e300;
    EXPECT_EQ(MAP_GetVariable(MAP_USER, VAR_AC_AMPLITUDE, 2, &i), 8);
    EXPECT_EQ(i, 2147483647);
    user.ac.amplitude[2] = 229.5;
    MAP_GetVariable(MAP_USER, VAR_AC_AMPLITUDE, 2, &i);
    EXPECT_EQ(i, 230);

    EXPECT_EQ(MAP_IsIntVariable(VAR_DIP_REPEAT), 1);
    EXPECT_EQ(MAP_IsIntVariable(VAR_DIP_TIME1), 0);
    EXPECT_EQ(MAP_IsIntVariable(400), 0);
}
