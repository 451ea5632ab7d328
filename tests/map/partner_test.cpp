// A level whose limit reads an amplitude is checked again once that amplitude changes.
#include "map_fixture.h"

namespace {

class Partner : public MapTest {};

TEST_F(Partner, TheLevelFollowsItsAmplitudesLimits) {
    struct Case {
        const char* name;
        int model, selector, amplitudeId, levelId, channel;
        double amplitude, level, newAmplitude, expected;
    } cases[] = {
        // `user` holds the dip level in percent of the amplitude; 0.1 .. 280 V absolute.
        {"Q417 dip raised", MODEL_Q417, MAP_USER, VAR_DIP_AMPLITUDE, VAR_DIP_AMPLITUDE2, 0, 100, 250, 230,
         280.0 / 230 * 100},
        {"Q417 dip lowered", MODEL_Q417, MAP_USER, VAR_DIP_AMPLITUDE, VAR_DIP_AMPLITUDE2, 1, 230, 50, 0.1,
         100},
        {"6003 dip current", MODEL_F6003, MAP_USER, VAR_DIP_AMPLITUDE, VAR_DIP_AMPLITUDE2, 3, 10, 200, 20,
         150},
        {"Q417 dip still in bounds", MODEL_Q417, MAP_USER, VAR_DIP_AMPLITUDE, VAR_DIP_AMPLITUDE2, 0, 100, 50,
         200, 50},
        {"6100 dip in percent alone", MODEL_F6100, MAP_USER, VAR_DIP_AMPLITUDE, VAR_DIP_AMPLITUDE2, 0, 100,
         140, 500, 140},
        // The interharmonic at most 0.3 x the fundamental (6100/6105: 0.3 x its output range).
        {"Q417 inter lowered", MODEL_Q417, MAP_USER, VAR_INTER_AMPLITUDE, VAR_INTER_AMPLITUDE2, 0, 100, 30,
         10, 3},
        // The mirror holds what the instrument answered: no partner limits it there.
        {"Q417 inter in device", MODEL_Q417, MAP_DEVICE, VAR_INTER_AMPLITUDE, VAR_INTER_AMPLITUDE2, 4, 10, 3,
         1, 3},
        {"Q417 inter raised", MODEL_Q417, MAP_USER, VAR_INTER_AMPLITUDE, VAR_INTER_AMPLITUDE2, 0, 10, 3, 100,
         3},
        {"6100 inter range 45", MODEL_F6100, MAP_USER, VAR_INTER_AMPLITUDE, VAR_INTER_AMPLITUDE2, 2, 100, 100,
         20, 13.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        model = c.model;
        Set(c.selector, c.amplitudeId, c.channel, c.amplitude);
        ASSERT_EQ(Set(c.selector, c.levelId, c.channel, c.level), c.level);
        const double amplitude = Set(c.selector, c.amplitudeId, c.channel, c.newAmplitude);
        ASSERT_EQ(amplitude, c.newAmplitude);
        EXPECT_EQ(Get(c.selector, c.levelId, c.channel), c.level);  // storing the amplitude alone
        MAP_CheckPartner(c.selector, c.amplitudeId, c.channel);
        EXPECT_NEAR(Get(c.selector, c.levelId, c.channel), c.expected, 1e-9);
        // The other channels keep theirs.
        EXPECT_EQ(Get(c.selector, c.levelId, (c.channel + 1) % MAP_CHANNELS), 0);
    }
}

TEST_F(Partner, OtherVariablesHaveNone) {
    model = MODEL_Q417;
    Set(MAP_USER, VAR_INTER_AMPLITUDE, 0, 100);
    Set(MAP_USER, VAR_INTER_AMPLITUDE2, 0, 30);
    user.inter.amplitude[0] = 10;  // as a whole-record copy could leave it
    for (int id : {int{VAR_AC_AMPLITUDE}, int{VAR_INTER_AMPLITUDE2}, int{VAR_DIP_AMPLITUDE2}, -1, 400})
        MAP_CheckPartner(MAP_USER, id, 0);
    EXPECT_EQ(Get(MAP_USER, VAR_INTER_AMPLITUDE2, 0), 30);
    MAP_CheckPartner(MAP_USER, VAR_INTER_AMPLITUDE, 7);  // no such channel
    EXPECT_EQ(Get(MAP_USER, VAR_INTER_AMPLITUDE2, 0), 30);
}

}  // namespace
