// Panels: loading, handles, attributes, the snapshot, and harmless bad handles.
#include <QImage>
#include <QTimer>
#include <cstdio>

#include "test_panels.h"

TEST_F(UiFixture, LoadPanelGivesDistinctHandlesAndRefusesWhatIsNotThere) {
    const int child = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    const int second = LoadPanel(0, "some/dir/orvanta.UIR", P_MAIN);
    EXPECT_GT(child, 0);
    EXPECT_GT(second, 0);
    EXPECT_NE(child, main_);
    EXPECT_NE(second, child);
    EXPECT_LT(LoadPanel(0, "Orvanta.uir", 99), 0);
    EXPECT_LT(LoadPanel(0, "Other.uir", P_MAIN), 0);
    EXPECT_LT(LoadPanel(0, nullptr, P_MAIN), 0);
    EXPECT_LT(LoadPanel(12345, "Orvanta.uir", P_DIALOG), 0);
    int parent = 0;
    EXPECT_EQ(GetPanelAttribute(child, ATTR_PANEL_PARENT, &parent), 0);
    EXPECT_EQ(parent, main_);
}

TEST_F(UiFixture, BadHandlesAndControlsDoNothingAndFail) {
    const int bad = main_ + 1000;
    int i = 0;
    double d = 0;
    std::string s;
    char buf[8];
    float y[3] = {1, 2, 3};
    const std::vector<std::pair<const char*, int>> calls = {
        {"DisplayPanel", DisplayPanel(bad)},
        {"HidePanel", HidePanel(bad)},
        {"DiscardPanel", DiscardPanel(bad)},
        {"InstallPopup", InstallPopup(bad)},
        {"RemovePopup", RemovePopup(bad)},
        {"SetPanelAttribute", SetPanelAttribute(bad, ATTR_TITLE, "x")},
        {"SetCtrlVal panel", SetCtrlVal(bad, M_STR, 1)},
        {"SetCtrlVal control", SetCtrlVal(main_, 999, "x")},
        {"GetCtrlVal int", GetCtrlVal(main_, 999, &i)},
        {"GetCtrlVal double", GetCtrlVal(bad, M_STR, &d)},
        {"GetCtrlVal string", GetCtrlVal(main_, -5, s)},
        {"GetCtrlVal buffer", GetCtrlVal(main_, 999, buf)},
        {"SetCtrlAttribute", SetCtrlAttribute(main_, 999, ATTR_DIMMED, 1)},
        {"GetCtrlAttribute", GetCtrlAttribute(bad, M_STR, ATTR_VISIBLE, &i)},
        {"attribute of another kind", SetCtrlAttribute(main_, M_STR, ATTR_PEN_WIDTH, 2)},
        {"InsertListItem", InsertListItem(main_, M_STR, -1, "x", 1)},
        {"InsertListItem index", InsertListItem(main_, M_LIST, 5, "x", 1)},
        {"SetCtrlIndex", SetCtrlIndex(main_, M_LIST, 0)},
        {"DeleteListItem", DeleteListItem(main_, M_RING, 7, 1)},
        {"PlotY on a string", PlotY(main_, M_STR, y, 3, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1, VAL_RED)},
        {"PlotY null data", PlotY(main_, M_GRAPH, static_cast<const float*>(nullptr), 3, 0, 24, 0, 1, 0)},
        {"DeleteGraphPlot", DeleteGraphPlot(main_, M_GRAPH, 77, VAL_IMMEDIATE_DRAW)},
        {"CanvasDrawLine", CanvasDrawLine(bad, M_CANVAS, MakePoint(0, 0), MakePoint(1, 1))},
        {"CanvasDrawRect on graph", CanvasDrawRect(main_, M_GRAPH, MakeRect(0, 0, 1, 1), VAL_DRAW_FRAME)},
        {"DisplayImageFile missing", DisplayImageFile(main_, M_PIC, "/nonexistent/none.bmp")},
        {"SavePanelImage", SavePanelImage(bad, "/tmp/x.png")},
        {"SetActiveCtrl", SetActiveCtrl(main_, 999)},
    };
    for (const auto& [name, status] : calls) EXPECT_LT(status, 0) << name;
    std::string text;
    EXPECT_EQ(GetCtrlVal(main_, M_STR, text), 0);
    EXPECT_EQ(text, "");
}

TEST_F(UiFixture, PanelAttributesReadBackAndDiscardForgetsTheHandle) {
    EXPECT_EQ(SetPanelAttribute(main_, ATTR_TITLE, "Orvanta"), 0);
    EXPECT_EQ(SetPanelAttribute(main_, ATTR_BACKCOLOR, 0x203040), 0);
    std::string title;
    int color = 0, width = 0, visible = 1;
    GetPanelAttribute(main_, ATTR_TITLE, title);
    GetPanelAttribute(main_, ATTR_BACKCOLOR, &color);
    GetPanelAttribute(main_, ATTR_WIDTH, &width);
    GetPanelAttribute(main_, ATTR_VISIBLE, &visible);
    EXPECT_EQ(title, "Orvanta");
    EXPECT_EQ(color, 0x203040);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(visible, 0);
    DisplayPanel(main_);
    GetPanelAttribute(main_, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 1);

    const int child = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    EXPECT_EQ(DiscardPanel(main_), 0);
    EXPECT_LT(SetCtrlVal(main_, M_STR, "x"), 0);
    EXPECT_LT(DisplayPanel(child), 0) << "a child goes with its parent";
}

TEST_F(UiFixture, HiddenControlReportsHiddenUntilShown) {
    int visible = 1;
    GetCtrlAttribute(main_, M_HIDDEN, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 0);
    EXPECT_FALSE(UiTest_Visible(main_, M_HIDDEN));
    SetCtrlAttribute(main_, M_HIDDEN, ATTR_VISIBLE, 1);
    GetCtrlAttribute(main_, M_HIDDEN, ATTR_VISIBLE, &visible);
    EXPECT_EQ(visible, 1);
    EXPECT_TRUE(UiTest_Visible(main_, M_HIDDEN));
    SetCtrlAttribute(main_, M_STR, ATTR_VISIBLE, 0);
    EXPECT_FALSE(UiTest_Visible(main_, M_STR));
    EXPECT_LT(UiTest_TypeAndCommit(main_, M_STR, "1"), 0) << "the operator cannot reach a hidden field";
    EXPECT_TRUE(Events().empty());
}

TEST_F(UiFixture, SavePanelImageDrawsThePanelWithItsSheets) {
    SetCtrlVal(main_, M_STR, "230.000");
    const int tab = EasyTab_ConvertFromCanvas(main_, M_TABS);
    int sheet = 0;
    EasyTab_LoadPanels(main_, tab, 1, "Orvanta.uir", nullptr, {{P_SHEET, &sheet}});
    SetCtrlAttribute(sheet, S_STR, ATTR_TEXT_BGCOLOR, VAL_RED);
    const std::string path = ::testing::TempDir() + "ui_panel.png";
    ASSERT_EQ(SavePanelImage(main_, path.c_str()), 0);
    QImage image(QString::fromStdString(path));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 640);
    EXPECT_EQ(image.height(), 660);
    EXPECT_EQ(image.pixelColor(530, 360).rgb() & 0xFFFFFF, 0x808080u) << "the grey lamp";
    bool red = false;  // the sheet's red field lies inside the tab area
    for (int y = 450; y < 650 && !red; ++y)
        for (int x = 10; x < 630 && !red; ++x) red = (image.pixelColor(x, y).rgb() & 0xFFFFFF) == 0xFF0000u;
    EXPECT_TRUE(red);
    std::remove(path.c_str());
    EXPECT_LT(SavePanelImage(main_, "/nonexistent-dir/x.png"), 0);
}

TEST_F(UiFixture, QuitUserInterfaceEndsTheLoopWithItsCode) {
    QTimer::singleShot(0, [] { QuitUserInterface(7); });
    EXPECT_EQ(RunUserInterface(), 7);
    // Closing the main window without a close handler ends the program the orderly way.
    DisplayPanel(main_);
    QTimer::singleShot(0, [this] { UiTest_Close(main_); });
    EXPECT_EQ(RunUserInterface(), 0);
}

TEST_F(UiFixture, UnboundCallbackNameIsReportedOnceAndIgnored) {
    ::testing::internal::CaptureStderr();
    const int a = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    const int b = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("NoSuchCB"), std::string::npos);
    EXPECT_EQ(err.find("NoSuchCB"), err.rfind("NoSuchCB"));
    EXPECT_EQ(UiTest_Click(b, D_UNBOUND), 0);
    EXPECT_TRUE(Events().empty());
    EXPECT_GT(a, 0);
}

TEST_F(UiFixture, ChildPanelPositionCountsFromItsParent) {
    const int child = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    SetPanelAttribute(child, ATTR_LEFT, 40);
    SetPanelAttribute(child, ATTR_TOP, 70);
    DisplayPanel(main_);
    DisplayPanel(child);
    int left = 0, top = 0;
    GetPanelAttribute(child, ATTR_LEFT, &left);
    GetPanelAttribute(child, ATTR_TOP, &top);
    EXPECT_EQ(left, 40);
    EXPECT_EQ(top, 70);
    const int tab = EasyTab_ConvertFromCanvas(main_, M_TABS);
    int sheet = 0;
    EasyTab_LoadPanels(main_, tab, 1, "Orvanta.uir", nullptr, {{P_SHEET, &sheet}});
    GetPanelAttribute(sheet, ATTR_LEFT, &left);
    GetPanelAttribute(sheet, ATTR_TOP, &top);
    EXPECT_GT(left, 10 - 1) << "a sheet lies inside the tab control";
    EXPECT_GT(top, 450);
}
