// The modulation editor: shape, depth and duty for a group, and the envelope.
#include "editors/modulation.h"

#include "editors/editor_numbers.h"
#include "editors_fixture.h"
#include "platform/ui/easytab.h"

namespace {

using edtest::Editors;

// Each test starts with every channel leading itself and builds the group it needs, either by
// storing leads in VAR_MOD_GROUP or through the group button and a channel toggle.
class Modulation : public Editors {
protected:
    void SetUp() override {
        Editors::SetUp();
        UiTest_ClickTab(mainHandle, tabCtrl, TAB_HARMONIC);
        // Every channel alone, rather than the defaults' one group of all six.
        for (int c = 0; c < MAP_CHANNELS; ++c) setUser(VAR_MOD_GROUP, c, c);
        // One cycle hands these single-channel groups to the mirror as well, so that a later copy
        // of the mirror over `user` cannot bring the default group back.
        MAP_UpdateDevice();
        p = EditorPanel(EDITOR_MODULATION);
    }
    void open(int channel = 0) { EditModulation(channel); }
    // Picks the shape in the ring as an operator would, so the editor carries it to the whole
    // group; setUser writes one channel only.
    void shape(int index) { UiTest_SelectIndex(p, EDITMOD_RING_SHAPE, index); }
    std::string xName() {
        std::string name;
        GetCtrlAttribute(p, EDITMOD_GRAPH, ATTR_XNAME, name);
        return name;
    }
    int p = -1;
};

// Groups as stored: a write reaches the members of the edited lead's group and no other channel,
// each member limited on its own.
TEST_F(Modulation, AWriteReachesEveryMemberOfTheStoredGroup) {
    // Indexed by channel, holding its lead: channels 0, 1 and 3 form one group, 2 stands alone,
    // and 4 leads 5.
    const int leads[MAP_CHANNELS] = {0, 0, 2, 0, 4, 4};
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        setUser(VAR_MOD_GROUP, ch, leads[ch]);
        setUser(VAR_MOD_SHAPE, ch, MOD_SHAPE_SINE);  // a shape with a depth
    }
    MAP_UpdateDevice();
    open(0);
    UiTest_TypeAndCommit(p, EDITMOD_STR_DEPTH, "12");
    const double expected[MAP_CHANNELS] = {12, 12, 0, 12, 0, 0};
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) EXPECT_EQ(userDouble(VAR_MOD_DEPTH, ch), expected[ch]) << ch;
    EXPECT_EQ(UiTest_Text(p, EDITMOD_STR_DEPTH), "12.000");

    // With no click on the group button first, a toggle changes which group is edited instead of
    // joining a channel. Channel 5 is only a member, so the edits below must also reach its lead,
    // 4.
    UiTest_Click(p, EditorRulesOf(EDITOR_MODULATION).frame->toggles[5]);  // edits the group of I2
    UiTest_TypeAndCommit(p, EDITMOD_STR_DEPTH, "50");
    // The typed 50 is cut to 30 for both members, and the field shows the limited value. The first
    // group keeps its 12.
    EXPECT_EQ(userDouble(VAR_MOD_DEPTH, 4), 30.0);
    EXPECT_EQ(userDouble(VAR_MOD_DEPTH, 5), 30.0);
    EXPECT_EQ(userDouble(VAR_MOD_DEPTH, 0), 12.0);
    EXPECT_EQ(UiTest_Text(p, EDITMOD_STR_DEPTH), "30.000");
    shape(MOD_SHAPE_RECTANGLE);
    EXPECT_EQ(userInt(VAR_MOD_SHAPE, 4), MOD_SHAPE_RECTANGLE);
    EXPECT_EQ(userInt(VAR_MOD_SHAPE, 5), MOD_SHAPE_RECTANGLE);
    EXPECT_EQ(userInt(VAR_MOD_SHAPE, 0), MOD_SHAPE_SINE);
}

TEST_F(Modulation, ShapeDepthAndDutyReachTheGroupAndTheEnvelope) {
    // Set before the editor opens, because the time axis checked at the end depends on it.
    setUser(VAR_MOD_FREQUENCY, 0, 8.8);
    open();
    UiTest_Click(p, EDITMOD_TGL_GROUP);
    UiTest_Click(p, EDITMOD_TGL_I1);
    shape(MOD_SHAPE_RECTANGLE);
    UiTest_TypeAndCommit(p, EDITMOD_STR_DEPTH, "10");
    // A decimal comma is accepted: 33.39 is stored, and only the display drops the decimals.
    UiTest_TypeAndCommit(p, EDITMOD_STR_DUTY, "33,39");
    for (int ch : {0, 3}) {
        EXPECT_EQ(userInt(VAR_MOD_SHAPE, ch), MOD_SHAPE_RECTANGLE) << ch;
        EXPECT_DOUBLE_EQ(userDouble(VAR_MOD_DEPTH, ch), 10.0) << ch;
        EXPECT_DOUBLE_EQ(userDouble(VAR_MOD_DUTY, ch), 33.39) << ch;
    }
    EXPECT_EQ(userInt(VAR_MOD_SHAPE, 1), MOD_SHAPE_OFF);
    EXPECT_TRUE(UiTest_Visible(p, EDITMOD_STR_DUTY));
    EXPECT_EQ(UiTest_Text(p, EDITMOD_STR_DEPTH), "10.000");
    EXPECT_EQ(UiTest_Text(p, EDITMOD_STR_DUTY), "33");  // duty is shown without decimals

    const auto plots = UiTest_Plots(p, EDITMOD_GRAPH);
    ASSERT_EQ(plots.size(), 2u);
    ASSERT_EQ(plots[0].y.size(), static_cast<size_t>(ENVELOPE_POINTS));
    // A depth of 10 swings the envelope between 110 and 90 around 100, and the rectangle falls
    // between points 332 and 333. The second plot is the mirror image below zero.
    EXPECT_EQ(plots[0].y[332], 110.0);
    EXPECT_EQ(plots[0].y[333], 90.0);
    EXPECT_EQ(plots[1].y[0], -110.0);
    EXPECT_EQ(plots[0].style, VAL_VERTICAL_BAR);
    EXPECT_EQ(xName(), "Time [ms]");
    double gain = 0;
    GetCtrlAttribute(p, EDITMOD_GRAPH, ATTR_XAXIS_GAIN, &gain);
    // The gain is milliseconds per point, so all points together span one modulation period: 1000
    // / 8.8 = 113.636 ms.
    EXPECT_NEAR(gain * ENVELOPE_POINTS, 113.636, 1e-3);
}

TEST_F(Modulation, FieldsFollowTheShapeAndTheModel) {
    struct Case {
        int model, shape;
        // Duty appears only with the rectangle. Depth is hidden when the shape is off, except on
        // the 6100, which still shows it.
        bool depth, duty;
    } cases[] = {
        {MODEL_Q417, MOD_SHAPE_OFF, false, false},      {MODEL_F6100, MOD_SHAPE_OFF, true, false},
        {MODEL_Q417, MOD_SHAPE_SINE, true, false},      {MODEL_F6003, MOD_SHAPE_RECTANGLE, true, true},
        {MODEL_F6100, MOD_SHAPE_RECTANGLE, true, true},
    };
    for (const Case& c : cases) {
        // Model and shape must be in place before open(), since the visibility is checked straight
        // after it.
        model = c.model;
        setUser(VAR_MOD_SHAPE, 0, c.shape);
        open();
        EXPECT_EQ(UiTest_Visible(p, EDITMOD_STR_DEPTH), c.depth) << c.model << "/" << c.shape;
        EXPECT_EQ(UiTest_Visible(p, EDITMOD_LBL_UNIT_DEPTH), c.depth) << c.model << "/" << c.shape;
        EXPECT_EQ(UiTest_Visible(p, EDITMOD_STR_DUTY), c.duty) << c.model << "/" << c.shape;
    }
}

TEST_F(Modulation, ResetFlattensTheEnvelopeOfTheGroup) {
    open(1);
    UiTest_Click(p, EDITMOD_TGL_GROUP);
    UiTest_Click(p, EDITMOD_TGL_U3);
    shape(MOD_SHAPE_SINE);
    // Gives the envelope a real swing first, so that the flat line after Reset proves something.
    UiTest_TypeAndCommit(p, EDITMOD_STR_DEPTH, "20");
    UiTest_Click(p, EDITMOD_CMD_RESET);
    for (int ch : {1, 2}) {
        EXPECT_EQ(userInt(VAR_MOD_SHAPE, ch), MOD_SHAPE_OFF);
        EXPECT_EQ(userDouble(VAR_MOD_DEPTH, ch), 0.0);
        // Duty returns to 50, not to zero like the depth.
        EXPECT_EQ(userDouble(VAR_MOD_DUTY, ch), 50.0);
    }
    int ring = -1;
    GetCtrlVal(p, EDITMOD_RING_SHAPE, &ring);
    EXPECT_EQ(ring, MOD_SHAPE_OFF);
    const auto plots = UiTest_Plots(p, EDITMOD_GRAPH);
    // Stops here if nothing was plotted, since plots[0] would then read past the end of the
    // vector.
    ASSERT_FALSE(plots.empty());
    for (double y : plots[0].y) ASSERT_EQ(y, 100.0);
}

}  // namespace
