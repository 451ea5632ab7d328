#include "test_panels.h"

#include <array>

#include "platform/ui/uir.h"

namespace {

constexpr ItemDef kRing[] = {{"Thin line", 0}, {"Fat line", 5}, {"Bars", 8}};
constexpr ItemDef kDialogRing[] = {{"GPIB", 0}, {"RS232", 1}};

constexpr CtrlDef kMain[] = {
    {M_STR, "MAIN_STR", CtrlKind::String, "Amplitude", 10, 30, 120, 24, "CtrlCB"},
    {M_NUM, "MAIN_NUM", CtrlKind::Numeric, "Number", 140, 30, 80, 24, "CtrlCB"},
    {M_TEXTBOX, "MAIN_TEXTBOX", CtrlKind::TextBox, "Notes", 230, 30, 120, 50},
    {M_CHK, "MAIN_CHK", CtrlKind::CheckBox, "On", 10, 60, 80, 22, "CtrlCB"},
    {M_CMD, "MAIN_CMD", CtrlKind::Command, "Apply", 100, 60, 80, 26, "CtrlCB"},
    {M_TGL, "MAIN_TGL", CtrlKind::Toggle, "U1", 190, 60, 40, 26, "CtrlCB"},
    {M_RING, "MAIN_RING", CtrlKind::Ring, "Plot style", 10, 110, 120, 24, "CtrlCB", kRing},
    {M_LIST, "MAIN_LIST", CtrlKind::ListBox, "Harmonics", 140, 110, 160, 90, "CtrlCB"},
    {M_MSG, "MAIN_MSG", CtrlKind::TextMsg, "Output", 10, 140, 100, 20},
    {M_LED, "MAIN_LED", CtrlKind::Led, "", 110, 140, 20, 20, nullptr, {}, CF_NONE, VAL_GREEN},
    {M_GRAPH, "MAIN_GRAPH", CtrlKind::Graph, "", 310, 90, 300, 200, "CtrlCB"},
    {M_CANVAS, "MAIN_CANVAS", CtrlKind::Canvas, "", 10, 210, 210, 210},
    {M_PIC, "MAIN_PIC", CtrlKind::Picture, "", 230, 300, 80, 60},
    {M_SLIDE, "MAIN_SLIDE", CtrlKind::Slide, "Progress", 320, 310, 200, 18},
    {M_FRAME, "MAIN_FRAME", CtrlKind::Frame, "", 5, 5, 630, 440},
    {M_HIDDEN, "MAIN_HIDDEN", CtrlKind::String, "Hidden", 320, 350, 80, 24, nullptr, {}, CF_HIDDEN},
    {M_TABS, "MAIN_TABS", CtrlKind::Canvas, "", 10, 450, 620, 200},
    {M_INDICATOR, "MAIN_INDICATOR", CtrlKind::String, "Power", 420, 350, 80, 24, "CtrlCB", {}, CF_INDICATOR},
    {M_LAMP, "MAIN_LAMP", CtrlKind::TextMsg, "", 520, 350, 20, 20, nullptr, {}, CF_NONE, 0x808080},
    {M_COLOR, "MAIN_COLOR", CtrlKind::Numeric, "U1", 560, 350, 40, 22, "CtrlCB", {}, CF_NONE, 0x660000},
};

constexpr CtrlDef kDialog[] = {
    {D_CANCEL, "DIALOG_CANCEL", CtrlKind::Command, "Cancel", 10, 60, 80, 26},
    {D_OK, "DIALOG_OK", CtrlKind::Command, "OK", 100, 60, 80, 26},
    {D_INPUT, "DIALOG_INPUT", CtrlKind::String, "Name", 10, 25, 170, 24},
    {D_RING, "DIALOG_RING", CtrlKind::Ring, "Interface", 190, 25, 100, 24, nullptr, kDialogRing},
    {D_UNBOUND, "DIALOG_UNBOUND", CtrlKind::Command, "Help", 190, 60, 100, 26, "NoSuchCB"},
};

constexpr CtrlDef kSheet[] = {
    {S_STR, "SHEET_STR", CtrlKind::String, "Frequency", 10, 30, 100, 24, "CtrlCB"},
};

constexpr CtrlDef kGrow[] = {
    {G_FIELD, "GROW_FIELD", CtrlKind::String, "Amplitude", 10, 30, 100, 24, "CtrlCB"},
    {G_QUIT, "GROW_QUIT", CtrlKind::Command, "Quit", 310, 10, 80, 26, "CtrlCB", {}, CF_STICK_RIGHT},
    {G_BAR,
     "GROW_BAR",
     CtrlKind::TextMsg,
     "Online",
     10,
     276,
     380,
     20,
     nullptr,
     {},
     CF_STICK_BOTTOM | CF_GROW_X},
    {G_CANVAS, "GROW_CANVAS", CtrlKind::Canvas, "", 10, 70, 100, 100, nullptr, {}, CF_GROW_SQUARE},
    {G_GRAPH,
     "GROW_GRAPH",
     CtrlKind::Graph,
     "",
     120,
     70,
     270,
     200,
     nullptr,
     {},
     CF_GROW_X | CF_GROW_Y | CF_BESIDE_SQUARE},
    {G_LAMP, "GROW_LAMP", CtrlKind::TextMsg, "", 120, 30, 20, 20, nullptr, {}, CF_LAMP, 0x00FF00},
};

constexpr PanelDef kPanels[] = {
    {P_MAIN, "MAIN", "Main", 640, 660, nullptr, kMain},
    {P_DIALOG, "DIALOG", "Dialog", 300, 100, nullptr, kDialog},
    {P_SHEET, "SHEET", "Sheet", 600, 160, "SheetCB", kSheet},
    {P_GROW, "GROW", "Grow", kGrowW, kGrowH, nullptr, kGrow, true},
};

int CtrlCB(int panel, int control, int event, void*, int d1, int d2) {
    Events().push_back({panel, control, event, d1, d2});
    return 0;
}

int SheetCB(int panel, int event, void*, int d1, int d2) {
    Events().push_back({panel, 0, event, d1, d2});
    return 0;
}

}  // namespace

std::span<const PanelDef> UirPanels() {
    return kPanels;
}

std::vector<Seen>& Events() {
    static std::vector<Seen> seen;
    return seen;
}

void BindTestCallbacks() {
    static const UirCallback table[] = {{"CtrlCB", CtrlCB, nullptr}, {"SheetCB", nullptr, SheetCB}};
    UirBindCallbacks(table);
}
