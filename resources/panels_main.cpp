// The main window MAIN: a tool bar (connection, presets, options, help, outputs, quit) above the
// canvas that becomes the tab control holding the six PWR sheets.
#include "resources/orvanta_uir.h"
#include "resources/panels.h"

namespace uir_res {
namespace {

#define C(id) id, #id

// The canvas holds a PWR sheet (1182 x 548) plus the row of tabs above it; below it the status
// bar. The whole window fits a 1280 x 720 screen with its title bar, and grows from there.
constexpr int kCanvasX = 8, kCanvasY = 52, kCanvasW = 1184, kCanvasH = 580;
constexpr int kPanelW = kCanvasX + kCanvasW + 8;
constexpr int kBarTop = kCanvasY + kCanvasH + 8;  // the status bar's strip
constexpr int kStatusH = 26;
constexpr int kPanelH = kBarTop + kStatusH;
constexpr int kLiveRim = 5;  // the live frame shows this far round the sheets

constexpr int kBarY = 12;
constexpr int kBtnW = 110;

// Status bar fields, left to right.
constexpr int kFieldY = kBarTop + 3, kBarFieldH = kStatusH - 6;
constexpr unsigned kBar = CF_STICK_BOTTOM;

// clang-format off
constexpr CtrlDef kCtrls[] = {
    {C(MAIN_BOX_STATUS), CtrlKind::Frame, "", 0, kBarTop, kPanelW, kStatusH, nullptr, {}, CF_GROW_X | kBar},
    {C(MAIN_FRAME_LIVE), CtrlKind::TextMsg, "", kCanvasX - kLiveRim, kCanvasY - kLiveRim, kCanvasW + 2 * kLiveRim,
     kCanvasH + 2 * kLiveRim, nullptr, {}, CF_HIDDEN | CF_GROW_X | CF_GROW_Y},  // the program colours it
    {C(MAIN_CMD_QUIT), CtrlKind::Command, "Quit", kPanelW - 8 - kBtnW, kBarY, kBtnW, kButtonH, "QuitCB", {}, CF_STICK_RIGHT},
    {C(MAIN_CMD_OPEN), CtrlKind::Command, "Connect", 8, kBarY, kBtnW, kButtonH, "OpenCB"},
    {C(MAIN_CMD_PRESET), CtrlKind::Command, "Preset", 156, kBarY, kBtnW, kButtonH, "PresetCB"},
    {C(MAIN_CMD_OPTIONS), CtrlKind::Command, "Options", 274, kBarY, kBtnW, kButtonH, "OptionsCB"},
    {C(MAIN_CMD_HELP), CtrlKind::Command, "Help", 392, kBarY, kBtnW, kButtonH, "HelpCB"},
    {C(MAIN_CMD_OUTPUT_ON), CtrlKind::Command, "ON", 726, kBarY, kBtnW, kButtonH, "UpdateCB", {}, CF_BOLD},
    {C(MAIN_CMD_OUTPUT_OFF), CtrlKind::Command, "OFF", 844, kBarY, kBtnW, kButtonH, "UpdateCB", {}, CF_BOLD},
    {C(MAIN_CANVAS), CtrlKind::Canvas, "", kCanvasX, kCanvasY, kCanvasW, kCanvasH, nullptr, {}, CF_GROW_X | CF_GROW_Y},
    {C(MAIN_LED_OUTPUT), CtrlKind::Led, "", 962, kBarY + 4, 22, 22, nullptr, {}, CF_NONE, 0x00FF00},
    {C(MAIN_LED_CONNECT), CtrlKind::TextMsg, "", 124, kBarY + 6, 18, 18, nullptr, {}, CF_LAMP},
    {C(MAIN_LBL_OUTPUT), CtrlKind::TextMsg, "Output", 650, kBarY + 5, 68, 20, nullptr, {}, CF_RIGHT | CF_BOLD},
    // Says when the lamps show no calibrator's answer: offline, or its outputs unknown.
    // Opens the runner of verification sequences.
    {C(MAIN_CMD_SEQUENCE), CtrlKind::Command, "Sequence", 990, kBarY, kPanelW - 14 - kBtnW - 990, kButtonH, "SequenceCB"},
    {C(MAIN_LBL_STATUS), CtrlKind::TextMsg, "", 506, kBarY + 5, 142, 20, nullptr, {}, CF_CENTER | CF_BOLD | CF_HIDDEN},
    {C(MAIN_LBL_LIVE), CtrlKind::TextMsg, "", 6, kFieldY, 420, kBarFieldH, nullptr, {}, CF_BOLD | kBar},
    {C(MAIN_LBL_BAR_LINK), CtrlKind::TextMsg, "", 434, kFieldY, 110, kBarFieldH, nullptr, {}, kBar},
    {C(MAIN_LBL_BAR_MODEL), CtrlKind::TextMsg, "", 552, kFieldY, 230, kBarFieldH, nullptr, {}, kBar},
    {C(MAIN_LBL_BAR_INTERFACE), CtrlKind::TextMsg, "", 790, kFieldY, 200, kBarFieldH, nullptr, {}, kBar},
    {C(MAIN_LBL_BAR_LINE), CtrlKind::TextMsg, "", 998, kFieldY, 196, kBarFieldH, nullptr, {}, kBar},
};
// clang-format on

#undef C

}  // namespace

PanelDef MainPanel() {
    return {MAIN, "MAIN", "Orvanta", kPanelW, kPanelH, nullptr, kCtrls, true};
}

}  // namespace uir_res
