// The numbers behind the waveform graph and the phasor diagram.
#include "view/drawing_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "map/map.h"
#include "map/tabs.h"
#include "plain_wave.h"

namespace {

using Wave = std::vector<float>;

double Peak(const Wave& w) {
    double peak = 0;
    for (float s : w) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

// Largest difference between two waves.
double Distance(const Wave& a, const Wave& b) {
    // The loop runs over `a`, so `b` must be at least as long.
    double d = 0;
    for (std::size_t k = 0; k < a.size(); ++k) d = std::max(d, std::fabs(static_cast<double>(a[k]) - b[k]));
    return d;
}

TEST(Phasor, TipsPointUpAndTurnClockwise) {
    // The centre is (105, 105), the phasor is 90 long and y grows downwards. At 120 degrees x =
    // 105 + 90 sin 120° = 182.94, expected as 182: the fraction is dropped, not rounded. y = 105 -
    // 90 cos 120° = 150.
    const struct {
        double phase;
        PhasorPoint tip;
    } cases[] = {
        {0, {105, 15}}, {120, {182, 150}}, {240, {27, 150}}, {90, {195, 105}}, {30, {150, 27}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        const PhasorPoint tip = PhasorTip(c.phase);
        EXPECT_EQ(tip.x, c.tip.x);
        EXPECT_EQ(tip.y, c.tip.y);
    }
}

TEST(Phasor, VoltageLabelsSitOutsideTheCurrentLabelsOfTheirPhase) {
    // Channels 0 to 2 are voltages, 3 to 5 currents. At 0 degrees the label stands straight above
    // the centre, at 105 - 86 = 19 or 105 - 69 = 36; at 90 degrees it stands to the right, at 105
    // + 86 = 191 or 105 + 69 = 174.
    const struct {
        int ch;
        double phase;
        PhasorPoint centre;
    } cases[] = {
        {0, 0, {105, 19}},  // radius 86
        {3, 0, {105, 36}},  // radius 69
        {2, 90, {191, 105}},
        {5, 90, {174, 105}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ch);
        const PhasorPoint centre = PhasorLabelCentre(c.ch, c.phase);
        EXPECT_EQ(centre.x, c.centre.x);
        EXPECT_EQ(centre.y, c.centre.y);
    }
}

// At every angle the phasor's line with its wide pen and every label square lie inside the disc,
// so that the rim and the canvas's edge cut neither.
TEST(Phasor, LinesAndLabelsStayInsideTheDisc) {
    const auto inside = [](double x, double y) {
        return std::hypot(x - PHASOR_CENTRE, y - PHASOR_CENTRE) <= PHASOR_RADIUS - 1.0;
    };
    for (int degrees = 0; degrees < 360; ++degrees) {
        SCOPED_TRACE(degrees);
        const PhasorPoint tip = PhasorTip(degrees);
        EXPECT_TRUE(
            inside(tip.x + PHASOR_TIP_WIDTH / 2.0, tip.y) && inside(tip.x - PHASOR_TIP_WIDTH / 2.0, tip.y) &&
            inside(tip.x, tip.y + PHASOR_TIP_WIDTH / 2.0) && inside(tip.x, tip.y - PHASOR_TIP_WIDTH / 2.0));
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            const PhasorPoint c = PhasorLabelCentre(ch, degrees);
            // The disc is convex, so a square whose four corners are inside lies inside as a
            // whole.
            const int left = c.x - PHASOR_LABEL_HALF, top = c.y - PHASOR_LABEL_HALF;
            for (const int x : {left, left + PHASOR_LABEL_BOX})
                for (const int y : {top, top + PHASOR_LABEL_BOX}) EXPECT_TRUE(inside(x, y)) << ch;
        }
    }
}

TEST(Wave, APositiveAngleLagsOnEveryModel) {
    // 230 V at 30 degrees is 325.27 sin(2 pi k / 1024 - pi / 6) whatever model holds the map.
    for (int m = 0; m < MAP_MODELS; ++m) {
        SCOPED_TRACE(m);
        // The settings go in through the map after the model is chosen, so a sign or range of the
        // angle that depended on the model would show in the wave. The peak is 230 × 1.4142 =
        // 325.27, and sample 0 is 325.27 sin(-30°) = -162.6.
        model = m;
        double v = 230;
        MAP_SetVariable(MAP_DEVICE, VAR_AC_AMPLITUDE, 1, &v);
        v = 30;
        MAP_SetVariable(MAP_DEVICE, VAR_AC_PHASE, 1, &v);
        Wave w(WAVE_POINTS);
        ChannelWave(TAB_AC, 1, w.data());
        for (int k = 0; k < WAVE_POINTS; ++k)
            ASSERT_NEAR(w[k], 325.27 * std::sin(2 * std::numbers::pi * k / 1024 - std::numbers::pi / 6), 0.01)
                << k;
    }
    model = MODEL_NONE;
}

TEST(Wave, HarmonicsAddToTheFundamental) {
    // 100 V with 10 % third harmonic: at a quarter period the third is at its trough.
    double percent[3] = {100, 0, 10};
    double phase[3] = {0, 0, 0};
    Wave w(WAVE_POINTS);
    // Entry h - 1 holds order h, in percent of the fundamental. Amplitudes are effective values,
    // so 100 V peaks at 141.42 V. Sample 256 is a quarter of 1024, where the third stands at sin
    // 270° = -1.
    HarmonicWave(100, 0, percent, phase, 3, w.data());
    EXPECT_NEAR(w[256], 141.42 - 14.142, 1e-4);
    EXPECT_NEAR(w[0], 0, 1e-4);
    // The third harmonic's own phase moves it alone; the fundamental's phase entry is not used.
    phase[0] = 90;
    // A harmonic's own angle leads, unlike the channel's: the third becomes sin(3x + 90°), which
    // is 1 at sample 0 and sin 360° = 0 at sample 256. If phase[0] counted, the fundamental would
    // no longer be zero at sample 0.
    phase[2] = 90;
    HarmonicWave(100, 0, percent, phase, 3, w.data());
    EXPECT_NEAR(w[0], 14.142, 1e-4);
    EXPECT_NEAR(w[256], 141.42, 1e-4);
}

TEST(Wave, FundamentalAloneMatchesTheOtherSheets) {
    double percent[50] = {100};
    double phase[50] = {};
    Wave harmonic(WAVE_POINTS), plain(WAVE_POINTS);
    HarmonicWave(5, WaveTurns(240), percent, phase, 50, harmonic.data());
    FundamentalWave(5, WaveTurns(240), plain.data());
    EXPECT_LT(Distance(harmonic, plain), 1e-5);
}

TEST(Wave, TransformAgreesWithThePlainLoop) {
    const plainwave::Content content;
    const struct {
        double amplitude, phase;
        int count;
    } cases[] = {
        {230, 30, 50},
        {120, -75, 63},
        {10, 300, 100},
        {0.5, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Wave fast(WAVE_POINTS), plain(WAVE_POINTS);
        const double turns = WaveTurns(c.phase);
        HarmonicWave(c.amplitude, turns, content.percent, content.phase, c.count, fast.data());
        plainwave::HarmonicWave(c.amplitude, turns, content.percent, content.phase, c.count, plain.data());
        // The limit follows the wave's peak because the amplitudes run from 0.5 to 230; a fixed
        // limit would be too loose at one end or too tight at the other.
        EXPECT_LE(Distance(fast, plain), 1e-4 * Peak(plain));
    }
}

// The map, the model, the harmonic count and the fitted units are globals, so each test starts
// from the same reset state, with the operator's and the instrument's copies equal.
class MapWave : public ::testing::Test {
protected:
    void SetUp() override {
        model = MODEL_NONE;
        harmonic_count = 100;
        for (int& u : enabledUnits) u = 1;
        MAP_ResetStructure(MAP_USER);
        MAP_Copy(MAP_USER, MAP_DEVICE);
    }
    void TearDown() override { SetUp(); }
    // The argument's type picks the overload: 2.0 reaches the map as a double, 1 as an int.
    // Amplitudes and angles need the decimal point; the on switches go without it.
    static void set(int selector, int id, int ch, double v) { MAP_SetVariable(selector, id, ch, &v); }
    static void set(int selector, int id, int ch, int v) { MAP_SetVariable(selector, id, ch, &v); }
};

TEST_F(MapWave, EachSheetDrawsItsOwnBlock) {
    for (int tab = TAB_AC; tab < MAP_TABS; ++tab) {
        SCOPED_TRACE(tab);
        const MapTabBlock& block = MAP_TAB_BLOCKS[tab];
        set(MAP_DEVICE, block.amplitude, 4, 2.0);
        set(MAP_DEVICE, block.phase, 4, 60.0);
        Wave w(WAVE_POINTS), expected(WAVE_POINTS);
        ChannelWave(tab, 4, w.data());
        FundamentalWave(2.0, WaveTurns(60), expected.data());
        if (tab != TAB_HARMONIC) {
            EXPECT_LT(Distance(w, expected), 1e-5);
        }
        EXPECT_NEAR(Peak(w), 2.0 * 1.4142, 0.01);
    }
}

TEST_F(MapWave, HarmonicSheetTakesItsContentFromTheOperatorsCopy) {
    harmonic_count = 50;
    set(MAP_DEVICE, VAR_HARM_AMPLITUDE, 1, 100.0);
    set(MAP_DEVICE, VAR_HARM_PHASE, 1, 120.0);
    set(MAP_USER, VAR_HARMONIC + 4, 1, 8.0);  // fifth harmonic
    set(MAP_USER, VAR_HARMONIC_PHASE + 4, 1, 45.0);
    set(MAP_DEVICE, VAR_HARMONIC + 4, 1, 20.0);  // not what the graph shows
    double percent[MAP_HARMONICS] = {}, phase[MAP_HARMONICS] = {};
    for (int h = 1; h <= 50; ++h) {
        MAP_GetVariable(MAP_USER, VAR_HARMONIC + h - 1, 1, &percent[h - 1]);
        MAP_GetVariable(MAP_USER, VAR_HARMONIC_PHASE + h - 1, 1, &phase[h - 1]);
    }
    // Confirms that the expected wave is built from the operator's 8 % and not the instrument's 20
    // %. The 100 V and 120 degrees used below are those set in the instrument's copy.
    ASSERT_EQ(percent[4], 8.0);
    Wave w(WAVE_POINTS), expected(WAVE_POINTS);
    ChannelWave(TAB_HARMONIC, 1, w.data());
    plainwave::HarmonicWave(100, WaveTurns(120), percent, phase, 50, expected.data());
    EXPECT_LE(Distance(w, expected), 1e-4 * Peak(expected));
}

TEST_F(MapWave, OnlyChannelsOnWithTheirUnitFittedAreDrawn) {
    for (int tab = TAB_AC; tab < MAP_TABS; ++tab)
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) set(MAP_DEVICE, MAP_TAB_BLOCKS[tab].on, ch, ch % 2);
    // Channels 1, 3 and 5 are on. Taking out units 1 and 4 removes channel 1, while channel 4 was
    // off already, which leaves 3 and 5.
    enabledUnits[1] = enabledUnits[4] = 0;
    for (int tab = TAB_AC; tab < MAP_TABS; ++tab) {
        SCOPED_TRACE(tab);
        std::vector<int> drawn;
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) drawn.push_back(ChannelDrawn(tab, ch));
        EXPECT_EQ(drawn, (std::vector<int>{0, 0, 0, 1, 0, 1}));
    }
    set(MAP_DEVICE, VAR_DC_ON, 3, 1);
    // Channel 3 is on and its unit fitted, so it is the DC sheet itself that rules it out. The two
    // checks after this go one past the last tab and the last channel, which must give 0.
    EXPECT_EQ(ChannelDrawn(TAB_DC, 3), 0);
    EXPECT_EQ(ChannelDrawn(MAP_TABS, 3), 0);
    EXPECT_EQ(ChannelDrawn(TAB_AC, MAP_CHANNELS), 0);
}

}  // namespace
