// Modal popups and GetUserEvent.
#include "test_panels.h"

namespace {

// A dialog as the program writes one: load, show modally, wait for OK or Cancel.
int AskName(int parent, std::string& name) {
    const int dialog = LoadPanel(parent, "Orvanta.uir", P_DIALOG);
    SetCtrlVal(dialog, D_INPUT, name);
    InstallPopup(dialog);
    int result = -1;
    while (result < 0) {
        int panel = 0, control = 0;
        if (GetUserEvent(1, &panel, &control) != EVENT_COMMIT || panel != dialog) continue;
        if (control == D_OK || control == D_INPUT) {
            GetCtrlVal(dialog, D_INPUT, name);
            result = 1;
        } else if (control == D_CANCEL) {
            result = 0;
        }
    }
    RemovePopup(0);
    DiscardPanel(dialog);
    return result;
}

}  // namespace

TEST_F(UiFixture, GetUserEventReturnsTheCommittedControlOfThePopup) {
    const int dialog = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    ASSERT_EQ(InstallPopup(dialog), 0);
    UiTest_QueueCommit(P_DIALOG, D_OK);
    int panel = 0, control = 0;
    EXPECT_EQ(GetUserEvent(1, &panel, &control), EVENT_COMMIT);
    EXPECT_EQ(panel, dialog);
    EXPECT_EQ(control, D_OK);
    EXPECT_EQ(GetUserEvent(0, &panel, &control), EVENT_NONE);
    EXPECT_EQ(RemovePopup(0), 0);
    EXPECT_LT(RemovePopup(0), 0) << "no popup left";
}

TEST_F(UiFixture, QueuedAnswersDriveADialogOpenedLater) {
    struct Case {
        std::vector<std::pair<int, std::string>> steps;  // control, text typed first ("" for none)
        int expectedResult;
        std::string expectedName;
    };
    const Case cases[] = {
        {{{D_INPUT, "Mains"}, {D_OK, ""}}, 1, "Mains"},
        {{{D_INPUT, "Mains"}, {D_CANCEL, ""}}, 0, "old"},
        {{{D_INPUT, "Enter key"}, {D_INPUT, ""}}, 1, "Enter key"},
    };
    for (const auto& c : cases) {
        for (const auto& [control, text] : c.steps) {
            if (!text.empty())
                UiTest_QueueText(P_DIALOG, control, text);
            else
                UiTest_QueueCommit(P_DIALOG, control);
        }
        std::string name = "old";
        EXPECT_EQ(AskName(main_, name), c.expectedResult);
        EXPECT_EQ(name, c.expectedName);
        EXPECT_EQ(UiTest_QueuedSteps(), 0);
    }
}

TEST_F(UiFixture, OnlyPopupCommitsWaitForGetUserEvent) {
    UiTest_Click(main_, M_CMD);  // the main panel's own callback handles it
    int panel = 0, control = 0;
    EXPECT_EQ(GetUserEvent(0, &panel, &control), EVENT_NONE);
    const int dialog = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    InstallPopup(dialog);
    UiTest_Click(dialog, D_CANCEL);
    EXPECT_EQ(GetUserEvent(0, &panel, &control), EVENT_COMMIT);
    EXPECT_EQ(control, D_CANCEL);
    UiTest_Click(dialog, D_OK);
    DiscardPanel(dialog);
    EXPECT_EQ(GetUserEvent(0, &panel, &control), EVENT_NONE) << "a discarded dialog answers nothing";
}

TEST_F(UiFixture, NestedPopupsAnswerInTurn) {
    const int outer = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    InstallPopup(outer);
    const int inner = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    InstallPopup(inner);
    UiTest_QueueSelect(0, D_RING, 1);
    UiTest_QueueCommit(0, D_OK);
    int panel = 0, control = 0;
    GetUserEvent(1, &panel, &control);
    EXPECT_EQ(panel, inner);
    EXPECT_EQ(control, D_RING) << "a ring commits when the operator changes it";
    GetUserEvent(1, &panel, &control);
    EXPECT_EQ(control, D_OK);
    int value = 0;
    GetCtrlVal(inner, D_RING, &value);
    EXPECT_EQ(value, 1);
    RemovePopup(0);
    UiTest_QueueCommit(0, D_CANCEL);
    GetUserEvent(1, &panel, &control);
    EXPECT_EQ(panel, outer);
    EXPECT_EQ(control, D_CANCEL);
}

TEST_F(UiFixture, WaitingWithNothingQueuedEndsTheTestInsteadOfHanging) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int panel = 0, control = 0;
    EXPECT_DEATH(GetUserEvent(1, &panel, &control), "no answer is queued");
}
