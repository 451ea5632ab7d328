// Deferred panels: the controls are built at the first need, once, and the program is told then.
#include "platform/ui/deferred.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "test_panels.h"

namespace {

std::vector<int>& Built() {
    static std::vector<int> built;
    return built;
}

// The program's answer to a build; it reaches a control, so the controls must be there.
void OnBuilt(int panel) {
    Built().push_back(panel);
    SetCtrlVal(panel, S_STR, "set when built");
}

class Deferred : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Built().clear();
    }
};

struct Need {
    const char* name;
    std::function<void(int panel)> act;
};

TEST_F(Deferred, EachFirstNeedBuildsTheControlsOnceAndTellsTheProgram) {
    const std::string picture = ::testing::TempDir() + "ui_deferred.png";
    const Need needs[] = {
        {"reading a control", [](int p) { UiTest_Text(p, S_STR); }},
        {"setting a control's attribute",
         [](int p) { SetCtrlAttribute(p, S_STR, ATTR_TEXT_COLOR, VAL_RED); }},
        {"showing the panel", [](int p) { DisplayPanel(p); }},
        {"its picture", [&](int p) { SavePanelImage(p, picture.c_str()); }},
    };
    for (const Need& need : needs) {
        SCOPED_TRACE(need.name);
        Built().clear();
        const int panel = LoadPanelDeferred(main_, "Orvanta.uir", P_SHEET, OnBuilt);
        ASSERT_GT(panel, 0);
        EXPECT_EQ(PanelControlsBuilt(panel), 0);
        need.act(panel);
        EXPECT_EQ(PanelControlsBuilt(panel), 1);
        EXPECT_EQ(Built(), std::vector<int>{panel});
        EXPECT_EQ(UiTest_Text(panel, S_STR), "set when built");
        EXPECT_EQ(Built().size(), 1u) << "built once";
        DiscardPanel(panel);
    }
    std::remove(picture.c_str());
}

TEST_F(Deferred, ThePanelItselfIsThereWithoutItsControls) {
    const int panel = LoadPanelDeferred(main_, "Orvanta.uir", P_SHEET, OnBuilt);
    SetPanelAttribute(panel, ATTR_TITLE, "Sheet");
    std::string title;
    GetPanelAttribute(panel, ATTR_TITLE, title);
    EXPECT_EQ(title, "Sheet");
    int width = 0, parent = 0;
    EXPECT_EQ(GetPanelAttribute(panel, ATTR_WIDTH, &width), 0);
    EXPECT_GT(width, 1);
    GetPanelAttribute(panel, ATTR_PANEL_PARENT, &parent);
    EXPECT_EQ(parent, main_);
    EXPECT_EQ(PanelControlsBuilt(panel), 0);
    EXPECT_TRUE(Built().empty());
    // Panels loaded at once count as built; a handle that is no panel says so.
    EXPECT_EQ(PanelControlsBuilt(main_), 1);
    EXPECT_LT(PanelControlsBuilt(main_ + 1000), 0);
    EXPECT_LT(LoadPanelDeferred(main_, "Orvanta.uir", 99, OnBuilt), 0);
    EXPECT_EQ(DiscardPanel(panel), 0) << "discarded without ever being built";
    EXPECT_TRUE(Built().empty());
}

int g_builtWhenEntered = -1;
int RecordBuilt(int panel, int event, void*, int, int) {
    if (event == EVENT_TAB_CHANGED && g_builtWhenEntered < 0) g_builtWhenEntered = PanelControlsBuilt(panel);
    return 0;
}

TEST_F(Deferred, ASheetIsBuiltWhenItsTabIsFirstChosenBeforeItHearsOfIt) {
    const int tab = EasyTab_ConvertFromCanvas(main_, M_TABS);
    const int first = LoadPanelDeferred(main_, "Orvanta.uir", P_SHEET, OnBuilt);
    const int second = LoadPanelDeferred(main_, "Orvanta.uir", P_SHEET, OnBuilt);
    ASSERT_EQ(EasyTab_AddPanels(main_, tab, 1, {first, second}), 0);
    EXPECT_EQ(Built(), std::vector<int>{first}) << "the sheet on show";
    EXPECT_EQ(PanelControlsBuilt(second), 0);
    g_builtWhenEntered = -1;
    InstallPanelCallback(second, RecordBuilt, nullptr);
    ASSERT_EQ(UiTest_ClickTab(main_, tab, 1), 0);
    EXPECT_EQ(g_builtWhenEntered, 1);
    EXPECT_EQ(Built(), (std::vector<int>{first, second}));
    EXPECT_TRUE(UiTest_Visible(second, S_STR));
    EXPECT_EQ(UiTest_Text(second, S_STR), "set when built");
}

}  // namespace
