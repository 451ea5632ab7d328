// Control values, operator input, colours and attributes.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/look.h"
#include "test_panels.h"

namespace look = ui::look;

TEST_F(UiFixture, StringCommitReachesItsCallback) {
    ASSERT_EQ(UiTest_TypeAndCommit(main_, M_STR, "230,5"), 0);
    ASSERT_EQ(Seen(EVENT_COMMIT).size(), 1u);
    const auto& commit = Events().back();
    EXPECT_EQ(commit.panel, main_);
    EXPECT_EQ(commit.control, M_STR);
    EXPECT_EQ(commit.event, EVENT_COMMIT);
    char text[4];
    GetCtrlVal(main_, M_STR, text);
    EXPECT_STREQ(text, "230") << "cut to the buffer, always ended";
    std::string full;
    GetCtrlVal(main_, M_STR, full);
    EXPECT_EQ(full, "230,5");
}

TEST_F(UiFixture, LeavingAChangedFieldCommitsOnce) {
    UiTest_Type(main_, M_STR, "12");
    EXPECT_TRUE(Seen(EVENT_COMMIT).empty());
    UiTest_LeaveField(main_, M_STR);
    UiTest_LeaveField(main_, M_STR);
    EXPECT_EQ(Seen(EVENT_COMMIT).size(), 1u);
}

TEST_F(UiFixture, ProgrammaticChangesNeverCallBack) {
    InsertListItem(main_, M_LIST, -1, "a", 1);
    InsertListItem(main_, M_LIST, -1, "b", 2);
    SetCtrlVal(main_, M_STR, "1");
    SetCtrlVal(main_, M_NUM, 2.5);
    SetCtrlVal(main_, M_CHK, 1);
    SetCtrlVal(main_, M_TGL, 1);
    SetCtrlVal(main_, M_RING, 5);
    SetCtrlVal(main_, M_LIST, 2);
    SetCtrlIndex(main_, M_LIST, 0);
    SetCtrlVal(main_, M_TEXTBOX, "notes");
    SetActiveCtrl(main_, M_STR);
    DeleteListItem(main_, M_LIST, 0, -1);
    EXPECT_TRUE(Events().empty());
}

TEST_F(UiFixture, ValuesReadBackByKind) {
    struct Case {
        int control;
        double set;
        double expected;
    };
    const Case cases[] = {
        {M_STR, 1.5, 1.5}, {M_NUM, -230.25, -230.25}, {M_CHK, 5, 1},       {M_TGL, 1, 1},  {M_LED, 1, 1},
        {M_LED, 0, 0},     {M_SLIDE, 40, 40},         {M_SLIDE, 150, 100}, {M_RING, 8, 8}, {M_MSG, 3, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SetCtrlVal(main_, c.control, c.set), 0) << c.control;
        double d = -1;
        int i = -1;
        EXPECT_EQ(GetCtrlVal(main_, c.control, &d), 0);
        EXPECT_EQ(GetCtrlVal(main_, c.control, &i), 0);
        EXPECT_DOUBLE_EQ(d, c.expected) << c.control;
        EXPECT_EQ(i, static_cast<int>(c.expected)) << c.control;
    }
    EXPECT_LT(SetCtrlVal(main_, M_CMD, "x"), 0) << "a button holds no text value";
    EXPECT_LT(SetCtrlVal(main_, M_CHK, "x"), 0);
    int style = 0;
    GetCtrlAttribute(main_, M_STR, ATTR_CTRL_STYLE, &style);
    EXPECT_EQ(style, CTRL_STRING);
    GetCtrlAttribute(main_, M_CHK, ATTR_CTRL_STYLE, &style);
    EXPECT_EQ(style, CTRL_CHECK_BOX);
}

TEST_F(UiFixture, OperatorClicksReachCallbacksUnlessDimmedOrIndicator) {
    EXPECT_EQ(UiTest_Click(main_, M_CHK), 0);
    EXPECT_EQ(UiTest_Click(main_, M_CMD), 0);
    EXPECT_EQ(Seen(EVENT_COMMIT).size(), 2u);
    int on = 0;
    GetCtrlVal(main_, M_CHK, &on);
    EXPECT_EQ(on, 1);

    SetCtrlAttribute(main_, M_CMD, ATTR_DIMMED, 1);
    int dimmed = 0;
    GetCtrlAttribute(main_, M_CMD, ATTR_DIMMED, &dimmed);
    EXPECT_EQ(dimmed, 1);
    EXPECT_FALSE(UiTest_Enabled(main_, M_CMD));
    EXPECT_LT(UiTest_Click(main_, M_CMD), 0);
    EXPECT_LT(UiTest_TypeAndCommit(main_, M_INDICATOR, "1"), 0);
    SetPanelAttribute(main_, ATTR_DIMMED, 1);
    EXPECT_LT(UiTest_Click(main_, M_CHK), 0);
    EXPECT_EQ(Seen(EVENT_COMMIT).size(), 2u);
}

TEST_F(UiFixture, ToggleShowsItsStateTextsAndColours) {
    SetCtrlAttribute(main_, M_TGL, ATTR_ON_TEXT, "U1 on");
    SetCtrlAttribute(main_, M_TGL, ATTR_OFF_TEXT, "U1");
    SetCtrlAttribute(main_, M_TGL, ATTR_ON_COLOR, 0x660000);
    SetCtrlAttribute(main_, M_TGL, ATTR_LABEL_COLOR, VAL_WHITE);
    UiTest_Click(main_, M_TGL);
    EXPECT_EQ(UiTest_Text(main_, M_TGL), "U1 on");
    EXPECT_EQ(UiTest_BackColor(main_, M_TGL), 0x660000);
    EXPECT_EQ(UiTest_TextColor(main_, M_TGL), VAL_WHITE);
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(Events()[0].event, EVENT_VAL_CHANGED);
    EXPECT_EQ(Events()[1].event, EVENT_COMMIT);
    SetCtrlVal(main_, M_TGL, 0);
    EXPECT_EQ(UiTest_Text(main_, M_TGL), "U1");
}

TEST_F(UiFixture, ColoursAndLabelsReadBack) {
    struct Case {
        int control, attribute, value;
    };
    const Case cases[] = {
        {M_LAMP, ATTR_TEXT_BGCOLOR, VAL_RED},        {M_MSG, ATTR_TEXT_COLOR, VAL_WHITE},
        {M_MSG, ATTR_TEXT_BGCOLOR, VAL_TRANSPARENT}, {M_CMD, ATTR_CMD_BUTTON_COLOR, 0x123456},
        {M_CMD, ATTR_LABEL_COLOR, VAL_YELLOW},       {M_LED, ATTR_ON_COLOR, 0x00FF00},
        {M_STR, ATTR_LABEL_COLOR, VAL_DK_GRAY},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(SetCtrlAttribute(main_, c.control, c.attribute, c.value), 0);
        int v = -1;
        GetCtrlAttribute(main_, c.control, c.attribute, &v);
        EXPECT_EQ(v, c.value) << c.control << " " << c.attribute;
    }
    EXPECT_EQ(UiTest_BackColor(main_, M_LAMP), VAL_RED);
    SetCtrlVal(main_, M_LED, 1);
    EXPECT_EQ(UiTest_BackColor(main_, M_LED), 0x00FF00);

    SetCtrlAttribute(main_, M_CMD, ATTR_LABEL_TEXT, "Übernehmen");
    SetCtrlAttribute(main_, M_STR, ATTR_LABEL_TEXT, "电压");
    std::string label;
    GetCtrlAttribute(main_, M_STR, ATTR_LABEL_TEXT, label);
    EXPECT_EQ(label, "电压");
    EXPECT_EQ(UiTest_Text(main_, M_CMD), "Übernehmen");
}

TEST_F(UiFixture, EveryKindShowsTheColoursTheProgramGivesIt) {
    constexpr int kText = 0x660000, kBack = 0xFFFFCC;
    SetCtrlVal(main_, M_STR, "230");
    SetCtrlVal(main_, M_NUM, 1.5);
    SetCtrlVal(main_, M_TEXTBOX, "notes");
    for (const char* row : {"H2", "H3", "H4"}) InsertListItem(main_, M_LIST, -1, row, 0);
    struct Case {
        int control;
        int textAttribute;  // 0: the control shows no text
        int backAttribute;
    };
    const Case cases[] = {
        {M_STR, ATTR_TEXT_COLOR, ATTR_TEXT_BGCOLOR},
        {M_NUM, ATTR_TEXT_COLOR, ATTR_TEXT_BGCOLOR},
        {M_TEXTBOX, ATTR_TEXT_COLOR, ATTR_TEXT_BGCOLOR},
        {M_CHK, ATTR_TEXT_COLOR, ATTR_TEXT_BGCOLOR},
        {M_RING, ATTR_TEXT_COLOR, ATTR_TEXT_BGCOLOR},
        {M_LIST, ATTR_TEXT_COLOR, ATTR_TEXT_BGCOLOR},
        {M_MSG, ATTR_TEXT_COLOR, ATTR_TEXT_BGCOLOR},
        {M_CMD, ATTR_LABEL_COLOR, ATTR_CMD_BUTTON_COLOR},
        {M_TGL, ATTR_TEXT_COLOR, ATTR_OFF_COLOR},
        {M_FRAME, 0, ATTR_TEXT_BGCOLOR},
        {M_LAMP, 0, ATTR_TEXT_BGCOLOR},
        {M_LED, 0, ATTR_OFF_COLOR},
        {M_CANVAS, 0, ATTR_PICT_BGCOLOR},
    };
    for (const auto& c : cases) {
        if (c.textAttribute != 0) {
            ASSERT_EQ(SetCtrlAttribute(main_, c.control, c.textAttribute, kText), 0);
        }
        ASSERT_EQ(SetCtrlAttribute(main_, c.control, c.backAttribute, kBack), 0);
    }
    // Set while the panel was hidden, and still so once it is on show.
    for (bool shown : {false, true}) {
        if (shown) DisplayPanel(main_);
        for (const auto& c : cases) {
            EXPECT_EQ(UiTest_BackColor(main_, c.control), kBack) << c.control << (shown ? " shown" : "");
            EXPECT_EQ(UiTest_TextColor(main_, c.control), c.textAttribute != 0 ? kText : -1) << c.control;
        }
    }
}

TEST_F(UiFixture, DimmedControlsShowDimmedTextAndKeepTheirFaces) {
    // Program colours, defaults and a lit toggle alike: dimmed, the text is grey, the face stays.
    SetCtrlAttribute(main_, M_TGL, ATTR_ON_COLOR, 0x660000);
    SetCtrlAttribute(main_, M_TGL, ATTR_TEXT_COLOR, VAL_WHITE);
    SetCtrlVal(main_, M_TGL, 1);
    SetCtrlAttribute(main_, M_CMD, ATTR_CMD_BUTTON_COLOR, 0x123456);
    SetCtrlAttribute(main_, M_CMD, ATTR_LABEL_COLOR, VAL_YELLOW);
    SetCtrlAttribute(main_, M_STR, ATTR_TEXT_COLOR, VAL_RED);
    SetCtrlVal(main_, M_STR, "230");
    const struct {
        int control, text, dimmedBack;
    } cases[] = {
        {M_TGL, VAL_WHITE, 0x660000},          {M_CMD, VAL_YELLOW, 0x123456},
        {M_STR, VAL_RED, look::kDimmedFace},   {M_CHK, look::kText, VAL_TRANSPARENT},
        {M_MSG, look::kText, VAL_TRANSPARENT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UiTest_TextColor(main_, c.control), c.text) << c.control;
        SetCtrlAttribute(main_, c.control, ATTR_DIMMED, 1);
        EXPECT_EQ(UiTest_TextColor(main_, c.control), look::kDimmedText) << c.control;
        EXPECT_EQ(UiTest_BackColor(main_, c.control), c.dimmedBack) << c.control;
        SetCtrlAttribute(main_, c.control, ATTR_DIMMED, 0);
        EXPECT_EQ(UiTest_TextColor(main_, c.control), c.text) << c.control;
        // A dimmed panel dims what is on it.
        SetPanelAttribute(main_, ATTR_DIMMED, 1);
        EXPECT_EQ(UiTest_TextColor(main_, c.control), look::kDimmedText) << c.control;
        SetPanelAttribute(main_, ATTR_DIMMED, 0);
    }
}

TEST_F(UiFixture, PressedToggleLooksPressedWhateverItsFace) {
    // No colour, a button colour, an off colour: pressed it shows its on colour, also dimmed.
    const int faces[][2] = {{0, 0}, {ATTR_CMD_BUTTON_COLOR, 0x336699}, {ATTR_OFF_COLOR, 0x996633}};
    for (const auto& face : faces) {
        UiTest_Reset();
        main_ = LoadPanel(0, "Orvanta.uir", P_MAIN);
        if (face[0] != 0) SetCtrlAttribute(main_, M_TGL, face[0], face[1]);
        int on = -1, off = -1;
        GetCtrlAttribute(main_, M_TGL, ATTR_ON_COLOR, &on);
        GetCtrlAttribute(main_, M_TGL, ATTR_OFF_COLOR, &off);
        EXPECT_EQ(on, look::kButtonOn) << face[0];
        EXPECT_EQ(off, face[0] != 0 ? face[1] : look::kButton) << face[0];
        EXPECT_EQ(UiTest_BackColor(main_, M_TGL), off) << face[0];
        ASSERT_EQ(UiTest_Click(main_, M_TGL), 0);
        EXPECT_EQ(UiTest_BackColor(main_, M_TGL), on) << face[0];
        SetCtrlAttribute(main_, M_TGL, ATTR_DIMMED, 1);
        EXPECT_EQ(UiTest_BackColor(main_, M_TGL), on) << face[0] << " dimmed";
    }
}

TEST_F(UiFixture, LampsShowTheColourOfTheirStateAndHiddenOnesNothing) {
    SetCtrlAttribute(main_, M_LED, ATTR_ON_COLOR, VAL_RED);
    EXPECT_EQ(UiTest_BackColor(main_, M_LED), look::kLedOff) << "the on colour waits until it is lit";
    SetCtrlVal(main_, M_LED, 1);
    EXPECT_EQ(UiTest_BackColor(main_, M_LED), VAL_RED);
    SetCtrlAttribute(main_, M_LAMP, ATTR_TEXT_BGCOLOR, VAL_GREEN);
    EXPECT_EQ(UiTest_BackColor(main_, M_LAMP), VAL_GREEN);
    for (int lamp : {M_LED, M_LAMP}) {
        SetCtrlAttribute(main_, lamp, ATTR_VISIBLE, 0);
        EXPECT_EQ(UiTest_BackColor(main_, lamp), VAL_TRANSPARENT) << lamp;
    }
}

// A lamp whose state is not confirmed keeps its colour and shows stripes across it while lit.
TEST_F(UiFixture, AHatchedLampShowsStripesWhileLit) {
    SetCtrlAttribute(main_, M_LED, ATTR_ON_COLOR, VAL_YELLOW);
    ASSERT_EQ(SetCtrlAttribute(main_, M_LED, ATTR_LAMP_HATCHED, 1), UIE_NO_ERROR);
    EXPECT_FALSE(UiTest_Striped(main_, M_LED)) << "a dark lamp shows no stripes";
    SetCtrlVal(main_, M_LED, 1);
    EXPECT_TRUE(UiTest_Striped(main_, M_LED));
    EXPECT_EQ(UiTest_BackColor(main_, M_LED), VAL_YELLOW);
    int hatched = 0;
    GetCtrlAttribute(main_, M_LED, ATTR_LAMP_HATCHED, &hatched);
    EXPECT_EQ(hatched, 1);
    SetCtrlAttribute(main_, M_LED, ATTR_LAMP_HATCHED, 0);
    EXPECT_FALSE(UiTest_Striped(main_, M_LED));
    EXPECT_EQ(UiTest_BackColor(main_, M_LED), VAL_YELLOW);
    EXPECT_EQ(SetCtrlAttribute(main_, M_LAMP, ATTR_LAMP_HATCHED, 1), UIE_BAD_ATTRIBUTE) << "LEDs only";
    EXPECT_FALSE(UiTest_Striped(main_, M_LAMP));
}

TEST(UiColor, MakeAndMultiply) {
    EXPECT_EQ(MakeColor(255, 255, 255), VAL_WHITE);
    EXPECT_EQ(MakeColor(0, 255, 0), VAL_GREEN);
    EXPECT_EQ(MakeColor(300, -1, 6), 0xFF0006) << "components are limited";
    struct Case {
        int color;
        float factor;
        int expected;
    };
    const Case cases[] = {
        {MakeColor(255, 128, 1), 0.5f, MakeColor(127, 64, 0)},
        {MakeColor(200, 100, 10), 2.0f, MakeColor(255, 200, 20)},
        {VAL_WHITE, -1.0f, VAL_BLACK},
        {0xF0F1F3, 0.5f, 0x787879},
    };
    for (const auto& c : cases) EXPECT_EQ(MultiplyColor(c.color, c.factor), c.expected);
}

namespace {
// The widget the operator would press keys on.
QWidget* WidgetOf(int panel, int control) {
    for (QWidget* w : QApplication::allWidgets())
        if (w->property("uiPanel").toInt() == panel && w->property("uiCtrl").toInt() == control) return w;
    return nullptr;
}
}  // namespace

TEST_F(UiFixture, KeysAndFocusReachTheControl) {
    DisplayPanel(main_);
    SetActiveCtrl(main_, M_GRAPH);
    EXPECT_EQ(GetActiveCtrl(main_), M_GRAPH);
    QWidget* focus = WidgetOf(main_, M_GRAPH);
    ASSERT_NE(focus, nullptr);
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QApplication::sendEvent(focus, &up);
    QApplication::sendEvent(focus, &digit);
    ASSERT_EQ(Seen(EVENT_KEYPRESS).size(), 2u);
    EXPECT_EQ(Events()[0].data1, VAL_UP_ARROW_VKEY);
    EXPECT_EQ(Events()[1].data1, '7');
    EXPECT_TRUE(Seen(EVENT_GOT_FOCUS).empty()) << "focus given by the program is no event";
    UiTest_Focus(main_, M_STR);
    EXPECT_EQ(Seen(EVENT_GOT_FOCUS).size(), 1u);
}

TEST_F(UiFixture, ShortcutKeyCommitsItsButton) {
    SetCtrlAttribute(main_, M_CMD, ATTR_SHORTCUT_KEY, VAL_RIGHT_ARROW_VKEY);
    DisplayPanel(main_);
    QWidget* button = WidgetOf(main_, M_CMD);
    ASSERT_NE(button, nullptr);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(button, &right);
    ASSERT_EQ(Seen(EVENT_COMMIT).size(), 1u);
    EXPECT_EQ(Events().back().control, M_CMD);
}

TEST_F(UiFixture, TextCursorGoesWhereTheProgramPutsIt) {
    SetCtrlVal(main_, M_STR, "5");
    SetCtrlAttribute(main_, M_STR, ATTR_TEXT_SELECTION_LENGTH, 0);
    SetCtrlAttribute(main_, M_STR, ATTR_TEXT_SELECTION_START, 1);
    int start = -1, length = -1;
    GetCtrlAttribute(main_, M_STR, ATTR_TEXT_SELECTION_START, &start);
    GetCtrlAttribute(main_, M_STR, ATTR_TEXT_SELECTION_LENGTH, &length);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(length, 0);
}

TEST_F(UiFixture, WaitsAndClockPassInstantlyInTests) {
    const double before = Timer();
    Delay(1.5);
    Delay(-3);
    EXPECT_DOUBLE_EQ(Timer() - before, 1.5);
    static double asked = 0;
    SetDelayHook([](double s) { asked += s; });
    SetClockHook([] { return 42.0; });
    Delay(0.25);
    EXPECT_DOUBLE_EQ(asked, 0.25);
    EXPECT_DOUBLE_EQ(Timer(), 42.0);
    EXPECT_DOUBLE_EQ(UiTest_VirtualTime(), 1.5);
}

TEST_F(UiFixture, WaitAndMouseCursors) {
    SetMouseCursor(VAL_GROUP_CURSOR);
    EXPECT_EQ(UiTest_CursorShape(), VAL_GROUP_CURSOR);
    SetWaitCursor(1);
    SetWaitCursor(1);
    EXPECT_EQ(UiTest_CursorShape(), VAL_HOUR_GLASS_CURSOR);
    EXPECT_EQ(GetWaitCursorState(), 1);
    SetWaitCursor(0);
    EXPECT_EQ(UiTest_CursorShape(), VAL_GROUP_CURSOR) << "one call undoes any number of wait calls";
    SetMouseCursor(VAL_DEFAULT_CURSOR);
    EXPECT_EQ(UiTest_CursorShape(), VAL_DEFAULT_CURSOR);
}

TEST_F(UiFixture, NumericWithAColourIsAColourPicker) {
    int color = 0, style = 0;
    GetCtrlVal(main_, M_COLOR, &color);
    GetCtrlAttribute(main_, M_COLOR, ATTR_CTRL_STYLE, &style);
    EXPECT_EQ(color, 0x660000);
    EXPECT_EQ(style, CTRL_COLOR_NUMERIC);
    SetCtrlVal(main_, M_COLOR, 0x123456);
    GetCtrlVal(main_, M_COLOR, &color);
    EXPECT_EQ(color, 0x123456);
    EXPECT_TRUE(Events().empty());
    ASSERT_EQ(UiTest_PickColor(main_, M_COLOR, 0x00FF80), 0);
    GetCtrlVal(main_, M_COLOR, &color);
    EXPECT_EQ(color, 0x00FF80);
    EXPECT_EQ(UiTest_BackColor(main_, M_COLOR), 0x00FF80);
    EXPECT_EQ(Seen(EVENT_COMMIT).size(), 1u);
    EXPECT_LT(SetCtrlVal(main_, M_COLOR, "red"), 0);
    EXPECT_LT(UiTest_PickColor(main_, M_NUM, 0), 0) << "a plain numeric picks no colour";
}
