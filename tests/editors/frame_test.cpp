// The frame the five editors share, one scenario run over every editor panel.
#include <cstring>
#include <utility>
#include <vector>

#include "editors/flicker.h"
#include "editors/harmonic.h"
#include "editors/interharmonic.h"
#include "editors/modulation.h"
#include "editors/ramp.h"
#include "editors_fixture.h"
#include "platform/ui/easytab.h"

namespace {

using edtest::Editors;
using Channels = std::vector<int>;

// Each editor as the tab sheet opens it. The dip/swell, interharmonic and flicker editors start
// from what the instrument holds: opening them copies `device` over `user`.
struct EditorCase {
    int editor;
    const char* name;
    void (*open)(int channel);
    bool opensFromDevice;
};
const EditorCase kEditors[] = {
    {EDITOR_HARMONIC, "harmonic", EditHarmonic, false},
    {EDITOR_MODULATION, "modulation", EditModulation, false},
    {EDITOR_RAMP, "dip/swell", EditRamp, true},
    {EDITOR_INTER, "interharmonic", EditInter, true},
    {EDITOR_FLICKER, "flicker", EditFlick, true},
};

class Frame : public Editors {
protected:
    // Each editor edits the block of its own sheet; the defaults there, every channel alone.
    static void toSheet(const EditorCase& e) {
        UiTest_ClickTab(mainHandle, tabCtrl, EditorRulesOf(e.editor).tab);
        MAP_ResetStructure(MAP_USER);
        for (int c = 0; c < MAP_CHANNELS; ++c) setUser(EditorRulesOf(e.editor).groupVariable, c, c);
        MAP_UpdateDevice();
    }
    static void open(const EditorCase& e, int channel) { e.open(channel); }
    static int panel(const EditorCase& e) { return EditorPanel(e.editor); }
    static const EditorFrame& frame(const EditorCase& e) { return *EditorRulesOf(e.editor).frame; }
    // A click on a channel toggle in group-edit mode.
    void groupClick(const EditorCase& e, int channel) {
        ASSERT_EQ(UiTest_Click(panel(e), frame(e).group), 0);
        EXPECT_EQ(UiTest_CursorShape(), VAL_GROUP_CURSOR);
        ASSERT_EQ(UiTest_Click(panel(e), frame(e).toggles[channel]), 0);
        // Group-edit mode lasts one click.
        int group = 1;
        GetCtrlVal(panel(e), frame(e).group, &group);
        EXPECT_EQ(group, 0);
        EXPECT_EQ(UiTest_CursorShape(), VAL_DEFAULT_CURSOR);
    }
    static Channels leads(const EditorCase& e) {
        Channels out;
        for (int c = 0; c < MAP_CHANNELS; ++c) out.push_back(FRAME_Lead(e.editor, c));
        return out;
    }
    // The join variables of a channel differ from those of channel 0, in `user` and, offline, in
    // `device` after the cycle.
    static void makeDistinct(const EditorCase& e, int channel) {
        for (int variable : EditorRulesOf(e.editor).joinVariables) {
            if (variable == VAR_HARMONIC) continue;  // the fundamental follows the others
            if (MAP_IsIntVariable(variable)) {
                setUser(variable, channel, 2);
            } else {
                // Quarters survive the dip level's way to the instrument's absolute volts and back.
                setUser(variable, channel, (variable % 4 + 1) * 0.25);
            }
        }
        MAP_UpdateDevice();
    }
    static void expectSameContent(const EditorCase& e, int a, int b) {
        for (int variable : EditorRulesOf(e.editor).joinVariables)
            EXPECT_EQ(userDouble(variable, a), userDouble(variable, b)) << e.name << " variable " << variable;
    }
};

TEST_F(Frame, JoiningCopiesTheContentAndTheLeadLeavingPassesItOn) {
    for (const EditorCase& e : kEditors) {
        SCOPED_TRACE(e.name);
        toSheet(e);
        makeDistinct(e, 0);
        open(e, 0);
        EXPECT_EQ(pressed(e.editor), (Channels{0}));

        groupClick(e, 1);
        groupClick(e, 2);
        EXPECT_EQ(leads(e), (Channels{0, 0, 0, 3, 4, 5}));
        expectSameContent(e, 0, 1);
        expectSameContent(e, 0, 2);
        EXPECT_EQ(pressed(e.editor), (Channels{0, 1, 2}));
        for (int c = 0; c < MAP_CHANNELS; ++c) {
            EXPECT_EQ(UiTest_TextColor(panel(e), frame(e).toggles[c]), c < 3 ? VAL_WHITE : EditorLabelColor())
                << c;
        }

        // Every write of the editor now reaches all three.
        const int variable = EditorRulesOf(e.editor).joinVariables.back();
        double value = 0.25;
        FRAME_Write(e.editor, variable, &value);
        for (int c = 0; c < MAP_CHANNELS; ++c) EXPECT_EQ(userDouble(variable, c) == value, c < 3) << c;

        // The lead leaves: the lowest remaining member leads the others; the edited channel stays.
        groupClick(e, 0);
        EXPECT_EQ(leads(e), (Channels{0, 1, 1, 3, 4, 5}));
        EXPECT_EQ(FRAME_Selected(e.editor), 0);
        EXPECT_EQ(pressed(e.editor), (Channels{0}));

        // A member leaves and keeps its content.
        UiTest_Click(panel(e), frame(e).toggles[2]);
        EXPECT_EQ(FRAME_Selected(e.editor), 1);
        EXPECT_EQ(pressed(e.editor), (Channels{1, 2}));
        groupClick(e, 2);
        EXPECT_EQ(leads(e), (Channels{0, 1, 2, 3, 4, 5}));
        expectSameContent(e, 1, 2);
        UiTest_Click(panel(e), frame(e).cancel);
    }
}

// Beside the caption the frame names the channels the next edit changes. Opened from a channel of a
// group, the harmonic editor edits that channel alone until the operator joins others; the other
// editors edit the group. Cancel brings the groups back, and opening is no change of the operator's.
TEST_F(Frame, TheCaptionNamesTheChannelsAnEditChanges) {
    for (const EditorCase& e : kEditors) {
        SCOPED_TRACE(e.name);
        toSheet(e);
        const int group = EditorRulesOf(e.editor).groupVariable;
        setUser(group, 1, 0);
        setUser(group, 2, 0);  // U1 leads U1, U2, U3
        MAP_UpdateDevice();
        const bool alone = EditorRulesOf(e.editor).opensAlone;
        EXPECT_EQ(alone, e.editor == EDITOR_HARMONIC);
        open(e, 1);
        EXPECT_EQ(UiTest_Text(panel(e), frame(e).reach), alone ? "U2" : "U1 U2 U3");
        EXPECT_EQ(leads(e), alone ? (Channels{0, 1, 0, 3, 4, 5}) : (Channels{0, 0, 0, 3, 4, 5}));
        groupClick(e, 4);  // a current: only where the editor lets voltages and currents share
        EXPECT_EQ(UiTest_Text(panel(e), frame(e).reach), EditorRulesOf(e.editor).sameKindOnly
                                                             ? (alone ? "U2" : "U1 U2 U3")
                                                             : (alone ? "U2 I2" : "U1 U2 U3 I2"));
        UiTest_Click(panel(e), frame(e).cancel);
        EXPECT_EQ(leads(e), (Channels{0, 0, 0, 3, 4, 5}));
        // The other channel of the former group opens alone likewise; the caption follows the language.
        open(e, 2);
        EXPECT_EQ(UiTest_Text(panel(e), frame(e).reach), alone ? "U3" : "U1 U2 U3");
        EXPECT_EQ(UiTest_Text(panel(e), frame(e).reachCaption), "An edit changes:");
        UiTest_Click(panel(e), frame(e).ok);
        EXPECT_TRUE(edtest::messages.empty());
    }
}

// A lead that joins another group hands its own group to its lowest member first: otherwise that
// member would point at a channel that is no longer a lead.
TEST_F(Frame, ALeadJoiningAnotherGroupLeavesNoChain) {
    for (const EditorCase& e : kEditors) {
        SCOPED_TRACE(e.name);
        toSheet(e);
        const int group = EditorRulesOf(e.editor).groupVariable;
        setUser(group, 2, 1);  // U2 leads U2 and U3
        MAP_UpdateDevice();
        open(e, 0);
        groupClick(e, 1);
        EXPECT_EQ(leads(e), (Channels{0, 0, 2, 3, 4, 5}));
        // Selecting U3 now edits U3 alone, not the group of U1.
        UiTest_Click(panel(e), frame(e).toggles[2]);
        EXPECT_EQ(FRAME_Selected(e.editor), 2);
        EXPECT_EQ(pressed(e.editor), (Channels{2}));
        UiTest_Click(panel(e), frame(e).cancel);
    }
}

// The groups can change under an open editor (a connection that resets the map, a recalled preset):
// the edited channel may then be a member of another lead's group. A channel joining in group-edit
// mode joins that lead, never the member, so no chain of leads arises.
TEST_F(Frame, AJoinAfterTheGroupsChangedUnderTheEditorJoinsTheEditedChannelsLead) {
    for (const EditorCase& e : kEditors) {
        SCOPED_TRACE(e.name);
        toSheet(e);
        const int group = EditorRulesOf(e.editor).groupVariable;
        open(e, 2);
        setUser(group, 2, 1);  // U3 now follows U2
        groupClick(e, 0);
        EXPECT_EQ(leads(e), (Channels{1, 1, 1, 3, 4, 5}));
        expectSameContent(e, 1, 0);
        UiTest_Click(panel(e), frame(e).cancel);
    }
}

TEST_F(Frame, VoltagesAndCurrentsShareAGroupOnlyWhereTheEditorAllowsIt) {
    for (const EditorCase& e : kEditors) {
        SCOPED_TRACE(e.name);
        toSheet(e);
        open(e, 0);
        groupClick(e, 3);
        const bool mixes = !EditorRulesOf(e.editor).sameKindOnly;
        EXPECT_EQ(mixes, e.editor == EDITOR_HARMONIC || e.editor == EDITOR_MODULATION);
        EXPECT_EQ(FRAME_Lead(e.editor, 3), mixes ? 0 : 3);
        EXPECT_EQ(pressed(e.editor), mixes ? (Channels{0, 3}) : (Channels{0}));
        UiTest_Click(panel(e), frame(e).cancel);
    }
}

// A lead read from a file may be no channel at all; the channel then leads itself, also for the
// modulation group, which the map hands out as stored.
TEST_F(Frame, AStoredLeadOutsideTheChannelsCountsAsTheChannelItself) {
    for (const EditorCase& e : kEditors) {
        SCOPED_TRACE(e.name);
        toSheet(e);
        for (int* g : {&user.harm.group[4], &user.modGroup[4], &user.dip.group[4], &user.inter.group[4]})
            *g = 9;
        user.modGroup[5] = -1;
        MAP_UpdateDevice();
        open(e, 4);
        EXPECT_EQ(FRAME_Selected(e.editor), 4);
        EXPECT_EQ(pressed(e.editor), (Channels{4}));
        UiTest_Click(panel(e), frame(e).toggles[5]);
        EXPECT_EQ(FRAME_Selected(e.editor), 5);
        UiTest_Click(panel(e), frame(e).cancel);
    }
}

// An edit of `user` not yet sent (another sheet's, or the editor's own variables) is dropped by the
// editors that start from the instrument, and kept by the others.
TEST_F(Frame, OpeningStartsFromTheInstrumentWhereTheEditorSaysSo) {
    for (const EditorCase& e : kEditors) {
        SCOPED_TRACE(e.name);
        toSheet(e);
        makeDistinct(e, 1);
        const MapStructure sent = device;
        setUser(VAR_AC_AMPLITUDE, 0, 3.5);
        std::vector<std::pair<int, double>> edits;
        for (int variable : EditorRulesOf(e.editor).joinVariables) {
            if (variable == VAR_HARMONIC) continue;  // the fundamental follows the others
            setUser(variable, 1, userDouble(variable, 1) + 1);
            edits.emplace_back(variable, userDouble(variable, 1));
        }
        ASSERT_NE(std::memcmp(&user, &device, sizeof user), 0);
        open(e, 1);
        EXPECT_EQ(std::memcmp(&device, &sent, sizeof device), 0);
        if (e.opensFromDevice) {
            EXPECT_EQ(MAP_Compare(VAR_AC_AMPLITUDE, 0), 1);
            for (const auto& edit : edits) EXPECT_EQ(MAP_Compare(edit.first, 1), 1) << edit.first;
        } else {
            EXPECT_EQ(userDouble(VAR_AC_AMPLITUDE, 0), 3.5);
            for (const auto& [variable, value] : edits) EXPECT_EQ(userDouble(variable, 1), value) << variable;
        }
        UiTest_Click(panel(e), frame(e).cancel);
    }
}

TEST_F(Frame, CancelRestoresTheWholeWorkingCopyAndOkKeepsIt) {
    for (const EditorCase& e : kEditors) {
        SCOPED_TRACE(e.name);
        toSheet(e);
        open(e, 0);
        ASSERT_TRUE(visible(e.editor));
        const MapStructure before = user;
        groupClick(e, 1);
        setUser(VAR_AC_AMPLITUDE, 0, 3.5);  // an edit of another sheet, not yet sent
        UiTest_Click(panel(e), frame(e).cancel);
        EXPECT_FALSE(visible(e.editor));
        EXPECT_EQ(std::memcmp(&user, &before, sizeof user), 0);
        EXPECT_EQ(FRAME_Lead(e.editor, 1), 1);

        open(e, 0);
        groupClick(e, 1);
        UiTest_Click(panel(e), frame(e).ok);
        EXPECT_FALSE(visible(e.editor));
        // Offline the cycle copies the working copy.
        int lead = -1;
        MAP_GetVariable(MAP_DEVICE, EditorRulesOf(e.editor).groupVariable, 1, &lead);
        EXPECT_EQ(lead, 0);
    }
}

TEST_F(Frame, ATabChangeHidesTheEditorsOfTheSheetItLeaves) {
    for (const EditorCase& e : kEditors) {
        SCOPED_TRACE(e.name);
        toSheet(e);
        open(e, 0);
        ASSERT_TRUE(visible(e.editor));
        UiTest_Click(panel(e), frame(e).group);
        UiTest_ClickTab(mainHandle, tabCtrl, TAB_AC);
        EXPECT_FALSE(visible(e.editor));
        EXPECT_EQ(UiTest_CursorShape(), VAL_DEFAULT_CURSOR);
    }
    // The harmonic sheet has two editors; both go.
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_HARMONIC);
    EditHarmonic(0);
    EditModulation(1);
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_FLICKER);
    EXPECT_FALSE(visible(EDITOR_HARMONIC));
    EXPECT_FALSE(visible(EDITOR_MODULATION));
}

}  // namespace
