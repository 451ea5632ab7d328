// The row tables over the panels (tab-sheet channels and phases, the editors' frame) against the
// resource: every id in its row is the control of that channel or phase, of the kind its column
// stands for, and no control serves two columns.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/ui/uir.h"
#include "resources/editor_frame.h"
#include "resources/orvanta_uir.h"
#include "resources/pwr_table.h"

namespace {

const PanelDef* FindPanel(int id) {
    for (const PanelDef& p : UirPanels())
        if (p.id == id) return &p;
    return nullptr;
}

const CtrlDef* FindCtrl(int panel, int id) {
    const PanelDef* p = FindPanel(panel);
    if (!p) return nullptr;
    for (const CtrlDef& c : p->ctrls)
        if (c.id == id) return &c;
    return nullptr;
}

// One column of a row: the id, the kind it must be, and the name the resource gives it.
struct Cell {
    int id;
    CtrlKind kind;
    std::string name;
};

void ExpectCells(int panel, const std::vector<Cell>& cells, std::set<int>& seen) {
    for (const Cell& cell : cells) {
        SCOPED_TRACE(cell.name);
        const CtrlDef* c = FindCtrl(panel, cell.id);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->name, cell.name.c_str());
        EXPECT_EQ(c->kind, cell.kind);
        EXPECT_TRUE(seen.insert(cell.id).second) << "id " << cell.id << " in two columns";
    }
}

const char* const kChannels[] = {"U1", "U2", "U3", "I1", "I2", "I3"};

TEST(PwrTable, ChannelRowsHoldThatChannelsControls) {
    ASSERT_EQ(std::size(PWR_CHANNEL_CTRLS), std::size(kChannels));
    using enum CtrlKind;
    std::set<int> seen;
    for (std::size_t ch = 0; ch < std::size(kChannels); ++ch) {
        const PwrChannelCtrls& r = PWR_CHANNEL_CTRLS[ch];
        const std::string c = kChannels[ch];
        ExpectCells(PWR,
                    {{r.check, CheckBox, "PWR_CHK_" + c},
                     {r.led, Led, "PWR_LED_" + c},
                     {r.amplitude, String, "PWR_STR_" + c},
                     {r.amplitudeUnit, TextMsg, "PWR_LBL_UNIT_" + c},
                     {r.phase, String, "PWR_STR_PHASE_" + c},
                     {r.phaseUnit, TextMsg, "PWR_LBL_UNIT_PHASE" + c},
                     {r.upper, Command, "PWR_CMD_UPPER_" + c},
                     {r.lower, Command, "PWR_CMD_LOWER_" + c},
                     {r.upperLed, TextMsg, "PWR_LED_UPPER_" + c},
                     {r.lowerLed, TextMsg, "PWR_LED_LOWER_" + c},
                     {r.frame, TextMsg, "PWR_FRAME_" + c},
                     {r.caption, TextMsg, "PWR_LBL_" + c}},
                    seen);
    }
}

TEST(PwrTable, PhaseRowsHoldThatPhasesPower) {
    ASSERT_EQ(std::size(PWR_PHASE_CTRLS), 3u);
    std::set<int> seen;
    for (std::size_t p = 0; p < std::size(PWR_PHASE_CTRLS); ++p) {
        const PwrPhaseCtrls& r = PWR_PHASE_CTRLS[p];
        const std::string n = std::to_string(p + 1);
        ExpectCells(PWR,
                    {{r.power, CtrlKind::TextMsg, "PWR_STR_P" + n},
                     {r.powerUnit, CtrlKind::TextMsg, "PWR_LBL_UNIT_P" + n},
                     {r.caption, CtrlKind::TextMsg, "PWR_LBL_P" + n}},
                    seen);
    }
    // No phase control is also a channel's.
    for (const PwrChannelCtrls& r : PWR_CHANNEL_CTRLS)
        for (int id : {r.check, r.led, r.amplitude, r.amplitudeUnit, r.phase, r.phaseUnit, r.upper, r.lower,
                       r.upperLed, r.lowerLed, r.frame, r.caption})
            EXPECT_EQ(seen.count(id), 0u) << id;
}

TEST(EditorFrame, EveryEditorsFrameIsItsOwnControls) {
    const std::set<int> editors = {EDITHARM, EDITMOD, EDITRAMP, EDITINTER, EDITFLICK};
    std::set<int> panels;
    using enum CtrlKind;
    for (const EditorFrame& f : EDITOR_FRAMES) {
        const PanelDef* panel = FindPanel(f.panel);
        ASSERT_NE(panel, nullptr);
        SCOPED_TRACE(panel->name);
        EXPECT_TRUE(panels.insert(f.panel).second);
        EXPECT_EQ(EditorFrameOf(f.panel), &f);
        const std::string p = panel->name;
        std::vector<Cell> cells = {{f.reset, Command, p + "_CMD_RESET"},
                                   {f.ok, Command, p + "_CMD_OK"},
                                   {f.cancel, Command, p + "_CMD_CANCEL"},
                                   {f.group, Toggle, p + "_TGL_GROUP"},
                                   {f.caption, TextMsg, p + "_LBL_CHANNEL"}};
        for (std::size_t ch = 0; ch < std::size(kChannels); ++ch)
            cells.push_back({f.toggles[ch], Toggle, p + "_TGL_" + kChannels[ch]});
        std::set<int> seen;
        ExpectCells(f.panel, cells, seen);
    }
    EXPECT_EQ(panels, editors);
    EXPECT_EQ(EditorFrameOf(PWR), nullptr);
    EXPECT_EQ(EditorFrameOf(MAIN), nullptr);
}

}  // namespace
