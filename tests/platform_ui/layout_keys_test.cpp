// Resizable panels and their anchored controls, round lamps, program keys, Ctrl+letter shortcuts
// and tooltips.
#include <QImage>
#include <QWidget>

#include "platform/ui/ui_internal.h"
#include "test_panels.h"

namespace {

struct Rect {
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
};

Rect RectOf(int panel, int control) {
    Rect r{};
    GetCtrlAttribute(panel, control, ATTR_LEFT, &r.left);
    GetCtrlAttribute(panel, control, ATTR_TOP, &r.top);
    GetCtrlAttribute(panel, control, ATTR_WIDTH, &r.width);
    GetCtrlAttribute(panel, control, ATTR_HEIGHT, &r.height);
    return r;
}

}  // namespace

// Where each anchor puts a 100 x 50 control at (10, 20) of a 400 x 300 panel grown to 500 x 360
// (dw 100, dh 60, a square grows by 60).
TEST(AnchoredRect, EachFlagMovesOrGrowsByWhatThePanelGrew) {
    struct Case {
        unsigned flags;
        Rect expected;
    };
    const Case cases[] = {
        {CF_NONE, {10, 20, 100, 50}},         {CF_GROW_X, {10, 20, 200, 50}},
        {CF_GROW_Y, {10, 20, 100, 110}},      {CF_STICK_RIGHT, {110, 20, 100, 50}},
        {CF_STICK_BOTTOM, {10, 80, 100, 50}}, {CF_STICK_BOTTOM | CF_GROW_X, {10, 80, 200, 50}},
        {CF_GROW_SQUARE, {10, 20, 160, 110}}, {CF_GROW_X | CF_GROW_Y | CF_BESIDE_SQUARE, {70, 20, 140, 110}},
    };
    for (const Case& c : cases) {
        const CtrlDef def{2, "X", CtrlKind::Graph, "", 10, 20, 100, 50, nullptr, {}, c.flags};
        const QRect r = ui::AnchoredRect(def, QSize(400, 300), QSize(500, 360));
        EXPECT_EQ((Rect{r.left(), r.top(), r.width(), r.height()}), c.expected) << c.flags;
        // Never smaller than the table: a panel at (or under) its size leaves the rectangle alone.
        const QRect same = ui::AnchoredRect(def, QSize(400, 300), QSize(400, 300));
        EXPECT_EQ((Rect{same.left(), same.top(), same.width(), same.height()}), (Rect{10, 20, 100, 50}));
    }
}

TEST_F(UiFixture, AResizablePanelPlacesItsControlsAndKeepsItsSmallestSize) {
    const int grow = LoadPanel(0, "Orvanta.uir", P_GROW);
    DisplayPanel(grow);
    const Rect field = RectOf(grow, G_FIELD);
    SetPanelAttribute(grow, ATTR_WIDTH, kGrowW + 200);
    SetPanelAttribute(grow, ATTR_HEIGHT, kGrowH + 100);
    EXPECT_EQ(RectOf(grow, G_FIELD), field);
    EXPECT_EQ(RectOf(grow, G_QUIT), (Rect{510, 10, 80, 26}));
    EXPECT_EQ(RectOf(grow, G_BAR), (Rect{10, 376, 580, 20}));
    EXPECT_EQ(RectOf(grow, G_CANVAS), (Rect{10, 70, 200, 200}));
    EXPECT_EQ(RectOf(grow, G_GRAPH), (Rect{220, 70, 370, 300}));
    SetPanelAttribute(grow, ATTR_WIDTH, 100);
    int width = 0;
    GetPanelAttribute(grow, ATTR_WIDTH, &width);
    EXPECT_EQ(width, kGrowW);
    // A panel that is not resizable keeps the size it is given.
    SetPanelAttribute(main_, ATTR_WIDTH, 500);
    GetPanelAttribute(main_, ATTR_WIDTH, &width);
    EXPECT_EQ(width, 500);
}

// The program draws for the canvas of the table; a grown canvas shows the drawing scaled up.
TEST_F(UiFixture, AGrownCanvasShowsItsDrawingScaled) {
    const int grow = LoadPanel(0, "Orvanta.uir", P_GROW);
    DisplayPanel(grow);
    SetCtrlAttribute(grow, G_CANVAS, ATTR_PICT_BGCOLOR, VAL_WHITE);
    SetCtrlAttribute(grow, G_CANVAS, ATTR_PEN_FILL_COLOR, VAL_BLUE);
    SetCtrlAttribute(grow, G_CANVAS, ATTR_PEN_COLOR, VAL_BLUE);
    CanvasDrawRect(grow, G_CANVAS, MakeRect(0, 0, 100, 100), VAL_DRAW_FRAME_AND_INTERIOR);
    SetPanelAttribute(grow, ATTR_WIDTH, kGrowW + 300);
    SetPanelAttribute(grow, ATTR_HEIGHT, kGrowH + 300);
    ui::Ctrl* canvas = ui::FindCtrl(grow, G_CANVAS);
    ASSERT_NE(canvas, nullptr);
    ASSERT_EQ(canvas->widget->width(), 400);
    const QImage image = canvas->widget->grab().toImage();
    EXPECT_EQ(image.pixelColor(390, 390).rgb() & 0xFFFFFF, static_cast<unsigned>(VAL_BLUE));
}

// A lamp made of a text message is round: its corners show the panel, its middle the colour.
TEST_F(UiFixture, ATextMessageLampIsRound) {
    const int grow = LoadPanel(0, "Orvanta.uir", P_GROW);
    DisplayPanel(grow);
    EXPECT_EQ(UiTest_BackColor(grow, G_LAMP), 0x00FF00);
    ui::Ctrl* lamp = ui::FindCtrl(grow, G_LAMP);
    ASSERT_NE(lamp, nullptr);
    QImage image(lamp->widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    lamp->widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(10, 10).rgb() & 0xFFFFFF, 0x00FF00u);
}

// A program key commits its control from another window, text fields included, but not while a
// modal dialog is open.
TEST_F(UiFixture, AProgramKeyWorksFromEveryWindowUnlessADialogIsOpen) {
    DisplayPanel(main_);
    const int other = LoadPanel(0, "Orvanta.uir", P_GROW);
    DisplayPanel(other);
    ASSERT_EQ(SetProgramKey(VAL_F12_VKEY, main_, M_CMD), 0);
    UiTest_PressKey(other, G_FIELD, VAL_F12_VKEY);
    EXPECT_EQ(Seen(EVENT_COMMIT), (std::vector<std::pair<int, int>>{{M_CMD, EVENT_COMMIT}}));
    Events().clear();
    UiTest_PressKey(other, G_FIELD, VAL_F1_VKEY);  // no program key
    EXPECT_TRUE(Seen(EVENT_COMMIT).empty());
    const int dialog = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    InstallPopup(dialog);
    UiTest_PressKey(dialog, D_INPUT, VAL_F12_VKEY);
    EXPECT_TRUE(Seen(EVENT_COMMIT).empty()) << "the dialog is answered first";
    RemovePopup(dialog);
    SetProgramKey(VAL_F12_VKEY, main_, 0);
    UiTest_PressKey(other, G_FIELD, VAL_F12_VKEY);
    EXPECT_TRUE(Seen(EVENT_COMMIT).empty()) << "taken away";
}

// Ctrl+letter is a shortcut of a dialog's button, pressed in the dialog's text field too.
TEST_F(UiFixture, ACtrlLetterShortcutCommitsItsButton) {
    const int dialog = LoadPanel(main_, "Orvanta.uir", P_DIALOG);
    InstallPopup(dialog);
    SetCtrlAttribute(dialog, D_OK, ATTR_SHORTCUT_KEY, VAL_MENUKEY_MODIFIER | 'S');
    UiTest_PressKey(dialog, D_INPUT, VAL_MENUKEY_MODIFIER | 'R');
    int panel = 0, control = 0;
    EXPECT_EQ(GetUserEvent(0, &panel, &control), EVENT_NONE);
    UiTest_PressKey(dialog, D_INPUT, VAL_MENUKEY_MODIFIER | 'S');
    EXPECT_EQ(GetUserEvent(0, &panel, &control), EVENT_COMMIT);
    EXPECT_EQ(control, D_OK);
}

TEST_F(UiFixture, ATooltipIsSetAndReadBack) {
    EXPECT_EQ(SetCtrlAttribute(main_, M_CMD, ATTR_TOOLTIP_TEXT, "Switch the outputs off"), 0);
    std::string text;
    GetCtrlAttribute(main_, M_CMD, ATTR_TOOLTIP_TEXT, text);
    EXPECT_EQ(text, "Switch the outputs off");
}
