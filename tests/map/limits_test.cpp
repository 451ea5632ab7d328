#include <cmath>
#include <limits>

#include "map_fixture.h"

using Limits = MapTest;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ClampCase {
    int model;
    int id;
    int channel;
    double in;
    double out;
    int result;
};

// One or more rows per check class, for the 6100/6105 and for the others.
const ClampCase kClampCases[] = {
    // DC voltage / current: the sign the operator chose stays
    {MODEL_Q417, VAR_DC_AMPLITUDE, 0, -700, -600, 1},
    {MODEL_Q417, VAR_DC_AMPLITUDE, 0, -0.5, -1, 1},
    {MODEL_Q417, VAR_DC_AMPLITUDE, 1, 0, 1, 1},
    {MODEL_Q417, VAR_DC_AMPLITUDE, 2, 0.5, 1, 1},
    {MODEL_Q417, VAR_DC_AMPLITUDE, 0, 700, 600, 1},
    {MODEL_F6003, VAR_DC_AMPLITUDE, 0, 230, 230, 0},
    {MODEL_Q417, VAR_DC_AMPLITUDE, 3, 0, 0.008, 1},
    {MODEL_Q417, VAR_DC_AMPLITUDE, 4, -0.001, -0.008, 1},
    {MODEL_NONE, VAR_DC_AMPLITUDE, 5, 31, 30, 1},
    {MODEL_NONE, VAR_DC_AMPLITUDE, 5, -kInf, -30, 1},
    // 6100/6105 amplitudes are not clamped; the result says whether they fit a range
    {MODEL_F6100, VAR_AC_AMPLITUDE, 0, 2000, 2000, 1},
    {MODEL_F6100, VAR_AC_AMPLITUDE, 0, 230, 230, 0},
    {MODEL_F6100, VAR_DC_AMPLITUDE, 1, -10, -10, 1},
    {MODEL_F6100, VAR_DC_AMPLITUDE, 4, 25, 25, 1},
    {MODEL_F6100, VAR_DIP_AMPLITUDE, 2, 900, 900, 0},
    {MODEL_F6100, VAR_INTER_AMPLITUDE, 5, 0.1, 0.1, 0},
    {MODEL_F6100, VAR_HARM_AMPLITUDE, 0, kInf, 0, 0},
    // dip, AC, harmonic and interharmonic amplitudes
    {MODEL_Q417, VAR_DIP_AMPLITUDE, 0, 0.05, 0.1, 1},
    {MODEL_Q417, VAR_DIP_AMPLITUDE, 1, 300, 280, 1},
    {MODEL_Q417, VAR_DIP_AMPLITUDE, 3, 0, 0.001, 1},
    {MODEL_Q417, VAR_DIP_AMPLITUDE, 4, 31, 30, 1},
    {MODEL_Q417, VAR_AC_AMPLITUDE, 0, 0.5, 1, 1},
    {MODEL_Q417, VAR_HARM_AMPLITUDE, 2, 601, 600, 1},
    {MODEL_Q417, VAR_INTER_AMPLITUDE, 3, 0.001, 0.008, 1},
    {MODEL_F6003, VAR_AC_AMPLITUDE, 5, 30.5, 30, 1},
    // frequencies
    {MODEL_F6100, VAR_AC_FREQUENCY, 0, 10, 16, 1},
    {MODEL_F6100, VAR_DIP_FREQUENCY, 0, 900, 850, 1},
    {MODEL_Q417, VAR_HARM_FREQUENCY, 0, 10, 15, 1},
    {MODEL_Q417, VAR_INTER_FREQUENCY, 0, 1000, 1000, 0},
    {MODEL_Q417, VAR_INTER_FREQUENCY, 0, kInf, 1000, 1},
    {MODEL_F6100, VAR_INTER_FREQUENCY2, 0, 9001, 9000, 1},
    {MODEL_F6100, VAR_INTER_FREQUENCY2, 0, 15, 16, 1},
    {MODEL_Q417, VAR_INTER_FREQUENCY2, 0, 2000, 1000, 1},
    // modulation
    {MODEL_F6100, VAR_MOD_DEPTH, 2, 80, 80, 0},
    {MODEL_Q417, VAR_MOD_DEPTH, 2, 80, 30, 1},
    {MODEL_Q417, VAR_MOD_DEPTH, 2, -1, 0, 1},
    {MODEL_F6100, VAR_MOD_DUTY, 0, 0, 0.01, 1},
    {MODEL_F6100, VAR_MOD_DUTY, 0, 100, 99.99, 1},
    {MODEL_Q417, VAR_MOD_DUTY, 0, 0.5, 1, 1},
    {MODEL_Q417, VAR_MOD_DUTY, 0, 99.5, 99, 1},
    {MODEL_F6100, VAR_MOD_FREQUENCY, 0, 0.001, 0.008, 1},
    {MODEL_F6100, VAR_MOD_FREQUENCY, 0, 40, 30, 1},
    {MODEL_Q417, VAR_MOD_FREQUENCY, 0, 0.0001, 0.001, 1},
    {MODEL_Q417, VAR_MOD_FREQUENCY, 0, 40, 40, 0},
    // harmonics and the fundamental
    {MODEL_Q417, VAR_HARMONIC + 1, 0, 101, 100, 1},
    {MODEL_F6100, VAR_HARMONIC + 99, 5, -1, 0, 1},
    {MODEL_Q417, VAR_HARMONIC + 10, 0, NAN, 0, 0},
    {MODEL_Q417, VAR_HARMONIC, 0, 10, 50, 1},
    {MODEL_F6100, VAR_HARMONIC, 0, 10, 10, 0},
    {MODEL_F6100, VAR_HARMONIC, 0, 151, 150, 1},
    // phases: one wrap by a full turn, not counted as a change
    {MODEL_Q417, VAR_AC_PHASE, 0, -90, 270, 0},
    {MODEL_Q417, VAR_AC_PHASE, 0, 400, 360, 1},
    {MODEL_Q417, VAR_DIP_ANGLE, 0, -400, 0, 1},
    {MODEL_Q417, VAR_HARMONIC_PHASE + 5, 1, 360, 360, 0},
    {MODEL_F6100, VAR_AC_PHASE, 1, 270, -90, 0},
    {MODEL_F6100, VAR_INTER_PHASE, 3, 540, 180, 0},
    {MODEL_F6100, VAR_DIP_PHASE, 2, -200, -180, 1},
    {MODEL_F6100, VAR_HARM_PHASE, 5, -180, -180, 0},
    {MODEL_F6100, VAR_HARMONIC_PHASE, 0, 240, -120, 0},
    // U1's phase where U1 is the reference: always 0; elsewhere an ordinary phase
    {MODEL_F6100, VAR_AC_PHASE, 0, 270, 0, 1},
    {MODEL_F6100, VAR_INTER_PHASE, 0, 30, 0, 1},
    {MODEL_F6100, VAR_DIP_PHASE, 0, -0.0, 0, 0},
    {MODEL_F6100, VAR_HARM_PHASE, 0, std::numeric_limits<double>::quiet_NaN(), 0, 1},
    {MODEL_F6100, VAR_HARMONIC_PHASE + 2, 0, 30, 30, 0},
    {MODEL_Q417, VAR_AC_PHASE, 0, 30, 30, 0},
    {MODEL_F6003, VAR_HARM_PHASE, 0, 30, 30, 0},
    // dip times (T1 and T5 with a partner of 1 s here)
    {MODEL_F6100, VAR_DIP_TIME1, 0, 61, 60, 1},
    {MODEL_F6100, VAR_DIP_TIME2, 0, 31, 30, 1},
    {MODEL_Q417, VAR_DIP_TIME2, 0, 31, 31, 0},
    {MODEL_Q417, VAR_DIP_TIME2, 0, 0, 0.0001, 1},
    {MODEL_F6100, VAR_DIP_TIME3, 0, 0.0001, 0.0008, 1},
    {MODEL_Q417, VAR_DIP_TIME3, 0, 0.001, 0.002, 1},
    {MODEL_F6100, VAR_DIP_TIME4, 0, 40, 30, 1},
    {MODEL_Q417, VAR_DIP_TIME4, 0, 61, 60, 1},
    {MODEL_F6100, VAR_DIP_TIME5, 0, -1, 0, 1},
    {MODEL_Q417, VAR_DIP_TIME5, 0, 70, 60, 1},
    // dip level, 6100/6105: percent in both copies
    {MODEL_F6100, VAR_DIP_AMPLITUDE2, 0, 150, 140, 1},
    {MODEL_F6100, VAR_DIP_AMPLITUDE2, 3, -5, 0, 1},
    // on/off switches: any value but 0 is on
    {MODEL_Q417, VAR_DC_ON, 0, 5, 1, 1},
    {MODEL_Q417, VAR_OUTPUT, 0, 7, 1, 1},
    {MODEL_F6100, VAR_DIP_SYNC, 0, -2, 1, 1},
    {MODEL_F6100, VAR_AC_ON, 4, 1, 1, 0},
    {MODEL_Q417, VAR_HARM_ON, 2, 0, 0, 0},
    {MODEL_Q417, VAR_INTER_ON, 1, 0.4, 0, 0},
    // choices offered by rings and toggles: a group that names no channel leads itself
    {MODEL_Q417, VAR_MOD_GROUP, 1, 9, 1, 1},
    {MODEL_Q417, VAR_MOD_GROUP, 1, 4, 4, 0},
    {MODEL_Q417, VAR_MOD_SHAPE, 0, 7, 2, 1},
    {MODEL_F6100, VAR_MOD_SHAPE, 0, -7, 0, 1},
    {MODEL_Q417, VAR_PHASE_UNIT, 0, 3, 3, 0},
    {MODEL_Q417, VAR_POWER_UNIT, 0, 60, 6, 1},
};

}  // namespace

TEST_F(Limits, EachClassClampsToTheModelsBounds) {
    for (const ClampCase& c : kClampCases) {
        SCOPED_TRACE(testing::Message()
                     << "model " << c.model << " id " << c.id << " ch " << c.channel << " in " << c.in);
        model = c.model;
        user.dipTime[0] = user.dipTime[4] = 1;
        double v = c.in;
        EXPECT_EQ(MAP_CheckLimit(MAP_USER, c.id, c.channel, &v), c.result);
        EXPECT_DOUBLE_EQ(v, c.out);
    }
}

TEST_F(Limits, IntClasses) {
    struct Case {
        int model, id, in, out, result;
    };
    const Case cases[] = {
        {MODEL_Q417, VAR_DIP_INPUT, 2, 1, 1},         {MODEL_F6100, VAR_DIP_INPUT, 2, 2, 0},
        {MODEL_F6100, VAR_DIP_INPUT, 3, 2, 1},        {MODEL_NONE, VAR_DIP_INPUT, -1, 0, 1},
        {MODEL_Q417, VAR_DIP_REPEAT, 5, 1, 1},        {MODEL_F6100, VAR_DIP_REPEAT, 1000, 1000, 0},
        {MODEL_F6100, VAR_DIP_REPEAT, 1001, 1000, 1}, {MODEL_Q417, VAR_DIP_ON, 7, 1, 1},
        {MODEL_F6100, VAR_OUTPUT, -1, 1, 1},          {MODEL_Q417, VAR_AC_ON, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << " id " << c.id << " in " << c.in);
        model = c.model;
        int v = c.in;
        EXPECT_EQ(MAP_CheckLimit(MAP_USER, c.id, 0, &v), c.result);
        EXPECT_EQ(v, c.out);
    }
}

TEST_F(Limits, DipTimesT1AndT5AreNeverBothNearZero) {
    model = MODEL_Q417;
    user.dipTime[4] = 0;
    EXPECT_DOUBLE_EQ(Set(MAP_USER, VAR_DIP_TIME1, 0, 0.001), 0.002);
    user.dipTime[4] = 1;
    EXPECT_EQ(Set(MAP_USER, VAR_DIP_TIME1, 0, 0.001), 0.001);
    user.dipTime[0] = 0.0005;
    const double t5 = Set(MAP_USER, VAR_DIP_TIME5, 0, 0);
    EXPECT_NEAR(t5, 0.0015, 1e-15);
    EXPECT_GE(user.dipTime[0] + t5, 0.002);
    // A wild partner never pushes the value past its own limits.
    user.dipTime[4] = -1e300;
    EXPECT_DOUBLE_EQ(Set(MAP_USER, VAR_DIP_TIME1, 0, 0), 0.002);
    // The mirror holds what the instrument answered, whatever partner it holds from before.
    device.dipTime[4] = 0;
    EXPECT_EQ(Set(MAP_DEVICE, VAR_DIP_TIME1, 0, 0), 0);
    EXPECT_EQ(Set(MAP_DEVICE, VAR_DIP_TIME5, 0, 0.001), 0.001);
    EXPECT_EQ(Set(MAP_DEVICE, VAR_DIP_TIME1, 0, 70), 60);  // its own limits still hold
    model = MODEL_F6100;
    user.dipTime[4] = 0;
    EXPECT_EQ(Set(MAP_USER, VAR_DIP_TIME1, 0, 0), 0);
}

TEST_F(Limits, DipLevelIsPercentInUserAndAbsoluteInDevice) {
    model = MODEL_Q417;
    user.dip.amplitude[0] = 100;
    EXPECT_DOUBLE_EQ(Set(MAP_USER, VAR_DIP_AMPLITUDE2, 0, 500), 280);  // 500 V clamped to 280 V
    EXPECT_DOUBLE_EQ(Set(MAP_USER, VAR_DIP_AMPLITUDE2, 0, 50), 50);
    EXPECT_DOUBLE_EQ(Set(MAP_USER, VAR_DIP_AMPLITUDE2, 0, 0), 0.1);  // 0 V clamped to 0.1 V
    user.dip.amplitude[3] = 2;
    EXPECT_DOUBLE_EQ(Set(MAP_USER, VAR_DIP_AMPLITUDE2, 3, 2000), 1500);  // 40 A clamped to 30 A
    user.dip.amplitude[1] = 0;
    EXPECT_EQ(Set(MAP_USER, VAR_DIP_AMPLITUDE2, 1, 70), 100);  // clamps with no amplitude to scale by
    EXPECT_EQ(Set(MAP_DEVICE, VAR_DIP_AMPLITUDE2, 0, 500), 280);
    EXPECT_EQ(Set(MAP_DEVICE, VAR_DIP_AMPLITUDE2, 4, 0), 0.001);
    EXPECT_EQ(Set(MAP_DEVICE, VAR_DIP_AMPLITUDE2, 2, 50), 50);
}

TEST_F(Limits, InterharmonicAmplitudeFollowsTheFundamental) {
    model = MODEL_Q417;
    user.inter.amplitude[0] = 10;
    EXPECT_DOUBLE_EQ(Set(MAP_USER, VAR_INTER_AMPLITUDE2, 0, 5), 3);
    EXPECT_DOUBLE_EQ(Set(MAP_USER, VAR_INTER_AMPLITUDE2, 0, -1), 0);
    EXPECT_DOUBLE_EQ(Set(MAP_USER, VAR_INTER_AMPLITUDE2, 0, 2), 2);
    // A computed limit keeps nine digits, within it: 0.3 x 2.25 is 0.67499999999999993 in doubles,
    // which no instrument answers as it was sent.
    user.inter.amplitude[4] = 2.25;
    EXPECT_EQ(Set(MAP_USER, VAR_INTER_AMPLITUDE2, 4, 1.5), 0.674999999);
    model = MODEL_F6100;  // the fundamental's output range sets the limit
    user.inter.amplitude[1] = 100;
    EXPECT_DOUBLE_EQ(Set(MAP_USER, VAR_INTER_AMPLITUDE2, 1, 500), 108);
}

// The mirror holds what the instrument answered: a partner it holds may be one the instrument no
// longer has (a read that failed, a value sent on its own), so no limit reads it there.
TEST_F(Limits, TheMirrorChecksNoPartner) {
    for (int m : {MODEL_Q417, MODEL_F6100}) {
        SCOPED_TRACE(m);
        model = m;
        device.inter.amplitude[1] = 10;
        EXPECT_EQ(Set(MAP_DEVICE, VAR_INTER_AMPLITUDE2, 1, 30), 30);
        EXPECT_EQ(Set(MAP_DEVICE, VAR_INTER_AMPLITUDE2, 1, -1), 0);
        EXPECT_EQ(Set(MAP_DEVICE, VAR_INTER_AMPLITUDE2, 1, NAN), 0);
    }
    // Only the largest amplitude the channel may have bounds it: 0.3 x 600 V, 0.3 x the 1008 V range.
    model = MODEL_Q417;
    EXPECT_EQ(Set(MAP_DEVICE, VAR_INTER_AMPLITUDE2, 1, 1e6), 180);
    model = MODEL_F6100;
    EXPECT_DOUBLE_EQ(Set(MAP_DEVICE, VAR_INTER_AMPLITUDE2, 1, 1e6), 302.4);
}

TEST_F(Limits, FlukeRange) {
    struct Case {
        double value;
        int channel, options;
        double range;
        int decimals;
        double suggested;
        int result;
    };
    const Case cases[] = {
        {9, 0, 0, 23, 5, 9, 0},      {9.01, 1, 0, 45, 5, 9.01, 0}, {20, 2, 0, 45, 5, 20, 0},
        {30, 0, 0, 90, 5, 30, 0},    {50, 0, 0, 180, 4, 50, 0},    {100, 0, 0, 360, 4, 100, 0},
        {170, 0, 0, 360, 4, 170, 0}, {200, 0, 0, 1008, 3, 200, 0}, {2000, 0, 0, 1008, 3, 907.2, 1},
        {-5, 0, 0, 23, 5, 0, 1},     {12, 3, 0, 21, 5, 12, 0},     {25, 3, 0x40, 50, 4, 25, 0},
        {25, 4, 0x01, 80, 4, 25, 0}, {25, 5, 0x41, 80, 4, 25, 0},  {25, 3, 0, 21, 5, 18.9, 1},
        {4, 3, 0, 10, 5, 4, 0},      {2, 3, 0, 5, 5, 2, 0},        {0.9, 3, 0, 2, 6, 0.9, 0},
        {0.4, 3, 0, 1, 6, 0.4, 0},   {0.2, 3, 0, 0.5, 6, 0.2, 0},  {0.1, 3, 0, 0.25, 6, 0.1, 0},
        {21, 3, 0, 21, 5, 18.9, 0},  {NAN, 3, 0, 0.25, 6, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "value " << c.value << " channel " << c.channel);
        flukeOptions[c.channel] = c.options;
        double suggested = -1, range = -1;
        int decimals = -1;
        EXPECT_EQ(GetFlukeRange(c.value, c.channel, &suggested, &range, &decimals), c.result);
        EXPECT_EQ(range, c.range);
        EXPECT_EQ(decimals, c.decimals);
        EXPECT_DOUBLE_EQ(suggested, c.suggested);
        EXPECT_EQ(GetFlukeRange(c.value, c.channel, nullptr, nullptr, nullptr), c.result);
    }
}

TEST_F(Limits, HarmonicBeyondTheCountStillHasAClass) {
    harmonic_count = 50;
    EXPECT_EQ(MAP_GetCheck(VAR_HARMONIC + 80, 0), CHECK_HARMONIC);
    EXPECT_EQ(MAP_GetCheck(VAR_HARMONIC_PHASE + 80, 0), CHECK_PHASE);
    double v = 120;
    EXPECT_EQ(MAP_CheckLimit(MAP_USER, VAR_HARMONIC + 80, 0, &v), 1);
    EXPECT_EQ(v, 100);
}
