#pragma once
// Small panels for the tests: every control kind once, a dialog, and a tab sheet.
#include "platform/ui/easytab.h"
#include "platform/ui/uitest.h"

enum TestPanel { P_MAIN = 1, P_DIALOG = 2, P_SHEET = 3, P_GROW = 4 };

enum MainCtrl {
    M_STR = 2,
    M_NUM,
    M_TEXTBOX,
    M_CHK,
    M_CMD,
    M_TGL,
    M_RING,
    M_LIST,
    M_MSG,
    M_LED,
    M_GRAPH,
    M_CANVAS,
    M_PIC,
    M_SLIDE,
    M_FRAME,
    M_HIDDEN,
    M_TABS,
    M_INDICATOR,
    M_LAMP,
    M_COLOR,
};
enum DialogCtrl { D_CANCEL = 2, D_OK, D_INPUT, D_RING, D_UNBOUND };
enum SheetCtrl { S_STR = 2 };
// A resizable panel: a field that stays, a button at the right edge, a bar at the bottom, a square
// canvas and a graph beside it, and a round lamp.
enum GrowCtrl { G_FIELD = 2, G_QUIT, G_BAR, G_CANVAS, G_GRAPH, G_LAMP };
inline constexpr int kGrowW = 400, kGrowH = 300;

// What the bound callbacks saw.
struct Seen {
    int panel, control, event, data1, data2;
};
std::vector<Seen>& Events();
void BindTestCallbacks();

#include <gtest/gtest.h>

class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        UiTest_Reset();
        Events().clear();
        BindTestCallbacks();
        main_ = LoadPanel(0, "Orvanta.uir", P_MAIN);
        ASSERT_GT(main_, 0);
    }
    void TearDown() override { UiTest_Reset(); }

    // The events of one kind that reached the callbacks, as (control, event) pairs.
    static std::vector<std::pair<int, int>> Seen(int event) {
        std::vector<std::pair<int, int>> out;
        for (const auto& e : Events())
            if (e.event == event) out.emplace_back(e.control, e.event);
        return out;
    }

    int main_ = 0;
};
