// The numbers behind the harmonic and modulation editors, without a screen.
#include "editors/editor_numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "i18n/text_ids.h"

namespace {

MapStructure Spectrum(std::initializer_list<std::pair<int, double>> harmonics, int channel = 0) {
    MapStructure map{};
    for (auto [n, a] : harmonics) map.harmonic[n - 1][channel] = a;
    return map;
}

TEST(Fundamental, SquaresOfAllHarmonicsAddUpToOneHundredPercent) {
    struct Case {
        const char* name;
        MapStructure map;
        int count;
        double fundamental, sum;
    } cases[] = {
        {"nothing but the fundamental", Spectrum({{1, 37.0}}), 100, 100.0, 0.0},
        {"H3 60 %", Spectrum({{3, 60.0}}), 100, 80.0, 60.0},
        {"H3 90 %", Spectrum({{3, 90.0}}), 100, std::sqrt(1900.0), 90.0},
        {"exactly 10000", Spectrum({{2, 60.0}, {5, 80.0}}), 100, 0.0, 140.0},
        {"beyond 10000", Spectrum({{2, 80.0}, {5, 80.0}}), 100, 0.0, 160.0},
        // Harmonics the model does not have do not count.
        {"H60 on a 50-harmonic model", Spectrum({{3, 60.0}, {60, 80.0}}), 50, 80.0, 60.0},
    };
    for (const Case& c : cases) {
        double sum = -1;
        EXPECT_DOUBLE_EQ(HarmonicFundamental(c.map, 0, c.count, &sum), c.fundamental) << c.name;
        EXPECT_DOUBLE_EQ(sum, c.sum) << c.name;
    }
    // Another channel's harmonics are not this channel's.
    EXPECT_DOUBLE_EQ(HarmonicFundamental(Spectrum({{3, 60.0}}, 4), 0, 100, nullptr), 100.0);
}

TEST(Fundamental, MinimumByModel) {
    EXPECT_EQ(FundamentalMinimum(MODEL_F6100), 0.1);
    for (int m : {MODEL_NONE, MODEL_Q417, MODEL_F6003}) EXPECT_EQ(FundamentalMinimum(m), 50.0) << m;
}

// A spectrum with every harmonic present and phases all round the circle.
void RichSpectrum(float* harmonica, double* phase, int count) {
    harmonica[0] = 0.0f;
    phase[0] = 0.0;
    for (int n = 1; n <= count; ++n) {
        harmonica[n] = n == 1 ? 70.0f : static_cast<float>(30.0 / n + 0.5 * (n % 7));
        phase[n] = n == 1 ? 0.0 : std::fmod(n * 37.5, 360.0) - (n % 2 ? 180.0 : 0.0);
    }
}

TEST(Preview, TheTableFollowsThePlainLoop) {
    for (int count : {1, 50, 63, 100}) {
        float harmonica[SPECTRUM_POINTS] = {};
        double phase[SPECTRUM_POINTS] = {};
        RichSpectrum(harmonica, phase, count);
        std::vector<float> plain(PREVIEW_POINTS), fast(PREVIEW_POINTS);
        HarmonicPreviewPlain(harmonica, phase, count, plain.data());
        HarmonicPreview(harmonica, phase, count, fast.data());
        float largest = 0;
        for (float s : plain) largest = std::max(largest, std::fabs(s));
        ASSERT_GT(largest, 50.0f);
        for (int i = 0; i < PREVIEW_POINTS; ++i)
            ASSERT_NEAR(fast[i], plain[i], 1e-4 * largest) << "count " << count << " point " << i;
    }
}

TEST(Preview, OnePeriodOfTheFundamentalWithItsPhase) {
    float harmonica[SPECTRUM_POINTS] = {0.0f, 100.0f};
    double phase[SPECTRUM_POINTS] = {0.0, 90.0};
    float sample[PREVIEW_POINTS];
    HarmonicPreview(harmonica, phase, 100, sample);
    EXPECT_NEAR(sample[0], 100.0f, 1e-4);  // sin(90°)
    EXPECT_NEAR(sample[256], 0.0f, 1e-4);  // a quarter period on
    EXPECT_NEAR(sample[512], -100.0f, 1e-4);
}

TEST(HarmonicRow, ColumnsByEscapeCodes) {
    EXPECT_EQ(FormatHarmonicRow(1, 80.0, 12.0), "1.\033p60r80.000");
    EXPECT_EQ(FormatHarmonicRow(3, 2.5, -90.0), "3.\033p60r2.500\033p110r-90.000");
    EXPECT_EQ(FormatHarmonicRow(100, 0.0, 360.0), "100.\033p60r0.000\033p110r360.000");
}

TEST(Envelope, ShapesDepthAndDuty) {
    float e[ENVELOPE_POINTS];
    auto count = [&](float level) { return std::count(e, e + ENVELOPE_POINTS, level); };

    ModulationEnvelope(MOD_SHAPE_RECTANGLE, 10.0, 33.39, MODEL_Q417, e);
    EXPECT_EQ(count(110.0f), 333);
    EXPECT_EQ(count(90.0f), 667);
    EXPECT_EQ(e[332], 110.0f);
    EXPECT_EQ(e[333], 90.0f);
    ModulationEnvelope(MOD_SHAPE_RECTANGLE, 10.0, 0.0, MODEL_Q417, e);
    EXPECT_EQ(count(90.0f), ENVELOPE_POINTS);
    ModulationEnvelope(MOD_SHAPE_RECTANGLE, 10.0, 100.0, MODEL_Q417, e);
    EXPECT_EQ(count(110.0f), ENVELOPE_POINTS);

    // Shape 0 is "off" but for the 6100/6105, whose shape 0 is a 50 % square.
    for (int m : {MODEL_NONE, MODEL_Q417, MODEL_F6003}) {
        ModulationEnvelope(MOD_SHAPE_OFF, 10.0, 20.0, m, e);
        EXPECT_EQ(count(100.0f), ENVELOPE_POINTS) << m;
    }
    ModulationEnvelope(MOD_SHAPE_OFF, 10.0, 20.0, MODEL_F6100, e);
    EXPECT_EQ(count(110.0f), 500);
    EXPECT_EQ(e[499], 110.0f);
    EXPECT_EQ(e[500], 90.0f);

    ModulationEnvelope(MOD_SHAPE_SINE, 20.0, 50.0, MODEL_Q417, e);
    EXPECT_NEAR(e[0], 100.0f, 1e-4);
    EXPECT_NEAR(e[250], 120.0f, 1e-4);
    EXPECT_NEAR(e[750], 80.0f, 1e-4);

    // With no depth every shape is flat.
    for (int shape : {0, 1, 2, 7}) {
        ModulationEnvelope(shape, 0.0, 50.0, MODEL_F6100, e);
        EXPECT_EQ(count(100.0f), ENVELOPE_POINTS) << shape;
    }
}

TEST(Envelope, FieldsPerShapeAndModel) {
    EXPECT_EQ(ModulationFields(MOD_SHAPE_OFF, MODEL_Q417), 0);
    EXPECT_EQ(ModulationFields(MOD_SHAPE_OFF, MODEL_F6100), 1);
    EXPECT_EQ(ModulationFields(MOD_SHAPE_SINE, MODEL_Q417), 1);
    EXPECT_EQ(ModulationFields(MOD_SHAPE_RECTANGLE, MODEL_F6003), 3);
}

TEST(Envelope, TimeAxisUnitByPeriod) {
    struct Case {
        double frequency;
        int text;
        double lastLabel;  // the label of the last of the 1000 points: one period
    } cases[] = {
        {8.8, TEXT_AXIS_TIME_MILLI, 113.636},
        {200.0, TEXT_AXIS_TIME_MICRO, 5000.0},
        {0.5, TEXT_AXIS_TIME, 2.0},
        {100.0, TEXT_AXIS_TIME_MILLI, 10.0},  // exactly 10 ms is no longer microseconds
        {1.0, TEXT_AXIS_TIME, 1.0},
    };
    for (const Case& c : cases) {
        const TimeAxis axis = ModulationTimeAxis(c.frequency);
        EXPECT_EQ(axis.nameText, c.text) << c.frequency;
        EXPECT_NEAR(axis.gain * ENVELOPE_POINTS, c.lastLabel, 1e-3) << c.frequency;
    }
    // No frequency draws a second rather than dividing by zero.
    EXPECT_EQ(ModulationTimeAxis(0.0).nameText, TEXT_AXIS_TIME);
    EXPECT_TRUE(std::isfinite(ModulationTimeAxis(0.0).gain));
}

}  // namespace
