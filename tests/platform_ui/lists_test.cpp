// Rings and list boxes: items, values, selection, column codes.
#include "test_panels.h"

namespace {
std::vector<std::string> Labels(int panel, int control) {
    int n = 0;
    GetNumListItems(panel, control, &n);
    std::vector<std::string> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) GetLabelFromIndex(panel, control, i, out[static_cast<std::size_t>(i)]);
    return out;
}
}  // namespace

TEST_F(UiFixture, RingItemsComeFromTheResourceAndSelectByValue) {
    int n = 0, value = -1, index = -1;
    GetNumListItems(main_, M_RING, &n);
    EXPECT_EQ(n, 3);
    GetValueFromIndex(main_, M_RING, 1, &value);
    EXPECT_EQ(value, 5);
    EXPECT_EQ(Labels(main_, M_RING), (std::vector<std::string>{"Thin line", "Fat line", "Bars"}));
    EXPECT_EQ(SetCtrlVal(main_, M_RING, 5), 0);
    GetCtrlIndex(main_, M_RING, &index);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(UiTest_Text(main_, M_RING), "Fat line");
    EXPECT_EQ(SetCtrlVal(main_, M_RING, 7), UIE_NOT_IN_LIST) << "a value no item has";
    GetCtrlVal(main_, M_RING, &value);
    EXPECT_EQ(value, 5) << "the ring keeps its choice";
    GetIndexFromValue(main_, M_RING, &index, 8);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(GetIndexFromValue(main_, M_RING, &index, 9), UIE_NOT_IN_LIST);
}

TEST_F(UiFixture, ListItemsInsertReplaceDeleteAndClear) {
    struct Step {
        enum { Insert, Replace, Delete, Clear } op;
        int index, count;
        const char* label;
        std::vector<std::string> expected;
    };
    const Step steps[] = {
        {Step::Insert, -1, 0, "b", {"b"}},
        {Step::Insert, 0, 0, "a", {"a", "b"}},
        {Step::Insert, -1, 0, "d", {"a", "b", "d"}},
        {Step::Insert, 2, 0, "c", {"a", "b", "c", "d"}},
        {Step::Replace, 1, 0, "B", {"a", "B", "c", "d"}},
        {Step::Delete, 1, 2, nullptr, {"a", "d"}},
        {Step::Delete, 0, -1, nullptr, {}},
        {Step::Insert, -1, 0, "x", {"x"}},
        {Step::Clear, 0, 0, nullptr, {}},
    };
    int value = 10;
    for (const auto& s : steps) {
        switch (s.op) {
            case Step::Insert:
                EXPECT_GE(InsertListItem(main_, M_LIST, s.index, s.label, value++), 0);
                break;
            case Step::Replace:
                EXPECT_EQ(ReplaceListItem(main_, M_LIST, s.index, s.label, 99), 0);
                break;
            case Step::Delete:
                EXPECT_EQ(DeleteListItem(main_, M_LIST, s.index, s.count), 0);
                break;
            case Step::Clear:
                EXPECT_EQ(ClearListCtrl(main_, M_LIST), 0);
                break;
        }
        EXPECT_EQ(Labels(main_, M_LIST), s.expected);
    }
    int index = 0;
    GetCtrlIndex(main_, M_LIST, &index);
    EXPECT_EQ(index, -1) << "an empty list has no selection";
    EXPECT_LT(ReplaceListItem(main_, M_LIST, 0, "y", 1), 0);
}

TEST_F(UiFixture, ListRowsHonourColumnCodes) {
    struct Case {
        const char* label;
        std::vector<UiTestColumn> expected;
    };
    const Case cases[] = {
        {"1.\033p60r100.000", {{0, 'l', "1."}, {60, 'r', "100.000"}}},
        {"2.\033p60r3.000\033p110r120.000", {{0, 'l', "2."}, {60, 'r', "3.000"}, {110, 'r', "120.000"}}},
        {"42.\033p60lMains", {{0, 'l', "42."}, {60, 'l', "Mains"}}},
        {"\033p30cmiddle", {{30, 'c', "middle"}}},
        {"plain", {{0, 'l', "plain"}}},
        {"bad\033pxcode", {{0, 'l', "bad\033pxcode"}}},
    };
    for (const auto& c : cases) {
        int row = 0;
        GetNumListItems(main_, M_LIST, &row);
        ASSERT_EQ(InsertListItem(main_, M_LIST, -1, c.label, 0), 0);
        const auto got = UiTest_ListRow(main_, M_LIST, row);
        ASSERT_EQ(got.size(), c.expected.size()) << c.label;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].position, c.expected[i].position) << c.label;
            EXPECT_EQ(got[i].align, c.expected[i].align) << c.label;
            EXPECT_EQ(got[i].text, c.expected[i].text) << c.label;
        }
        std::string raw;
        GetLabelFromIndex(main_, M_LIST, row, raw);
        EXPECT_EQ(raw, c.label) << "the label keeps its codes";
    }
    char small[4];
    GetLabelFromIndex(main_, M_LIST, 0, small, sizeof small);
    EXPECT_STREQ(small, "1.\033");
}

TEST_F(UiFixture, OperatorChoicesOnRingsAndLists) {
    InsertListItem(main_, M_LIST, -1, "row 0", 100);
    InsertListItem(main_, M_LIST, -1, "row 1", 101);
    UiTest_SelectIndex(main_, M_RING, 2);
    UiTest_SelectIndex(main_, M_LIST, 1);
    const std::vector<std::pair<int, int>> expected = {
        {M_RING, EVENT_VAL_CHANGED}, {M_RING, EVENT_COMMIT}, {M_LIST, EVENT_VAL_CHANGED}};
    std::vector<std::pair<int, int>> got;
    for (const auto& e : Events()) got.emplace_back(e.control, e.event);
    EXPECT_EQ(got, expected) << "moving in a list is no commit";
    int value = 0;
    GetCtrlVal(main_, M_LIST, &value);
    EXPECT_EQ(value, 101);
    UiTest_Commit(main_, M_LIST);
    EXPECT_EQ(Seen(EVENT_COMMIT).size(), 2u);
}

TEST_F(UiFixture, CheckedListItems) {
    EXPECT_LT(CheckListItem(main_, M_LIST, 0, 1), 0) << "only in check mode";
    SetCtrlAttribute(main_, M_LIST, ATTR_CHECK_MODE, 1);
    for (int i = 0; i < 4; ++i) InsertListItem(main_, M_LIST, -1, "item", i);
    CheckListItem(main_, M_LIST, 1, 1);
    CheckListItem(main_, M_LIST, 3, 1);
    int checked = 0, count = 0;
    IsListItemChecked(main_, M_LIST, 1, &checked);
    GetNumCheckedItems(main_, M_LIST, &count);
    EXPECT_EQ(checked, 1);
    EXPECT_EQ(count, 2);
    EXPECT_LT(IsListItemChecked(main_, M_LIST, 4, &checked), 0);
}
