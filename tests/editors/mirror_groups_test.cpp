// The groups a copy of the mirror brings back over `user` (an editor's Cancel, a disconnection): the
// mirror takes the groups from `user` at the end of every cycle, whether or not each member's values
// reached the instrument.
#include <cmath>
#include <string>
#include <vector>

#include "editors/harmonic.h"
#include "editors/modulation.h"
#include "editors_fixture.h"

namespace {

using edtest::Editors;

class MirrorGroups : public Editors {
protected:
    // Every member of every group of the editor holds its lead's shared values, and a lead of
    // others is a fitted unit.
    static void expectGroupsShareTheirContent(int editor) {
        for (int c = 0; c < MAP_CHANNELS; ++c) {
            const int lead = FRAME_Lead(editor, c);
            if (lead == c) continue;
            EXPECT_NE(enabledUnits[lead], 0) << "channel " << c << " follows the absent unit " << lead;
            for (int variable : EditorRulesOf(editor).shared) {
                if (!MAP_Exist(variable, c)) continue;
                EXPECT_EQ(userDouble(variable, c), userDouble(variable, lead))
                    << "variable " << variable << " of channel " << c << ", lead " << lead;
            }
        }
    }
};

// The 6100 refuses I1's new depth after I1 joined U1's modulation group: the mirror keeps I1's old
// depth but took the group. The harmonic editor's Cancel must not bring back a group whose members
// differ: I1 leads itself again, with the depth the instrument holds.
TEST_F(MirrorGroups, AMemberWhoseWriteWasRefusedLeavesTheGroupOnCancel) {
    connect("F6100");
    UiTest_ClickTab(mainHandle, tabCtrl, TAB_HARMONIC);
    for (int c = 0; c < MAP_CHANNELS; ++c) {
        setUser(VAR_MOD_GROUP, c, c);
        setUser(VAR_MOD_SHAPE, c, 1);
    }
    setUser(VAR_MOD_DEPTH, 0, 10.0);
    MAP_UpdateDevice();
    ASSERT_EQ(deviceDouble(VAR_MOD_DEPTH, 0), 10.0);
    ASSERT_EQ(deviceDouble(VAR_MOD_DEPTH, 3), 0.0);

    const int p = EditorPanel(EDITOR_MODULATION);
    EditModulation(0);
    ASSERT_EQ(UiTest_Click(p, EDITOR_FRAMES[EDITOR_MODULATION].group), 0);
    ASSERT_EQ(UiTest_Click(p, EDITOR_FRAMES[EDITOR_MODULATION].toggles[3]), 0);
    ASSERT_EQ(userDouble(VAR_MOD_DEPTH, 3), 10.0);
    instrument().injectFault(sim::Fault::refuse());
    ASSERT_EQ(UiTest_Click(p, EDITOR_FRAMES[EDITOR_MODULATION].ok), 0);
    ASSERT_EQ(deviceDouble(VAR_MOD_DEPTH, 3), 0.0);

    EditHarmonic(0);
    ASSERT_EQ(UiTest_Click(EditorPanel(EDITOR_HARMONIC), EDITOR_FRAMES[EDITOR_HARMONIC].cancel), 0);
    EXPECT_EQ(FRAME_Lead(EDITOR_MODULATION, 3), 3);
    EXPECT_EQ(userDouble(VAR_MOD_DEPTH, 3), 0.0);
    expectGroupsShareTheirContent(EDITOR_MODULATION);
}

// A Q417 without phase 2: U2 leads U2 and U3 in the harmonic editor, as set while offline. The
// instrument never takes U2's harmonics, so its mirror keeps the defaults. After a Cancel or a
// disconnection the group is led by U3, the fitted member, and U2 whose content differs leads
// itself.
TEST_F(MirrorGroups, AGroupIsNeverLedByAnAbsentUnitAfterACopyOfTheMirror) {
    struct Copy {
        const char* name;
        void (*act)();
    };
    const Copy copies[] = {
        {"harmonic editor's Cancel",
         [] {
             EditHarmonic(2);
             UiTest_Click(EditorPanel(EDITOR_HARMONIC), EDITOR_FRAMES[EDITOR_HARMONIC].cancel);
         }},
        {"disconnection", [] { CloseInterface(); }},
    };
    for (const Copy& copy : copies) {
        SCOPED_TRACE(copy.name);
        CloseInterface();
        toSheetOf(EDITOR_HARMONIC);
        setUser(VAR_HARM_GROUP, 2, 1);
        for (int c : {1, 2}) {
            setUser(VAR_HARMONIC + 2, c, 10.0);
            setUser(VAR_HARMONIC, c, std::sqrt(100.0 * 100.0 - 10.0 * 10.0));
        }
        MAP_UpdateDevice();
        sim::PlaceOnBench(edtest::kAddress, "Q417").setPhaseFitted(1, false);
        ASSERT_EQ(OpenInterface(INTERFACE_GPIB, std::to_string(edtest::kAddress).c_str(), SYNC_PC), 1);
        ASSERT_EQ(enabledUnits[1], 0);
        ASSERT_EQ(deviceDouble(VAR_HARMONIC + 2, 2), 10.0);

        copy.act();
        EXPECT_EQ(FRAME_Lead(EDITOR_HARMONIC, 2), 2);
        EXPECT_EQ(FRAME_Lead(EDITOR_HARMONIC, 1), 1);
        EXPECT_EQ(userDouble(VAR_HARMONIC + 2, 2), 10.0);
        expectGroupsShareTheirContent(EDITOR_HARMONIC);
    }
}

// An editor left open across the copy edits its group under the lead it has now: the modulation
// editor opened on U2, which led U2 and U3 with the same settings, writes to U3 after the harmonic
// editor's Cancel made U3 the lead.
TEST_F(MirrorGroups, AnOpenEditorFollowsTheNewLeadOfItsGroup) {
    toSheetOf(EDITOR_MODULATION);
    setUser(VAR_MOD_GROUP, 2, 1);
    MAP_UpdateDevice();
    sim::PlaceOnBench(edtest::kAddress, "Q417").setPhaseFitted(1, false);
    ASSERT_EQ(OpenInterface(INTERFACE_GPIB, std::to_string(edtest::kAddress).c_str(), SYNC_PC), 1);
    const int p = EditorPanel(EDITOR_MODULATION);
    EditModulation(1);
    EditHarmonic(0);
    ASSERT_EQ(UiTest_Click(EditorPanel(EDITOR_HARMONIC), EDITOR_FRAMES[EDITOR_HARMONIC].cancel), 0);
    ASSERT_TRUE(visible(EDITOR_MODULATION));
    EXPECT_EQ(FRAME_Lead(EDITOR_MODULATION, 1), 2);
    EXPECT_EQ(FRAME_Selected(EDITOR_MODULATION), 2);
    EXPECT_EQ(pressed(EDITOR_MODULATION), (std::vector<int>{1, 2}));
    ASSERT_EQ(UiTest_SelectIndex(p, EDITMOD_RING_SHAPE, 1), 0);
    typeInto(p, EDITMOD_STR_DEPTH, "7");
    EXPECT_EQ(userInt(VAR_MOD_SHAPE, 2), 1);
    EXPECT_EQ(userDouble(VAR_MOD_DEPTH, 2), 7.0);
    UiTest_Click(p, EDITOR_FRAMES[EDITOR_MODULATION].cancel);
}

}  // namespace
