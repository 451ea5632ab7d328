// The phasor diagram and the waveform graph as a tab sheet shows them, read back from the canvas
// and the graph.
#include "view/drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config.h"
#include "map/map.h"
#include "map/tabs.h"
#include "platform/ui/uitest.h"
#include "resources/orvanta_uir.h"
#include "view/drawing_numbers.h"
#include "view/format.h"
#include "view/panels.h"

namespace {

// Handle of the panel that SetUp loads for the current test. ops() and plots() are static and read
// it, so they are meaningful only while that panel exists.
int sheet = -1;

// Fixture that points the handles of five tab sheets at one loaded panel. Whichever of those tabs
// DrawVectors or DrawWaves is given, the result lands on the same canvas and graph, where ops()
// and plots() read it back.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        UiTest_Reset();
        config = ConfigDefaults();
        config.language = LANGUAGE_ENGLISH;
        model = MODEL_NONE;
        harmonic_count = 100;
        // The flags are global and one test clears two of them, so they are set again before each
        // test.
        for (int& u : enabledUnits) u = 1;
        // The user copy is prepared first and then copied over the device copy, so both start with
        // the channels of these tabs off. A test then sees only what it switches on itself through
        // channel().
        MAP_ResetStructure(MAP_USER);
        for (int tab = TAB_AC; tab < MAP_TABS; ++tab)
            for (int ch = 0; ch < MAP_CHANNELS; ++ch) setUser(MAP_TAB_BLOCKS[tab].on, ch, 0);
        MAP_Copy(MAP_USER, MAP_DEVICE);
        sheet = LoadPanel(0, "Orvanta.uir", PWR);
        // A fatal failure here makes GoogleTest skip the test body, so no drawing is attempted on
        // an invalid handle. TearDown still runs.
        ASSERT_GT(sheet, 0);
        // Every sheet with drawings is this one panel; until it is loaded nothing is drawn.
        setSheets(sheet);
    }
    static void setSheets(int panel) {
        for (int* handle : {&poweracHandle, &harmonicHandle, &interHandle, &dipHandle, &flickHandle})
            *handle = panel;
    }
    // The handles go back to -1, the state of sheets that are not loaded, before the reset, so
    // they do not outlive the panel they refer to.
    void TearDown() override {
        setSheets(-1);
        UiTest_Reset();
    }
    // The argument's type picks the overload and with it the type behind the pointer: 1 is written
    // as an int, 1.0 as a double. Pass a literal of the type the variable has.
    static void setUser(int id, int ch, double v) { MAP_SetVariable(MAP_USER, id, ch, &v); }
    static void setUser(int id, int ch, int v) { MAP_SetVariable(MAP_USER, id, ch, &v); }
    // Switches channel `ch` of `tab` on at `phase` degrees, in both copies.
    static void channel(int tab, int ch, double amplitude, double phase) {
        // The on flag is an int and the other two are doubles. The copy at the end covers the
        // whole structure, so it also carries over earlier setUser() changes that a test made in
        // the user copy.
        setUser(MAP_TAB_BLOCKS[tab].on, ch, 1);
        setUser(MAP_TAB_BLOCKS[tab].amplitude, ch, amplitude);
        setUser(MAP_TAB_BLOCKS[tab].phase, ch, phase);
        MAP_Copy(MAP_USER, MAP_DEVICE);
    }
    static std::vector<UiTestCanvasOp> ops() { return UiTest_CanvasOps(sheet, PWR_CANVAS); }
    static std::vector<UiTestPlot> plots() { return UiTest_Plots(sheet, PWR_GRAPH_ALL); }
};

TEST_F(Drawing, AllChannelsOffLeaveTheBlackDiscAndAnEmptyGraph) {
    for (int tab = TAB_AC; tab < MAP_TABS; ++tab) {
        SCOPED_TRACE(tab);
        DrawVectors(tab);
        DrawVectors(tab);  // a redraw starts from a clear canvas
        const auto drawn = ops();
        // Fatal on purpose, because the lines below index drawn[0].
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].kind, UiTestCanvasOp::Oval);
        // For an oval x2 and y2 are width and height, not the opposite corner: 5 + 200 / 2 = 105
        // is the centre and 100 the radius, which fits the phasors' start and tips in the next
        // test.
        EXPECT_EQ(std::vector<int>({drawn[0].x1, drawn[0].y1, drawn[0].x2, drawn[0].y2}),
                  (std::vector<int>{5, 5, 200, 200}));
        EXPECT_EQ(drawn[0].penColor, VAL_WHITE);
        EXPECT_EQ(drawn[0].fillColor, VAL_BLACK);
        DrawWaves(tab);
        EXPECT_TRUE(plots().empty());
    }
}

TEST_F(Drawing, PhasorsInTheChannelColoursWithTheirLabelsOnTop) {
    channel(TAB_AC, 0, 230, 0);
    channel(TAB_AC, 1, 230, 120);
    channel(TAB_AC, 2, 230, 240);
    channel(TAB_AC, 3, 5, 0);
    DrawVectors(TAB_AC);
    const auto drawn = ops();
    ASSERT_EQ(drawn.size(), 1u + 4 + 4 * 2);
    const struct { int ch, x, y; } tips[] = {{0, 105, 15}, {1, 182, 150}, {2, 27, 150}, {3, 105, 15}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const UiTestCanvasOp& line = drawn[1 + i];
        EXPECT_EQ(line.kind, UiTestCanvasOp::Line);
        EXPECT_EQ(std::vector<int>({line.x1, line.y1, line.x2, line.y2}),
                  (std::vector<int>{105, 105, tips[i].x, tips[i].y}));
        EXPECT_EQ(line.penColor, config.channelColor[tips[i].ch]);
        EXPECT_EQ(line.penWidth, 2);
    }
    // U1 on the voltage ring, I1 inside it: boxes centred at (105, 19) and (105, 36).
    const struct {
        const char* label;
        int ch, centreX, centreY;
    } labels[] = {{"U1", 0, 105, 19}, {"U2", 1, 179, 148}, {"U3", 2, 30, 148}, {"I1", 3, 105, 36}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(labels[i].label);
        const UiTestCanvasOp& box = drawn[5 + 2 * i];
        const UiTestCanvasOp& text = drawn[6 + 2 * i];
        EXPECT_EQ(box.kind, UiTestCanvasOp::Rect);
        EXPECT_EQ(std::vector<int>({box.x1, box.y1, box.x2, box.y2}),
                  (std::vector<int>{labels[i].centreX - 7, labels[i].centreY - 7, 15, 15}));
        EXPECT_EQ(box.fillColor, config.channelColor[labels[i].ch]);
        EXPECT_EQ(box.penColor, VAL_WHITE);
        EXPECT_EQ(text.kind, UiTestCanvasOp::Text);
        EXPECT_EQ(text.text, labels[i].label);
        EXPECT_EQ(text.penColor, VAL_WHITE);
        EXPECT_EQ(text.alignment, VAL_CENTER);
    }
}

TEST_F(Drawing, WavesOfVoltagesLeftAndCurrentsRightInTheChannelColours) {
    // A colour of its own for channel 4 shows that the plot takes its colour from config when it
    // is drawn.
    config.channelColor[4] = ConfigRgb(1, 2, 3);
    for (int tab = TAB_AC; tab < MAP_TABS; ++tab) {
        SCOPED_TRACE(tab);
        channel(tab, 0, 230, 30);
        channel(tab, 4, 5, 0);
        DrawWaves(tab);
        const auto drawn = plots();
        // Two plots on each pass also means that DrawWaves clears the graph first; otherwise the
        // plots of the previous tab would add up.
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(drawn[0].yAxis, VAL_LEFT_YAXIS);
        EXPECT_EQ(drawn[0].color, config.channelColor[0]);
        EXPECT_EQ(drawn[1].yAxis, VAL_RIGHT_YAXIS);
        EXPECT_EQ(drawn[1].color, ConfigRgb(1, 2, 3));
        for (const auto& p : drawn) {
            EXPECT_EQ(p.style, VAL_THIN_LINE);
            EXPECT_EQ(p.pointStyle, VAL_NO_POINT);
            EXPECT_EQ(p.lineStyle, VAL_SOLID);
            ASSERT_EQ(p.y.size(), static_cast<std::size_t>(WAVE_POINTS));
            EXPECT_TRUE(UiTest_GraphShows(sheet, PWR_GRAPH_ALL, p.handle));
        }
        // 230 V at 30 degrees, offline: 325.27 sin(2 pi k / 1024 - pi / 6); at k = 0 that is -162.6.
        EXPECT_NEAR(drawn[0].y[0], -162.63, 0.01);
        // Amplitudes are effective values, so the peak is 5 x sqrt(2) = 7.071. Sample 256 of 1024
        // is a quarter turn, where a sine of phase 0 has its peak.
        EXPECT_NEAR(drawn[1].y[256], 7.071, 0.001);
        // The axis is named in degrees: the last sample sits just short of 360.
        double gain = 0;
        GetCtrlAttribute(sheet, PWR_GRAPH_ALL, ATTR_XAXIS_GAIN, &gain);
        // The gain is the step per sample, 360 / 1024 degrees, so sample 1023 lies at about
        // 359.65. The sample at 360 would repeat the first one and is not part of the wave.
        EXPECT_DOUBLE_EQ(gain * (WAVE_POINTS - 1), 360.0 * (WAVE_POINTS - 1) / WAVE_POINTS);
    }
}

// I1 30 degrees behind U1 reads as a lagging power factor; the phasor and the wave must say the same
// on every model: the phasor turned clockwise from U1's, the wave's rising zero 30 degrees later.
TEST_F(Drawing, FieldPhasorAndWaveAgreeOnEveryModel) {
    // This writes the user copy only. The DoFormat call below asks for the device copy, which gets
    // the unit through the MAP_Copy inside channel().
    setUser(VAR_PHASE_UNIT, 0, UNIT_COS);
    for (int m = 0; m < MAP_MODELS; ++m) {
        SCOPED_TRACE(m);
        model = m;
        channel(TAB_AC, 0, 230, 0);
        channel(TAB_AC, 3, 5, 30);
        // The current's phase minus the voltage's, 30 - 0. Its cosine is 0.8660, and a difference
        // between 0 and 180 degrees reads as LA.
        double difference = 30;
        std::string field;
        DoFormat(FORMAT_CURRENT_PHASE, &difference, field, nullptr, nullptr, MAP_DEVICE, 3);
        EXPECT_EQ(field, "0.8660LA");

        DrawVectors(TAB_AC);
        const auto drawn = ops();
        // Entry 0 is the disc, 1 the line of U1 and 2 that of I1. A clockwise turn of 30 degrees
        // puts the tip near x = 105 + 100 sin 30 = 155, a turn the other way near 55, so comparing
        // with 105 is enough to tell the direction.
        ASSERT_GE(drawn.size(), 3u);
        EXPECT_EQ(drawn[1].x2, 105);  // U1 straight up
        EXPECT_GT(drawn[2].x2, 105);  // I1 to its right: clockwise, a lag

        DrawWaves(TAB_AC);
        const auto waves = plots();
        ASSERT_EQ(waves.size(), 2u);
        // 1024 x 30 / 360 is 85.33, so the rising zero falls between two samples. Testing two
        // samples to either side, 83 and 87, avoids relying on a value close to zero.
        const int lag = WAVE_POINTS * 30 / 360;  // 85 samples
        EXPECT_NEAR(waves[0].y[0], 0, 0.01);
        EXPECT_LT(waves[1].y[lag - 2], 0);
        EXPECT_GT(waves[1].y[lag + 2], 0);
    }
    model = MODEL_NONE;
}

TEST_F(Drawing, OptionsChooseTheGridColourAndTheLine) {
    config.gridColor = ConfigRgb(10, 20, 30);
    config.plotStyle = VAL_FAT_LINE;
    channel(TAB_DIP_SWELL, 2, 100, 0);
    DrawWaves(TAB_DIP_SWELL);
    int grid = 0;
    GetCtrlAttribute(sheet, PWR_GRAPH_ALL, ATTR_GRID_COLOR, &grid);
    EXPECT_EQ(grid, ConfigRgb(10, 20, 30));
    ASSERT_EQ(plots().size(), 1u);
    EXPECT_EQ(plots()[0].style, VAL_FAT_LINE);
    // DrawWaves replaces a style it does not know with the thin line instead of handing it to the
    // graph.
    config.plotStyle = 77;  // not a style the options offer
    DrawWaves(TAB_DIP_SWELL);
    EXPECT_EQ(plots()[0].style, VAL_THIN_LINE);
}

// With every channel off the graph still reads as one period: 0..360 degrees, and each y axis a
// plain span around 0 instead of what the last curves left; a drawn axis follows its curves.
TEST_F(Drawing, AnEmptyGraphHasASensibleAxis) {
    channel(TAB_AC, 0, 230, 0);
    DrawWaves(TAB_AC);
    int mode = -1;
    double lo = 0, hi = 0;
    GetAxisScalingMode(sheet, PWR_GRAPH_ALL, VAL_XAXIS, &mode, &lo, &hi);
    EXPECT_EQ(mode, VAL_MANUAL);
    EXPECT_DOUBLE_EQ(hi - lo, WAVE_POINTS);  // one period of samples: 360 degrees on the axis
    GetAxisScalingMode(sheet, PWR_GRAPH_ALL, VAL_LEFT_YAXIS, &mode, &lo, &hi);
    EXPECT_EQ(mode, VAL_AUTOSCALE);  // U1 is drawn
    GetAxisScalingMode(sheet, PWR_GRAPH_ALL, VAL_RIGHT_YAXIS, &mode, &lo, &hi);
    EXPECT_EQ(mode, VAL_MANUAL);
    EXPECT_DOUBLE_EQ(lo, -1.0);
    EXPECT_DOUBLE_EQ(hi, 1.0);
    setUser(VAR_AC_ON, 0, 0);
    MAP_Copy(MAP_USER, MAP_DEVICE);
    DrawWaves(TAB_AC);
    GetAxisScalingMode(sheet, PWR_GRAPH_ALL, VAL_LEFT_YAXIS, &mode, &lo, &hi);
    EXPECT_EQ(mode, VAL_MANUAL);
    EXPECT_DOUBLE_EQ(hi, 1.0);
}

TEST_F(Drawing, AnAbsentUnitGetsNeitherPhasorNorWave) {
    channel(TAB_INTERHARMONIC, 1, 100, 90);
    channel(TAB_INTERHARMONIC, 4, 1, 90);
    // The channels stay switched on in the map; only the unit flags, indexed by channel, are
    // cleared. The flag therefore wins over the map, and the one canvas operation left is the
    // disc.
    enabledUnits[1] = enabledUnits[4] = 0;
    DrawVectors(TAB_INTERHARMONIC);
    DrawWaves(TAB_INTERHARMONIC);
    EXPECT_EQ(ops().size(), 1u);
    EXPECT_TRUE(plots().empty());
}

TEST_F(Drawing, TheDcSheetAndOtherTabsDrawNothing) {
    channel(TAB_AC, 0, 230, 0);
    DrawWaves(TAB_AC);
    // This plot serves as a marker. A call for a tab without drawings must return before it clears
    // the graph, or the count would drop to 0.
    ASSERT_EQ(plots().size(), 1u);
    // MAP_TABS and -1 lie just outside the tab range at either end. The cast gives the list one
    // element type, int.
    for (int tab : {static_cast<int>(TAB_DC), MAP_TABS, -1}) {
        DrawVectors(tab);
        DrawWaves(tab);
    }
    EXPECT_EQ(plots().size(), 1u);
    // Only the sheet handles are withdrawn. The panel itself stays loaded, so plots() can still
    // show that the graph was left as it was.
    setSheets(-1);
    DrawWaves(TAB_AC);  // no sheets loaded: nothing to draw on
    EXPECT_EQ(plots().size(), 1u);
}

TEST(Channels, ColoursAndNamesOfTheSixChannels) {
    config = ConfigDefaults();
    config.language = LANGUAGE_ENGLISH;
    const char* names[] = {"U1", "U2", "U3", "I1", "I2", "I3"};
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        EXPECT_EQ(GetChannelColor(ch), config.channelColor[ch]);
        char label[8] = "";
        GetChannelLabel(ch, label);
        EXPECT_STREQ(label, names[ch]);
    }
    // The size of the buffer travels with the array type. Two characters hold one letter and the
    // terminating null, so "I1" is cut to "I" and does not run past the end.
    char small[2] = "";
    GetChannelLabel(3, small);
    EXPECT_STREQ(small, "I");
    // Just outside the channels 0 to 5: the colour is 0 and the caller's buffer is not written.
    for (int ch : {-1, 6}) {
        EXPECT_EQ(GetChannelColor(ch), 0);
        char label[8] = "keep";
        GetChannelLabel(ch, label);
        EXPECT_STREQ(label, "keep");
    }
}

}  // namespace
