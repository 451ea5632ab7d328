// The interharmonic editor: both amplitudes through the group, the interharmonic bounded by the
// fundamental and Reset (OK and Cancel: ok_cancel_test.cpp).
#include "editors/interharmonic.h"

#include "editors_fixture.h"
#include "platform/ui/easytab.h"

namespace {

using edtest::Editors;

class Inter : public Editors {
protected:
    void SetUp() override {
        Editors::SetUp();
        toSheet();
        p = EditorPanel(EDITOR_INTER);
    }
    static void toSheet() { toSheetOf(EDITOR_INTER); }
    void type(int control, const std::string& text) const { typeInto(p, control, text); }
    void join(int channel) {
        UiTest_Click(p, EDITINTER_TGL_GROUP);
        UiTest_Click(p, GetInterChannelToggle(channel));
    }
    int p = -1;
};

// At most 0.3 x the fundamental; on a 6100/6105 0.3 x the output range the fundamental needs.
TEST_F(Inter, TheInterharmonicIsBoundedByTheFundamental) {
    struct Case {
        int model;
        const char *amplitude, *typed;
        double stored;
        const char* shown;
    } cases[] = {
        {MODEL_Q417, "10", "5", 3, "3.0000"},
        {MODEL_F6003, "230", "100", 69, "69.000"},
        {MODEL_F6100, "100", "200", 108, "108.0000"},  // range 360 V
        {MODEL_F6100, "20", "200", 13.5, "13.50000"},  // range 45 V
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << c.amplitude);
        model = c.model;
        EditInter(0);
        type(EDITINTER_STR_AMPLITUDE1, c.amplitude);
        type(EDITINTER_STR_AMPLITUDE2, c.typed);
        EXPECT_DOUBLE_EQ(userDouble(VAR_INTER_AMPLITUDE2, 0), c.stored);
        EXPECT_EQ(UiTest_Text(p, EDITINTER_STR_AMPLITUDE2), c.shown);
    }
}

// A lower fundamental checks the interharmonic again, for every member of the group.
TEST_F(Inter, ALowerFundamentalLowersTheInterharmonic) {
    model = MODEL_Q417;
    EditInter(0);
    join(2);
    type(EDITINTER_STR_AMPLITUDE1, "100");
    type(EDITINTER_STR_AMPLITUDE2, "30");
    type(EDITINTER_STR_AMPLITUDE1, "50");
    for (int ch : {0, 2}) EXPECT_DOUBLE_EQ(userDouble(VAR_INTER_AMPLITUDE2, ch), 15) << ch;
    EXPECT_EQ(UiTest_Text(p, EDITINTER_STR_AMPLITUDE2), "15.0000");
    // A higher one leaves it.
    type(EDITINTER_STR_AMPLITUDE1, "200");
    EXPECT_DOUBLE_EQ(userDouble(VAR_INTER_AMPLITUDE2, 0), 15);
}

// Each member of the group is limited by its own fundamental, from the value as typed; the field
// shows the edited channel's.
TEST_F(Inter, EachMemberIsBoundedByItsOwnFundamental) {
    model = MODEL_Q417;
    EditInter(0);
    join(2);
    type(EDITINTER_STR_AMPLITUDE1, "100");
    setUser(VAR_INTER_AMPLITUDE, 2, 20.0);
    type(EDITINTER_STR_AMPLITUDE2, "25");
    EXPECT_DOUBLE_EQ(userDouble(VAR_INTER_AMPLITUDE2, 0), 25);
    EXPECT_DOUBLE_EQ(userDouble(VAR_INTER_AMPLITUDE2, 2), 6);
    EXPECT_EQ(UiTest_Text(p, EDITINTER_STR_AMPLITUDE2), "25.0000");
}

TEST_F(Inter, ResetZeroesTheGroupsInterharmonicOnly) {
    EditInter(3);
    join(4);
    join(1);  // a voltage never joins a group of currents
    EXPECT_EQ(pressed(EDITOR_INTER), (std::vector<int>{3, 4}));
    type(EDITINTER_STR_AMPLITUDE1, "2");
    type(EDITINTER_STR_AMPLITUDE2, "0.5");
    UiTest_Click(p, EDITINTER_CMD_RESET);
    for (int ch : {3, 4}) {
        EXPECT_EQ(userDouble(VAR_INTER_AMPLITUDE2, ch), 0) << ch;
        EXPECT_EQ(userDouble(VAR_INTER_AMPLITUDE, ch), 2) << ch;
    }
    EXPECT_EQ(FRAME_Lead(EDITOR_INTER, 1), 1);
    EXPECT_EQ(UiTest_Text(p, EDITINTER_STR_AMPLITUDE2), "0.000");  // mA
}

}  // namespace
