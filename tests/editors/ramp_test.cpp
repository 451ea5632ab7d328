// The dip/swell editor: its fields through the group, the envelope with its units, the 6100/6105's
// synchronised start, the level's limits and Reset (OK and Cancel: ok_cancel_test.cpp).
#include "editors/ramp.h"

#include "editors_fixture.h"
#include "platform/ui/easytab.h"

namespace {

using edtest::Editors;

class Ramp : public Editors {
protected:
    void SetUp() override {
        Editors::SetUp();
        toSheet();
        p = EditorPanel(EDITOR_RAMP);
    }
    static void toSheet() { toSheetOf(EDITOR_RAMP); }
    void type(int control, const std::string& text) const { typeInto(p, control, text); }
    void times(const char* t1, const char* t2, const char* t3, const char* t4, const char* t5) {
        type(EDITRAMP_STR_TIME1, t1);
        type(EDITRAMP_STR_TIME2, t2);
        type(EDITRAMP_STR_TIME3, t3);
        type(EDITRAMP_STR_TIME4, t4);
        type(EDITRAMP_STR_TIME5, t5);
    }
    void join(int channel) {
        UiTest_Click(p, EDITRAMP_TGL_GROUP);
        UiTest_Click(p, GetRampChannelToggle(channel));
    }
    std::string axisName(int attribute) {
        std::string name;
        GetCtrlAttribute(p, EDITRAMP_GRAPH, attribute, name);
        return name;
    }
    // A 6100/6105 shows its start angle and repetition count instead of the repetition ring.
    void to6100() {
        model = MODEL_F6100;
        for (int control : {EDITRAMP_STR_ANGLE, EDITRAMP_LBL_UNIT_ANGLE, EDITRAMP_STR_REPETITIONS})
            SetCtrlAttribute(p, control, ATTR_VISIBLE, 1);
        SetCtrlAttribute(p, EDITRAMP_RING_REPEAT, ATTR_VISIBLE, 0);
    }
    int p = -1;
};

TEST_F(Ramp, EnvelopeInMillisecondsAndVoltsOrMilliamperes) {
    EditRamp(0);
    type(EDITRAMP_STR_AMPLITUDE1, "230");
    type(EDITRAMP_STR_AMPLITUDE2, "50");
    times("0.1", "0.02", "0.2", "0.02", "0.1");
    auto plots = UiTest_Plots(p, EDITRAMP_GRAPH);
    ASSERT_EQ(plots.size(), 1u);
    EXPECT_EQ(plots[0].x, (std::vector<double>{0, 100, 120, 320, 340, 440}));
    EXPECT_EQ(plots[0].y, (std::vector<double>{230, 230, 115, 115, 230, 230}));
    EXPECT_EQ(plots[0].style, VAL_FAT_LINE);
    EXPECT_EQ(plots[0].pointStyle, VAL_SOLID_SQUARE);
    EXPECT_EQ(axisName(ATTR_XNAME), "Time [ms]");
    EXPECT_EQ(axisName(ATTR_YNAME), "Voltage [V]");
    EXPECT_EQ(UiTest_Text(p, EDITRAMP_STR_TIME3), "0.2000");

    UiTest_Click(p, EDITRAMP_TGL_I1);
    type(EDITRAMP_STR_AMPLITUDE1, "0.5");
    type(EDITRAMP_STR_AMPLITUDE2, "50");
    plots = UiTest_Plots(p, EDITRAMP_GRAPH);
    ASSERT_EQ(plots.size(), 1u);
    EXPECT_EQ(plots[0].y, (std::vector<double>{500, 500, 250, 250, 500, 500}));
    EXPECT_EQ(axisName(ATTR_YNAME), "Current [mA]");
    // The times are the same for every channel.
    EXPECT_EQ(plots[0].x.back(), 440);
}

// On a 6100/6105 a synchronised dip starts at the phase angle: T1 is out of play.
TEST_F(Ramp, SynchronisedStartOnThe6100) {
    to6100();
    EditRamp(0);
    times("0.1", "0.02", "0.2", "0.02", "0.1");
    EXPECT_TRUE(UiTest_Enabled(p, EDITRAMP_STR_TIME1));
    EXPECT_FALSE(UiTest_Enabled(p, EDITRAMP_STR_ANGLE));
    ASSERT_EQ(UiTest_SelectIndex(p, EDITRAMP_RING_SYNC, 1), 0);
    EXPECT_EQ(userInt(VAR_DIP_SYNC, 0), 1);
    EXPECT_FALSE(UiTest_Enabled(p, EDITRAMP_STR_TIME1));
    EXPECT_TRUE(UiTest_Enabled(p, EDITRAMP_STR_ANGLE));
    EXPECT_EQ(UiTest_Plots(p, EDITRAMP_GRAPH)[0].x, (std::vector<double>{0, 0, 20, 220, 240, 340}));
    type(EDITRAMP_STR_ANGLE, "90");
    EXPECT_EQ(userDouble(VAR_DIP_ANGLE, 0), 90);
    // Other models have no synchronised start of their own: T1 stays in play.
    model = MODEL_Q417;
    EditRamp(0);
    ASSERT_EQ(UiTest_SelectIndex(p, EDITRAMP_RING_SYNC, 1), 0);
    EXPECT_TRUE(UiTest_Enabled(p, EDITRAMP_STR_TIME1));
    EXPECT_EQ(UiTest_Plots(p, EDITRAMP_GRAPH)[0].x[1], 1);  // the defaults' T1 of 1 s
}

// The repetition count of a 6100/6105 is a number field; a text without a number changes nothing.
TEST_F(Ramp, RepetitionCount) {
    to6100();
    EditRamp(0);
    type(EDITRAMP_STR_REPETITIONS, "12");
    EXPECT_EQ(userInt(VAR_DIP_REPEAT, 0), 12);
    type(EDITRAMP_STR_REPETITIONS, "many");
    EXPECT_EQ(userInt(VAR_DIP_REPEAT, 0), 12);
    EXPECT_EQ(UiTest_Text(p, EDITRAMP_STR_REPETITIONS), "12");
    type(EDITRAMP_STR_REPETITIONS, "5000");
    EXPECT_EQ(userInt(VAR_DIP_REPEAT, 0), 1000);
    EXPECT_EQ(UiTest_Text(p, EDITRAMP_STR_REPETITIONS), "1000");
}

// The level is a percentage of the amplitude whose absolute value has limits: a new amplitude checks
// it again, for every member of the group.
TEST_F(Ramp, LevelLimitsFollowTheAmplitude) {
    model = MODEL_Q417;
    EditRamp(0);
    join(1);
    type(EDITRAMP_STR_AMPLITUDE1, "100");
    type(EDITRAMP_STR_AMPLITUDE2, "500");  // 500 V is above 280 V
    EXPECT_DOUBLE_EQ(userDouble(VAR_DIP_AMPLITUDE2, 0), 280);
    type(EDITRAMP_STR_AMPLITUDE1, "230");  // 280 % of 230 V is 644 V
    for (int ch : {0, 1}) EXPECT_NEAR(userDouble(VAR_DIP_AMPLITUDE2, ch), 280.0 / 230 * 100, 1e-9) << ch;
    EXPECT_EQ(UiTest_Text(p, EDITRAMP_STR_AMPLITUDE2), "121.74");
    EXPECT_EQ(userDouble(VAR_DIP_AMPLITUDE2, 2), 100);
    EXPECT_FLOAT_EQ(static_cast<float>(UiTest_Plots(p, EDITRAMP_GRAPH)[0].y[2]), 280.0f);
}

// OK sends each unit's dip line once, however many of the values it carries changed: a 6100/6105
// unit takes its level with T2..T5 in one line, a Q417 all five times in one.
TEST_F(Ramp, OkSendsEachDipLineOnce) {
    const struct {
        const char* simModel;
        const char* line;
        int lines;
        const char* times[4];  // T2..T5, other than what the connection sent
    } cases[] = {{"F6100", ":DIPS ", 6, {"0.002", "0.003", "0.004", "0.005"}},
                 {"F6105", ":DIPS ", 6, {"0.012", "0.013", "0.014", "0.015"}},
                 {"Q417", "PDIP:TIME ", 1, {"0.022", "0.023", "0.024", "0.025"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.simModel);
        connect(c.simModel);
        toSheet();
        EditRamp(0);
        type(EDITRAMP_STR_AMPLITUDE2, "50");
        const int fields[] = {EDITRAMP_STR_TIME2, EDITRAMP_STR_TIME3, EDITRAMP_STR_TIME4, EDITRAMP_STR_TIME5};
        for (int t = 0; t < 4; ++t) type(fields[t], c.times[t]);
        instrument().clearLog();
        UiTest_Click(p, EDITRAMP_CMD_OK);
        int sent = 0;
        for (const std::string& message : traffic())
            if (message.find(c.line) != std::string::npos && message.find('?') == std::string::npos) ++sent;
        EXPECT_EQ(sent, c.lines) << ::testing::PrintToString(traffic());
        for (int id = VAR_DIP_TIME2; id <= VAR_DIP_TIME5; ++id) EXPECT_EQ(MAP_Compare(id, 0), 1) << id;
        EXPECT_EQ(MAP_Compare(VAR_DIP_AMPLITUDE2, 0), 1);
        CloseInterface();
    }
}

TEST_F(Ramp, ResetTakesTheDipAwayAndKeepsTheRest) {
    EditRamp(0);
    join(2);
    type(EDITRAMP_STR_AMPLITUDE1, "230");
    type(EDITRAMP_STR_AMPLITUDE2, "50");
    type(EDITRAMP_STR_TIME3, "0.5");
    UiTest_Click(p, EDITRAMP_CMD_RESET);
    for (int ch : {0, 2}) {
        EXPECT_EQ(userDouble(VAR_DIP_AMPLITUDE2, ch), 100) << ch;
        EXPECT_EQ(userDouble(VAR_DIP_AMPLITUDE, ch), 230) << ch;
    }
    EXPECT_EQ(userDouble(VAR_DIP_TIME3, 0), 0.5);
    EXPECT_EQ(UiTest_Text(p, EDITRAMP_STR_AMPLITUDE2), "100.00");
    EXPECT_EQ(UiTest_Plots(p, EDITRAMP_GRAPH)[0].y[2], 230);
}

}  // namespace
