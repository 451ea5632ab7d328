// The tab-sheet panel PWR: six channels in three phase boxes (U above I), the power of each phase,
// the sheet's frequencies, trigger and total power on the right, phasors and waveforms below.
// Array order is stacking order: boxes and channel frames come first so they lie under the fields.
#include "resources/orvanta_uir.h"
#include "resources/panels.h"

namespace uir_res {
namespace {

#define C(id) id, #id

constexpr const char* kUpdate = "UpdateCB";

constexpr int kPanelW = 1182;
constexpr int kPanelH = 548;

// Phase boxes and the two rows (voltage, current) inside each.
constexpr int kBoxX = 8;
constexpr int kBoxW = 1008;
constexpr int kBoxH = 76;
constexpr int BoxY(int phase) {
    return 8 + phase * 84;
}
constexpr int RowU(int phase) {
    return BoxY(phase) + 8;
}
constexpr int RowI(int phase) {
    return BoxY(phase) + 42;
}

// Columns of a channel row.
constexpr int kFrameX = 16, kFrameW = 184, kFrameH = 28;
constexpr int kChkX = 24;
constexpr int kNameX = 48, kNameW = 124;
constexpr int kLedX = 176, kLedSize = 18;
constexpr int kAmpX = 214, kAmpW = 104;
constexpr int kAmpUnitX = 322;
constexpr int kPhaseX = 372, kPhaseW = 96;
constexpr int kPhaseUnitX = 472;
constexpr int kUnitW = 44, kUnitH = 20;
constexpr int kPowerX = 528, kPowerW = 96, kPowerUnitX = 628;
// Wide enough for the longest label ("MEZIHARMONICKÉ") inside the button's padding.
constexpr int kUpperX = 672, kLowerX = 842, kEditW = 146, kEditH = 26;
constexpr int kLampOffset = kEditW + 4, kLampSize = 16;

// Right-hand column: total power, frequencies, trigger.
constexpr int kSideX = 1028, kSideW = 144, kSideH = 244;
constexpr int kSideFieldX = 1040, kSideFieldW = 80, kSideUnitX = 1124, kSideUnitW = 36;

// Drawings.
constexpr int kCanvasSize = 210;  // the phasor disc is drawn inside (5,5)-(205,205)
constexpr int kGraphX = 240, kGraphY = 264;
constexpr int kCanvasY = kGraphY + (kPanelH - 8 - kGraphY - kCanvasSize) / 2;
// Left of the graph, above and below the phasor disc: free on every sheet.
constexpr int kTakeOverX = 16, kTakeOverY = kGraphY + 2;
constexpr int kExportY = kPanelH - 8 - kButtonH;
static_assert(kTakeOverY + kButtonH <= kCanvasY && kCanvasY + kCanvasSize <= kExportY,
              "the two buttons fit above and below the phasors");

// The AC sheet's unbalance read-out, in the right-hand column under the frequency (the second
// frequency and the trigger that sit there on other sheets are never shown on the AC sheet): a
// caption, then u2 and u0 of the voltages and of the currents a row each, then the warning.
constexpr int kUnbalanceY = 146, kUnbalanceRowH = 15;
constexpr int kUnbalanceCaptionX = kSideX + 8, kUnbalanceCaptionW = kSideW - 16;
constexpr int kUnbalanceSetW = 12, kUnbalanceHeadX = kUnbalanceCaptionX + kUnbalanceSetW,
              kUnbalanceHeadW = 18;
constexpr int kUnbalanceValueX = kUnbalanceHeadX + kUnbalanceHeadW;
constexpr int kUnbalanceValueW = kUnbalanceCaptionX + kUnbalanceCaptionW - kUnbalanceValueX;
static_assert(kUnbalanceY + 6 * kUnbalanceRowH <= BoxY(0) + kSideH, "the read-out fits its column");
constexpr int UnbalanceRow(int row) {
    return kUnbalanceY + row * kUnbalanceRowH;
}
constexpr CtrlDef UnbalanceText(int id, const char* name, const char* text, int x, int w, int row,
                                unsigned flags) {
    return {id, name, CtrlKind::TextMsg, text, x, UnbalanceRow(row), w, kUnbalanceRowH, nullptr, {}, flags};
}

// One line of the table per control kind of a channel row; row is RowU or RowI of the phase.
constexpr CtrlDef ChannelFrame(int id, const char* name, int row, int color) {
    return {id, name, CtrlKind::TextMsg, "", kFrameX, row, kFrameW, kFrameH, nullptr, {}, CF_NONE, color};
}
constexpr CtrlDef ChannelName(int id, const char* name, const char* text, int row) {
    return {id, name, CtrlKind::TextMsg, text, kNameX, row + 4, kNameW, 20, nullptr, {}, CF_BOLD, 0xFFFFFF};
}
constexpr CtrlDef OnOff(int id, const char* name, int row) {
    return {id, name, CtrlKind::CheckBox, "", kChkX, row + 4, 20, 20, kUpdate};
}
constexpr CtrlDef ChannelLed(int id, const char* name, int row) {
    return {id, name, CtrlKind::Led, "", kLedX, row + 5, kLedSize, kLedSize};
}
constexpr CtrlDef Entry(int id, const char* name, int x, int row, int width) {
    return {id, name, CtrlKind::String, "", x, row + 2, width, kFieldH, kUpdate, {}, CF_RIGHT};
}
constexpr CtrlDef Unit(int id, const char* name, const char* text, int x, int row) {
    return {id, name, CtrlKind::TextMsg, text, x, row + 4, kUnitW, kUnitH};
}
constexpr CtrlDef Readout(int id, const char* name, int row) {
    return {id, name, CtrlKind::TextMsg, "0.000", kPowerX, row + 2, kPowerW, kFieldH, nullptr, {}, CF_RIGHT};
}
constexpr CtrlDef EditorButton(int id, const char* name, const char* text, int x, int row) {
    return {id, name, CtrlKind::Command, text, x, row + 1, kEditW, kEditH, kUpdate};
}
// The name of a phase's power, right-aligned over its read-out.
constexpr CtrlDef PowerName(int id, const char* name, const char* text, int row) {
    return {id, name, CtrlKind::TextMsg, text, kPowerX, row + 4, kPowerW, 20, nullptr, {}, CF_RIGHT};
}
// The state lamp right of an editor button.
constexpr CtrlDef Lamp(int id, const char* name, int buttonX, int row) {
    return {id, name,   CtrlKind::TextMsg, "", buttonX + kLampOffset, row + 6, kLampSize, kLampSize, nullptr,
            {}, CF_LAMP};
}

// clang-format off
constexpr CtrlDef kCtrls[] = {
    // Boxes and frames first (under everything else).
    {C(PWR_BOX_L1), CtrlKind::Frame, "", kBoxX, BoxY(0), kBoxW, kBoxH},
    {C(PWR_BOX_L2), CtrlKind::Frame, "", kBoxX, BoxY(1), kBoxW, kBoxH},
    {C(PWR_BOX_L3), CtrlKind::Frame, "", kBoxX, BoxY(2), kBoxW, kBoxH},
    {C(PWR_BOX_SUMMARY), CtrlKind::Frame, "", kSideX, BoxY(0), kSideW, kSideH},
    ChannelFrame(C(PWR_FRAME_U1), RowU(0), kColorU1),
    ChannelFrame(C(PWR_FRAME_I1), RowI(0), kColorI1),
    ChannelFrame(C(PWR_FRAME_U2), RowU(1), kColorU2),
    ChannelFrame(C(PWR_FRAME_I2), RowI(1), kColorI2),
    ChannelFrame(C(PWR_FRAME_U3), RowU(2), kColorU3),
    ChannelFrame(C(PWR_FRAME_I3), RowI(2), kColorI3),
    {C(PWR_FRAME_P), CtrlKind::TextMsg, "", kSideX + 8, 16, kSideW - 16, 64, nullptr, {}, CF_NONE, kColorNeutral},

    // U1
    OnOff(C(PWR_CHK_U1), RowU(0)),
    ChannelLed(C(PWR_LED_U1), RowU(0)),
    Entry(C(PWR_STR_U1), kAmpX, RowU(0), kAmpW),
    Entry(C(PWR_STR_PHASE_U1), kPhaseX, RowU(0), kPhaseW),
    EditorButton(C(PWR_CMD_UPPER_U1), "HARMONIC", kUpperX, RowU(0)),
    EditorButton(C(PWR_CMD_LOWER_U1), "MODULATION", kLowerX, RowU(0)),
    // I1
    OnOff(C(PWR_CHK_I1), RowI(0)),
    ChannelLed(C(PWR_LED_I1), RowI(0)),
    Entry(C(PWR_STR_I1), kAmpX, RowI(0), kAmpW),
    Entry(C(PWR_STR_PHASE_I1), kPhaseX, RowI(0), kPhaseW),
    EditorButton(C(PWR_CMD_UPPER_I1), "HARMONIC", kUpperX, RowI(0)),
    EditorButton(C(PWR_CMD_LOWER_I1), "MODULATION", kLowerX, RowI(0)),
    // U2
    OnOff(C(PWR_CHK_U2), RowU(1)),
    ChannelLed(C(PWR_LED_U2), RowU(1)),
    Entry(C(PWR_STR_U2), kAmpX, RowU(1), kAmpW),
    Entry(C(PWR_STR_PHASE_U2), kPhaseX, RowU(1), kPhaseW),
    EditorButton(C(PWR_CMD_UPPER_U2), "HARMONIC", kUpperX, RowU(1)),
    EditorButton(C(PWR_CMD_LOWER_U2), "MODULATION", kLowerX, RowU(1)),
    // I2
    OnOff(C(PWR_CHK_I2), RowI(1)),
    ChannelLed(C(PWR_LED_I2), RowI(1)),
    Entry(C(PWR_STR_I2), kAmpX, RowI(1), kAmpW),
    Entry(C(PWR_STR_PHASE_I2), kPhaseX, RowI(1), kPhaseW),
    EditorButton(C(PWR_CMD_UPPER_I2), "HARMONIC", kUpperX, RowI(1)),
    EditorButton(C(PWR_CMD_LOWER_I2), "MODULATION", kLowerX, RowI(1)),
    // U3
    OnOff(C(PWR_CHK_U3), RowU(2)),
    ChannelLed(C(PWR_LED_U3), RowU(2)),
    Entry(C(PWR_STR_U3), kAmpX, RowU(2), kAmpW),
    Entry(C(PWR_STR_PHASE_U3), kPhaseX, RowU(2), kPhaseW),
    EditorButton(C(PWR_CMD_UPPER_U3), "HARMONIC", kUpperX, RowU(2)),
    EditorButton(C(PWR_CMD_LOWER_U3), "MODULATION", kLowerX, RowU(2)),
    // I3
    OnOff(C(PWR_CHK_I3), RowI(2)),
    ChannelLed(C(PWR_LED_I3), RowI(2)),
    Entry(C(PWR_STR_I3), kAmpX, RowI(2), kAmpW),
    Entry(C(PWR_STR_PHASE_I3), kPhaseX, RowI(2), kPhaseW),
    EditorButton(C(PWR_CMD_UPPER_I3), "HARMONIC", kUpperX, RowI(2)),
    EditorButton(C(PWR_CMD_LOWER_I3), "MODULATION", kLowerX, RowI(2)),

    // Once per sheet.
    {C(PWR_STR_FREQ), CtrlKind::String, "Frequency", kSideFieldX, 112, kSideFieldW, kFieldH, kUpdate, {}, CF_RIGHT},
    {C(PWR_STR_FREQ2), CtrlKind::String, "Modulation", kSideFieldX, 164, kSideFieldW, kFieldH, kUpdate, {}, CF_RIGHT},
    {C(PWR_CMD_TRIGGER), CtrlKind::Command, "Trigger", kSideFieldX, 208, 120, kButtonH, kUpdate},
    // As the window grows, the phasors grow square and the waveforms take the rest.
    {C(PWR_CANVAS), CtrlKind::Canvas, "", 16, kCanvasY, kCanvasSize, kCanvasSize, nullptr, {}, CF_GROW_SQUARE},
    {C(PWR_GRAPH_ALL), CtrlKind::Graph, "", kGraphX, kGraphY, kPanelW - 8 - kGraphX, kPanelH - 8 - kGraphY, nullptr, {},
     CF_GROW_X | CF_GROW_Y | CF_BESIDE_SQUARE},

    // Unit labels, channel names, powers, lamps.
    Unit(C(PWR_LBL_UNIT_PHASEU1), "°", kPhaseUnitX, RowU(0)),
    Readout(C(PWR_STR_P1), RowI(0)),
    Unit(C(PWR_LBL_UNIT_P1), "W", kPowerUnitX, RowI(0)),
    ChannelName(C(PWR_LBL_U1), "L1 Voltage", RowU(0)),
    ChannelName(C(PWR_LBL_I1), "L1 Current", RowI(0)),
    Unit(C(PWR_LBL_UNIT_I1), "A", kAmpUnitX, RowI(0)),
    Unit(C(PWR_LBL_UNIT_PHASEI1), "°", kPhaseUnitX, RowI(0)),
    PowerName(C(PWR_LBL_P1), "L1 Power", RowU(0)),
    {C(PWR_STR_POWER), CtrlKind::TextMsg, "0.000", kSideFieldX, 48, kSideFieldW, kFieldH, nullptr, {}, CF_RIGHT | CF_BOLD},
    {C(PWR_LBL_UNIT_P), CtrlKind::TextMsg, "W", kSideUnitX, 50, kSideUnitW, kUnitH, nullptr, {}, CF_BOLD},
    {C(PWR_LBL_P), CtrlKind::TextMsg, "Total Power", kSideX + 16, 20, kSideW - 32, 20, nullptr, {}, CF_BOLD},
    Readout(C(PWR_STR_P2), RowI(1)),
    Unit(C(PWR_LBL_UNIT_P2), "W", kPowerUnitX, RowI(1)),
    PowerName(C(PWR_LBL_P2), "L2 Power", RowU(1)),
    Unit(C(PWR_LBL_UNIT_U2), "V", kAmpUnitX, RowU(1)),
    Unit(C(PWR_LBL_UNIT_PHASEU2), "°", kPhaseUnitX, RowU(1)),
    ChannelName(C(PWR_LBL_U2), "L2 Voltage", RowU(1)),
    Unit(C(PWR_LBL_UNIT_I2), "A", kAmpUnitX, RowI(1)),
    Unit(C(PWR_LBL_UNIT_PHASEI2), "°", kPhaseUnitX, RowI(1)),
    ChannelName(C(PWR_LBL_I2), "L2 Current", RowI(1)),
    Readout(C(PWR_STR_P3), RowI(2)),
    Unit(C(PWR_LBL_UNIT_P3), "W", kPowerUnitX, RowI(2)),
    PowerName(C(PWR_LBL_P3), "L3 Power", RowU(2)),
    Unit(C(PWR_LBL_UNIT_U3), "V", kAmpUnitX, RowU(2)),
    Unit(C(PWR_LBL_UNIT_PHASEU3), "°", kPhaseUnitX, RowU(2)),
    ChannelName(C(PWR_LBL_U3), "L3 Voltage", RowU(2)),
    Unit(C(PWR_LBL_UNIT_I3), "A", kAmpUnitX, RowI(2)),
    Unit(C(PWR_LBL_UNIT_PHASEI3), "°", kPhaseUnitX, RowI(2)),
    {C(PWR_LBL_UNIT_F), CtrlKind::TextMsg, "Hz", kSideUnitX, 114, kSideUnitW, kUnitH},
    {C(PWR_LBL_UNIT_F2), CtrlKind::TextMsg, "Hz", kSideUnitX, 166, kSideUnitW, kUnitH},
    ChannelName(C(PWR_LBL_I3), "L3 Current", RowI(2)),
    Lamp(C(PWR_LED_LOWER_I2), kLowerX, RowI(1)),
    Lamp(C(PWR_LED_UPPER_I3), kUpperX, RowI(2)),
    Lamp(C(PWR_LED_LOWER_I3), kLowerX, RowI(2)),
    Lamp(C(PWR_LED_LOWER_U1), kLowerX, RowU(0)),
    Lamp(C(PWR_LED_UPPER_U1), kUpperX, RowU(0)),
    Lamp(C(PWR_LED_UPPER_I1), kUpperX, RowI(0)),
    Lamp(C(PWR_LED_LOWER_I1), kLowerX, RowI(0)),
    Lamp(C(PWR_LED_UPPER_U2), kUpperX, RowU(1)),
    Lamp(C(PWR_LED_LOWER_U2), kLowerX, RowU(1)),
    Lamp(C(PWR_LED_UPPER_I2), kUpperX, RowI(1)),
    Lamp(C(PWR_LED_UPPER_U3), kUpperX, RowU(2)),
    Lamp(C(PWR_LED_LOWER_U3), kLowerX, RowU(2)),
    Unit(C(PWR_LBL_UNIT_U1), "V", kAmpUnitX, RowU(0)),

    UnbalanceText(C(PWR_LBL_UNBALANCE), "Unbalance", kUnbalanceCaptionX, kUnbalanceCaptionW, 0, CF_BOLD),
    UnbalanceText(C(PWR_LBL_UNBALANCE_U), "U", kUnbalanceCaptionX, kUnbalanceSetW, 1, CF_NONE),
    UnbalanceText(C(PWR_LBL_UNBALANCE_NEGATIVE), "u₂", kUnbalanceHeadX, kUnbalanceHeadW, 1, CF_BOLD),
    UnbalanceText(C(PWR_STR_UNBALANCE_U_NEGATIVE), "—", kUnbalanceValueX, kUnbalanceValueW, 1, CF_RIGHT),
    UnbalanceText(C(PWR_LBL_UNBALANCE_ZERO), "u₀", kUnbalanceHeadX, kUnbalanceHeadW, 2, CF_BOLD),
    UnbalanceText(C(PWR_STR_UNBALANCE_U_ZERO), "—", kUnbalanceValueX, kUnbalanceValueW, 2, CF_RIGHT),
    UnbalanceText(C(PWR_LBL_UNBALANCE_I), "I", kUnbalanceCaptionX, kUnbalanceSetW, 3, CF_NONE),
    UnbalanceText(C(PWR_LBL_UNBALANCE_NEGATIVE_I), "u₂", kUnbalanceHeadX, kUnbalanceHeadW, 3, CF_BOLD),
    UnbalanceText(C(PWR_STR_UNBALANCE_I_NEGATIVE), "—", kUnbalanceValueX, kUnbalanceValueW, 3, CF_RIGHT),
    UnbalanceText(C(PWR_LBL_UNBALANCE_ZERO_I), "u₀", kUnbalanceHeadX, kUnbalanceHeadW, 4, CF_BOLD),
    UnbalanceText(C(PWR_STR_UNBALANCE_I_ZERO), "—", kUnbalanceValueX, kUnbalanceValueW, 4, CF_RIGHT),
    // Shown only while a set is reversed (an empty text message would draw as a lamp).
    UnbalanceText(C(PWR_LBL_UNBALANCE_REVERSED), "Phases reversed", kUnbalanceCaptionX, kUnbalanceCaptionW, 5,
                  CF_BOLD | CF_HIDDEN),
    {C(PWR_CMD_TAKE_OVER), CtrlKind::Command, "Take over from Power AC", kTakeOverX, kTakeOverY, kCanvasSize, kButtonH, kUpdate},
    {C(PWR_CMD_EXPORT), CtrlKind::Command, "Export", kTakeOverX, kExportY, kCanvasSize, kButtonH, kUpdate, {}, CF_STICK_BOTTOM},
};
// clang-format on

#undef C

}  // namespace

PanelDef PwrPanel() {
    return {PWR, "PWR", "", kPanelW, kPanelH, "ActivateCB", kCtrls, true};
}

}  // namespace uir_res
