// Tab sheets: loading, the tab-change event, dimming, labels.
#include "test_panels.h"

class TabFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        tab_ = EasyTab_ConvertFromCanvas(main_, M_TABS);
        ASSERT_EQ(tab_, M_TABS);
        ASSERT_EQ(EasyTab_LoadPanels(main_, tab_, 1, "Orvanta.uir", nullptr,
                                     {{P_SHEET, &sheet_[0]}, {P_SHEET, &sheet_[1]}, {P_SHEET, &sheet_[2]}}),
                  0);
        Events().clear();
    }
    int ActivePanel() {
        int active = 0;
        EasyTab_GetAttribute(main_, tab_, ATTR_EASY_TAB_ACTIVE_PANEL, &active);
        return active;
    }
    int tab_ = 0;
    int sheet_[3] = {};
};

namespace {
int g_activeSeenByEnteredSheet = 0;
int TabSpy(int panel, int event, void* data, int, int) {
    Events().push_back({panel, 0, event, 0, 0});
    if (event == EVENT_TAB_CHANGED) {
        int active = 0;
        const int* owner = static_cast<int*>(data);
        EasyTab_GetAttribute(owner[0], owner[1], ATTR_EASY_TAB_ACTIVE_PANEL, &active);
        g_activeSeenByEnteredSheet = active;
    }
    return 0;
}
}  // namespace

TEST_F(TabFixture, ClickingATabTellsTheSheetLeftThenTheSheetEntered) {
    EXPECT_EQ(ActivePanel(), sheet_[0]);
    int owner[2] = {main_, tab_};
    for (int s : sheet_) InstallPanelCallback(s, TabSpy, owner);
    ASSERT_EQ(UiTest_ClickTab(main_, tab_, 2), 0);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].panel, sheet_[0]);
    EXPECT_EQ(Events()[1].panel, sheet_[2]);
    EXPECT_EQ(Events()[0].event, EVENT_TAB_CHANGED);
    EXPECT_EQ(Events()[1].event, 6000);
    EXPECT_EQ(g_activeSeenByEnteredSheet, sheet_[2]) << "the new sheet is up before the events";
    EXPECT_EQ(ActivePanel(), sheet_[2]);
    EXPECT_EQ(UiTest_ActiveSheet(main_, tab_), 2);
}

TEST_F(TabFixture, ActiveDimmedAndProgramChosenTabsSendNothing) {
    UiTest_ClickTab(main_, tab_, 0);
    EXPECT_TRUE(Events().empty()) << "the active tab";
    EasyTab_SetTabAttribute(main_, tab_, sheet_[1], ATTR_EASY_TAB_DIMMED, 1);
    int dimmed = 0;
    EasyTab_GetTabAttribute(main_, tab_, sheet_[1], ATTR_EASY_TAB_DIMMED, &dimmed);
    EXPECT_EQ(dimmed, 1);
    UiTest_ClickTab(main_, tab_, 1);
    EXPECT_TRUE(Events().empty()) << "a dimmed tab";
    EXPECT_EQ(ActivePanel(), sheet_[0]);
    EXPECT_EQ(EasyTab_SetAttribute(main_, tab_, ATTR_EASY_TAB_ACTIVE_PANEL, sheet_[2]), 0);
    EXPECT_EQ(ActivePanel(), sheet_[2]);
    EXPECT_TRUE(Events().empty()) << "the program's own choice";
    EXPECT_LT(EasyTab_SetAttribute(main_, tab_, ATTR_EASY_TAB_ACTIVE_PANEL, main_), 0);

    EasyTab_SetTabAttribute(main_, tab_, sheet_[2], ATTR_EASY_TAB_DIMMED, 1);
    EXPECT_EQ(ActivePanel(), sheet_[2]) << "dimming the sheet on show keeps it on show";
    EXPECT_LT(UiTest_TypeAndCommit(sheet_[2], S_STR, "1"), 0) << "but it takes no input";
    EasyTab_SetTabAttribute(main_, tab_, sheet_[2], ATTR_EASY_TAB_DIMMED, 0);
    EXPECT_EQ(UiTest_TypeAndCommit(sheet_[2], S_STR, "1"), 0);
}

TEST_F(TabFixture, SheetsAreSeparatePanelsWithTheirOwnControls) {
    UiTest_TypeAndCommit(sheet_[1], S_STR, "50");
    ASSERT_EQ(Seen(EVENT_COMMIT).size(), 1u);
    EXPECT_EQ(Events().back().panel, sheet_[1]);
    std::string text;
    GetCtrlVal(sheet_[0], S_STR, text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(UiTest_TabLabel(main_, tab_, 1), "Sheet") << "a new tab shows the panel title";
    EXPECT_EQ(EasyTab_SetTabAttribute(main_, tab_, sheet_[0], ATTR_EASY_TAB_LABEL_TEXT, "Power DC"), 0);
    EXPECT_EQ(UiTest_TabLabel(main_, tab_, 0), "Power DC");
    CreateMetaFont("Q417_META", "Arial", 14, 1, 0, 0, 0);
    EXPECT_EQ(EasyTab_SetAttribute(main_, tab_, ATTR_EASY_TAB_LABEL_FONT, "Q417_META"), 0);
    int count = 0;
    EasyTab_GetAttribute(main_, tab_, ATTR_EASY_TAB_NUM_SHEETS, &count);
    EXPECT_EQ(count, 3);
}

TEST_F(TabFixture, BadTabCallsFailHarmlessly) {
    int handle = 0, value = 0;
    EXPECT_LT(EasyTab_ConvertFromCanvas(main_, M_STR), 0);
    EXPECT_LT(EasyTab_ConvertFromCanvas(main_ + 99, M_TABS), 0);
    EXPECT_LT(EasyTab_LoadPanels(main_, M_CANVAS, 1, "Orvanta.uir", nullptr, {{P_SHEET, &handle}}), 0);
    EXPECT_LT(handle, 0);
    EXPECT_LT(EasyTab_LoadPanels(main_, tab_, 1, "Orvanta.uir", nullptr, {{77, &handle}}), 0);
    EXPECT_LT(handle, 0);
    EXPECT_LT(EasyTab_GetAttribute(main_, M_STR, ATTR_EASY_TAB_ACTIVE_PANEL, &value), 0);
    EXPECT_LT(EasyTab_SetTabAttribute(main_, tab_, main_, ATTR_EASY_TAB_DIMMED, 1), 0);
    EXPECT_EQ(UiTest_ClickTab(main_, tab_, 9), UIE_BAD_INDEX);
    EXPECT_TRUE(Events().empty());
    DiscardPanel(sheet_[1]);
    EasyTab_GetAttribute(main_, tab_, ATTR_EASY_TAB_NUM_SHEETS, &value);
    EXPECT_EQ(value, 2);
}
