// The main window MAIN: a tool bar (connection, presets, options, help, outputs, quit) above the
// canvas that becomes the tab control holding the six PWR sheets.
#include "resources/orvanta_uir.h"
#include "resources/panels.h"

namespace uir_res {
namespace {

#define C(id) id, #id

// The canvas holds a PWR sheet (1180 x 600) plus the row of tabs above it.
constexpr int kCanvasX = 8, kCanvasY = 52, kCanvasW = 1184, kCanvasH = 640;
constexpr int kPanelW = kCanvasX + kCanvasW + 8;
constexpr int kPanelH = kCanvasY + kCanvasH + 8;

constexpr int kBarY = 12;
constexpr int kBtnW = 110;

// clang-format off
constexpr CtrlDef kCtrls[] = {
    {C(MAIN_CMD_QUIT), CtrlKind::Command, "Quit", kPanelW - 8 - kBtnW, kBarY, kBtnW, kButtonH, "QuitCB"},
    {C(MAIN_CMD_OPEN), CtrlKind::Command, "Connect", 8, kBarY, kBtnW, kButtonH, "OpenCB"},
    {C(MAIN_CMD_PRESET), CtrlKind::Command, "Preset", 156, kBarY, kBtnW, kButtonH, "PresetCB"},
    {C(MAIN_CMD_OPTIONS), CtrlKind::Command, "Options", 274, kBarY, kBtnW, kButtonH, "OptionsCB"},
    {C(MAIN_CMD_HELP), CtrlKind::Command, "Help", 392, kBarY, kBtnW, kButtonH, "HelpCB"},
    {C(MAIN_CMD_OUTPUT_ON), CtrlKind::Command, "ON", 726, kBarY, kBtnW, kButtonH, "UpdateCB", {}, CF_BOLD},
    {C(MAIN_CMD_OUTPUT_OFF), CtrlKind::Command, "OFF", 844, kBarY, kBtnW, kButtonH, "UpdateCB", {}, CF_BOLD},
    {C(MAIN_CANVAS), CtrlKind::Canvas, "", kCanvasX, kCanvasY, kCanvasW, kCanvasH},
    {C(MAIN_LED_OUTPUT), CtrlKind::Led, "", 962, kBarY + 4, 22, 22, nullptr, {}, CF_NONE, 0x00FF00},
    {C(MAIN_LED_CONNECT), CtrlKind::TextMsg, "", 124, kBarY + 7, 16, 16},
    {C(MAIN_LBL_OUTPUT), CtrlKind::TextMsg, "Output", 650, kBarY + 5, 68, 20, nullptr, {}, CF_RIGHT | CF_BOLD},
    // Says when the lamps show no calibrator's answer: offline, or its outputs unknown.
    // Opens the runner of verification sequences.
    {C(MAIN_CMD_SEQUENCE), CtrlKind::Command, "Sequence", 990, kBarY, kPanelW - 14 - kBtnW - 990, kButtonH, "SequenceCB"},
    {C(MAIN_LBL_STATUS), CtrlKind::TextMsg, "", 506, kBarY + 5, 142, 20, nullptr, {}, CF_CENTER | CF_BOLD | CF_HIDDEN},
};
// clang-format on

#undef C

}  // namespace

PanelDef MainPanel() {
    return {MAIN, "MAIN", "Orvanta", kPanelW, kPanelH, nullptr, kCtrls};
}

}  // namespace uir_res
