// The dip/swell envelope's breakpoints in the units its axes name, and the repetition count field.
#include "editors/ramp_envelope.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

struct Case {
    const char* name;
    RampSettings settings;
    std::vector<float> time, level;
    TextId timeAxis, levelAxis;
    double yMin, yMax;
};

TEST(RampEnvelope, BreakpointsAndUnits) {
    const Case cases[] = {
        {"a 50 % dip of 230 V",
         {230, 50, {0.1, 0.02, 0.2, 0.02, 0.1}, false, false},
         {0, 100, 120, 320, 340, 440},
         {230, 230, 115, 115, 230, 230},
         TEXT_AXIS_TIME_MILLI,
         TEXT_AXIS_VOLTAGE,
         0,
         253},
        {"a 0.5 A current is drawn in mA",
         {0.5, 50, {0.1, 0.02, 0.2, 0.02, 0.1}, true, false},
         {0, 100, 120, 320, 340, 440},
         {500, 500, 250, 250, 500, 500},
         TEXT_AXIS_TIME_MILLI,
         TEXT_AXIS_CURRENT_MILLI,
         0,
         550},
        {"a swell of 0.8 A to 1.2 A is drawn in A",
         {0.8, 150, {1, 1, 1, 1, 1}, true, false},
         {0, 1, 2, 3, 4, 5},
         {0.8f, 0.8f, 1.2f, 1.2f, 0.8f, 0.8f},
         TEXT_AXIS_TIME,
         TEXT_AXIS_CURRENT,
         0,
         1.32f},
        {"synchronised: T1 counts as 0",
         {230, 50, {0.1, 0.02, 0.2, 0.02, 0.1}, false, true},
         {0, 0, 20, 220, 240, 340},
         {230, 230, 115, 115, 230, 230},
         TEXT_AXIS_TIME_MILLI,
         TEXT_AXIS_VOLTAGE,
         0,
         253},
        {"under a millisecond in us",
         {10, 0, {0, 0.0001, 0.0005, 0.0001, 0}, false, false},
         {0, 0, 100, 600, 700, 700},
         {10, 10, 0, 0, 10, 10},
         TEXT_AXIS_TIME_MICRO,
         TEXT_AXIS_VOLTAGE,
         0,
         11},
        // The unit follows the last breakpoint, 0.9 s, not a total that counts T5 twice.
        {"just under a second",
         {10, 100, {0.1, 0.1, 0.1, 0.1, 0.5}, false, false},
         {0, 100, 200, 300, 400, 900},
         {10, 10, 10, 10, 10, 10},
         TEXT_AXIS_TIME_MILLI,
         TEXT_AXIS_VOLTAGE,
         0,
         11},
        // Unclamped 6100/6105 amplitudes: an axis of nothing gets one unit of span.
        {"all levels 0",
         {0, 50, {0.1, 0.02, 0.2, 0.02, 0.1}, false, false},
         {0, 100, 120, 320, 340, 440},
         {0, 0, 0, 0, 0, 0},
         TEXT_AXIS_TIME_MILLI,
         TEXT_AXIS_VOLTAGE,
         0,
         RAMP_MIN_SPAN},
        {"a current of 0 in mA",
         {0, 100, {0.1, 0.02, 0.2, 0.02, 0.1}, true, false},
         {0, 100, 120, 320, 340, 440},
         {0, 0, 0, 0, 0, 0},
         TEXT_AXIS_TIME_MILLI,
         TEXT_AXIS_CURRENT_MILLI,
         0,
         RAMP_MIN_SPAN},
        {"a negative amplitude stays on the axis",
         {-10, 50, {0.1, 0.02, 0.2, 0.02, 0.1}, false, false},
         {0, 100, 120, 320, 340, 440},
         {-10, -10, -5, -5, -10, -10},
         TEXT_AXIS_TIME_MILLI,
         TEXT_AXIS_VOLTAGE,
         -11,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RampEnvelope e = RampEnvelopeOf(c.settings);
        for (int i = 0; i < RAMP_POINTS; ++i) {
            EXPECT_FLOAT_EQ(e.time[i], c.time[static_cast<std::size_t>(i)]) << i;
            EXPECT_FLOAT_EQ(e.level[i], c.level[static_cast<std::size_t>(i)]) << i;
        }
        EXPECT_EQ(e.timeAxis, c.timeAxis);
        EXPECT_EQ(e.levelAxis, c.levelAxis);
        EXPECT_NEAR(e.yMin, c.yMin, 1e-5);
        EXPECT_NEAR(e.yMax, c.yMax, 1e-5);
        // A level other than 0 is never drawn on the border of the graph.
        for (const float level : c.level) {
            if (level > 0) {
                EXPECT_LT(level, e.yMax);
            } else if (level < 0) {
                EXPECT_GT(level, e.yMin);
            }
        }
        EXPECT_FLOAT_EQ(static_cast<float>(e.xMax), c.time.back());
    }
}

TEST(RampEnvelope, RepetitionCountScan) {
    struct Scan {
        const char* text;
        int stored, result;
    } cases[] = {
        {"12", 5, 12}, {"  7", 5, 7}, {"-3", 5, -3}, {"+4", 5, 4},   {"8 times", 5, 8},
        {"", 5, 5},    {"abc", 5, 5}, {"-", 9, 9},   {"010", 5, 10}, {"99999999999", 5, INT_MAX},
    };
    for (const Scan& s : cases) EXPECT_EQ(RampScanCount(s.text, s.stored), s.result) << '"' << s.text << '"';
}

}  // namespace
