// Random records and random values: the consistency pass must settle in one go and leave every
// reachable value within its limits, whatever the bytes.
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "map_fixture.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Random bytes would hardly ever produce these: NaN, the infinities, magnitudes near overflow, the
// smallest denormals, negative zero, and values on a limit, such as 140, the top 6100/6105 dip
// level in kBounds.
const double kSpecials[] = {kNaN,   kInf,  -kInf, 1e308, -1e308, 5e-324, -5e-324, -0.0, 0,
                            1e-300, 359.9, -360,  1e6,   0.001,  0.0015, 140,     240,  -1};
// 1001 is one past the 1000 that class 21 allows on the 6100/6105.
const int kSpecialInts[] = {-1, 0, 1, 3, 6, 7, 1001, INT_MIN, INT_MAX};

struct Range {
    // Both ends are allowed values. A NaN lo sends outOfLimits to its switch instead of the plain
    // comparison.
    double lo, hi;
};

// Bounds per check class: [class] = {6100/6105, other models}; NaN marks a rule checked on its own.
const Range kBounds[24][2] = {
    {{kNaN, kNaN}, {kNaN, kNaN}},  // 0 not checked
    {{kNaN, kNaN}, {kNaN, kNaN}},  // 1 DC voltage
    {{kNaN, kNaN}, {kNaN, kNaN}},  // 2 DC current
    {{kNaN, kNaN}, {0.1, 280}},    // 3
    {{kNaN, kNaN}, {0.001, 30}},   // 4
    {{16, 850}, {15, 1000}},       // 5
    {{kNaN, kNaN}, {kNaN, kNaN}},  // 6 interharmonic amplitude
    {{0, 100}, {0, 30}},           // 7
    {{0.01, 99.99}, {1, 99}},      // 8
    {{0, 100}, {0, 100}},          // 9
    {{-180, 180}, {0, 360}},       // 10
    {{0, 150}, {50, 150}},         // 11
    {{0.008, 30}, {0.001, 50}},    // 12
    {{0, 60}, {0, 60}},            // 13
    {{0.0001, 30}, {0.0001, 60}},  // 14
    {{0.0008, 60}, {0.002, 60}},   // 15
    {{0.0001, 30}, {0.0001, 60}},  // 16
    {{0, 60}, {0, 60}},            // 17
    {{16, 9000}, {15, 1000}},      // 18
    {{0, 140}, {kNaN, kNaN}},      // 19 dip level
    {{0, 2}, {0, 1}},              // 20
    {{0, 1000}, {0, 1}},           // 21
    {{kNaN, kNaN}, {1, 600}},      // 22
    {{kNaN, kNaN}, {0.008, 30}},   // 23
};

double get(int selector, int id, int channel) {
    // Starting from NaN means a read that leaves v untouched is reported as not finite, where a 0
    // could pass many limits.
    double v = kNaN;
    MAP_GetVariable(selector, id, channel, &v);
    return v;
}

// Empty when the stored value of (id, channel) keeps its class's limits, else what is wrong.
std::string outOfLimits(int selector, int id, int channel) {
    const double v = get(selector, id, channel);
    const int cls = MAP_GetCheck(id, channel);
    const bool fluke = model == MODEL_F6100;
    std::ostringstream why;
    why << "model " << model << " selector " << selector << " id " << id << " channel " << channel
        << " class " << cls << " value " << v;
    // This comes before the CHECK_NONE exit, so even a value of an unchecked class must be finite.
    if (!std::isfinite(v)) return why.str();
    if (cls == CHECK_NONE) return {};
    // The class number is the row index, so the CHECK_ constants and the rows of kBounds have to
    // stay in step.
    const Range r = kBounds[cls][fluke ? 0 : 1];
    if (!std::isnan(r.lo)) return (v >= r.lo && v <= r.hi) ? std::string{} : why.str();

    const bool voltage = channel < 3;
    switch (cls) {
        case CHECK_DC_VOLTAGE:
        case CHECK_DC_CURRENT:
            if (fluke) return {};
            // The limits apply to the magnitude because the sign is free: -600 passes, while 0 and
            // -0.5 fail.
            if (cls == CHECK_DC_VOLTAGE) return (std::fabs(v) >= 1 && std::fabs(v) <= 600) ? "" : why.str();
            return (std::fabs(v) >= 0.008 && std::fabs(v) <= 30) ? "" : why.str();
        case CHECK_INTER_AMPLITUDE: {
            // The mirror holds what the instrument answered: no partner limits it there, only the
            // largest amplitude the channel may have.
            double a1 = selector == MAP_USER ? get(selector, VAR_INTER_AMPLITUDE, channel)
                        : fluke              ? kInf
                        : voltage            ? 600
                                             : 30;
            // a1 goes in as the fundamental and comes back as the output range that holds it. A
            // voltage of 100 gives range 360, so the limit below is 108; the mirror's kInf asks
            // for the top range.
            if (fluke) GetFlukeRange(a1, channel, nullptr, &a1, nullptr);
            return (v >= 0 && v <= 0.3 * a1) ? "" : why.str();
        }
        case CHECK_DIP_LEVEL: {
            const double lo = voltage ? 0.1 : 0.001, hi = voltage ? 280 : 30;
            if (selector != MAP_USER) return (v >= lo && v <= hi) ? "" : why.str();
            const double a1 = get(selector, VAR_DIP_AMPLITUDE, channel);
            // The user copy holds percent of the dip amplitude, so the limits apply to the
            // product: 50 % of 200 V is 100 V.
            const double a = v * a1 / 100;
            // Turning a clamped voltage into percent and back can lose the last bits, so exactly
            // 280 V may return a hair above it; the relative slack absorbs that.
            return (a >= lo * (1 - 1e-12) && a <= hi * (1 + 1e-12)) ? "" : why.str();
        }
        default:  // 6100/6105 amplitudes: any finite value
            return {};
    }
}

// Returns the reason as text, so comparing it with "" in an assertion prints what failed. Channels
// are walked from 0 until MAP_Exist refuses one, then the rules that single values can't show are
// checked.
std::string firstOutOfLimits(int selector) {
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id)
        for (int ch = 0; MAP_Exist(id, ch); ++ch)
            if (std::string why = outOfLimits(selector, id, ch); !why.empty()) return why;
    const MapStructure& m = selector == MAP_USER ? user : device;
    // T1 and T5 may each be 0 by their own bounds, so only their sum reveals this fault.
    if (model != MODEL_F6100 && selector == MAP_USER && m.dipTime[0] + m.dipTime[4] < 0.002)
        return "T1 + T5 below 0.002";
    // Groups are taken straight from the structure, since reading them through MAP_GetVariable
    // applies a fallback that would hide a bad stored one.
    const int* groups[] = {m.dc.group, m.ac.group, m.harm.group, m.inter.group, m.dip.group};
    for (const int* g : groups)
        for (int ch = 0; ch < MAP_CHANNELS; ++ch)
            if (g[ch] < 0 || g[ch] >= MAP_CHANNELS) return "group left unrepaired";
    return {};
}

void scramble(MapStructure& m, std::mt19937& rng) {
    auto* bytes = reinterpret_cast<unsigned char*>(&m);
    // Fills padding as well as fields, which is why the tests copy and compare with memcpy and
    // memcmp.
    for (std::size_t i = 0; i < sizeof m; ++i) bytes[i] = static_cast<unsigned char>(rng());
    // Slots are counted from the start of the structure in steps of 8 and 4 bytes; the highest
    // index is one less than the slot count, so no write passes the end.
    std::uniform_int_distribution<std::size_t> pick8(0, sizeof m / 8 - 1), pick4(0, sizeof m / 4 - 1);
    std::uniform_int_distribution<std::size_t> special(0, std::size(kSpecials) - 1);
    std::uniform_int_distribution<std::size_t> specialInt(0, std::size(kSpecialInts) - 1);
    for (int n = 0; n < 400; ++n) std::memcpy(bytes + 8 * pick8(rng), &kSpecials[special(rng)], 8);
    // Written after the doubles, so an int may replace half of a special double and make yet
    // another odd value.
    for (int n = 0; n < 100; ++n) std::memcpy(bytes + 4 * pick4(rng), &kSpecialInts[specialInt(rng)], 4);
}

using Fuzz = MapTest;

}  // namespace

TEST_F(Fuzz, CheckAllSettlesInOnePassWithinLimits) {
    // The fixed seed makes a failing round repeat with the same standard library.
    std::mt19937 rng(20261216);
    const int counts[] = {50, 63, 100};
    for (int round = 0; round < 240; ++round) {
        model = round % (MODEL_F6100 + 1);
        harmonic_count = counts[round % 3];
        // Keeps only bits 0x40 and 0x01, the options that extend the top current range in
        // GetFlukeRange.
        for (int& o : flukeOptions) o = static_cast<int>(rng() & 0x41);
        scramble(user, rng);
        scramble(device, rng);
        SCOPED_TRACE(testing::Message() << "round " << round);

        MAP_CheckAll(MAP_USER);
        MAP_CheckAll(MAP_DEVICE);
        MapStructure once[2];
        // A bytewise copy keeps NaN payloads, the sign of zero and padding, all of which the
        // memcmp below compares.
        std::memcpy(&once[0], &user, sizeof user);
        std::memcpy(&once[1], &device, sizeof device);
        MAP_CheckAll(MAP_USER);
        MAP_CheckAll(MAP_DEVICE);
        // A value clamped against a partner that is itself corrected later in the same pass would
        // move again in the second pass and fail here.
        ASSERT_EQ(std::memcmp(&once[0], &user, sizeof user), 0);
        ASSERT_EQ(std::memcmp(&once[1], &device, sizeof device), 0);
        ASSERT_EQ(firstOutOfLimits(MAP_USER), "");
        ASSERT_EQ(firstOutOfLimits(MAP_DEVICE), "");
    }
}

// Defaults must already be a fixed point of the check for each model, in both copies.
TEST_F(Fuzz, ResetThenCheckAllChangesNothing) {
    for (int m = MODEL_NONE; m <= MODEL_F6100; ++m) {
        model = m;
        for (int selector : {MAP_USER, MAP_DEVICE}) {
            MAP_ResetStructure(selector);
            // A reference, so after MAP_CheckAll it shows the checked structure while once keeps
            // the defaults.
            const MapStructure& copy = selector == MAP_USER ? user : device;
            MapStructure once;
            std::memcpy(&once, &copy, sizeof once);
            MAP_CheckAll(selector);
            EXPECT_EQ(std::memcmp(&once, &copy, sizeof once), 0) << "model " << m;
            EXPECT_EQ(firstOutOfLimits(selector), "");
        }
    }
}

TEST_F(Fuzz, RandomValuesAreStoredWithinLimits) {
    std::mt19937 rng(7);
    // The channel range runs past both ends on purpose, so MAP_SetVariable also meets pairs that
    // don't exist.
    std::uniform_int_distribution<int> anyId(-3, 345), anyChannel(-1, 7), anyModel(MODEL_NONE, MODEL_F6100);
    std::uniform_int_distribution<std::size_t> special(0, std::size(kSpecials) - 1);
    std::uniform_real_distribution<double> wide(-2000, 10000);
    for (int round = 0; round < 20; ++round) {
        model = anyModel(rng);
        for (int& o : flukeOptions) o = static_cast<int>(rng() & 0x41);
        scramble(user, rng);
        // Settles the partners first, since the limits of a dip level or interharmonic depend on
        // the amplitude stored beside it.
        MAP_CheckAll(MAP_USER);
        for (int n = 0; n < 2000; ++n) {
            const int id = anyId(rng), ch = anyChannel(rng);
            const int selector = static_cast<int>(rng() % 2);
            double v = (rng() % 2) ? kSpecials[special(rng)] : wide(rng);
            MAP_SetVariable(selector, id, ch, &v);
            if (!MAP_Exist(id, ch)) continue;
            const double stored = get(selector, id, ch);
            const bool group = id == VAR_DC_GROUP || id == VAR_DIP_GROUP || id == VAR_AC_GROUP ||
                               id == VAR_HARM_GROUP || id == VAR_INTER_GROUP;  // read with a fallback
            if (!group) {
                // MAP_SetVariable writes the accepted value back into v, so the read must return
                // the same bits, not merely an equal number.
                ASSERT_EQ(std::memcmp(&stored, &v, sizeof v), 0) << "id " << id << " channel " << ch;
            }
            ASSERT_EQ(outOfLimits(selector, id, ch), "");
        }
    }
}
