// The modal dialogs: connection, options, presets, the milliampere question, the language choice,
// and the message, confirmation and input boxes. Their controls carry no callbacks: each dialog
// reads its own commit events.
#include "resources/orvanta_uir.h"
#include "resources/panels.h"

namespace uir_res {
namespace {

#define C(id) id, #id

constexpr CtrlDef Button(int id, const char* name, const char* label, int x, int y,
                         unsigned flags = CF_NONE) {
    return {id, name, CtrlKind::Command, label, x, y, kButtonW, kButtonH, nullptr, {}, flags};
}
constexpr CtrlDef Ring(int id, const char* name, const char* label, int x, int y, int w,
                       std::span<const ItemDef> items) {
    return {id, name, CtrlKind::Ring, label, x, y, w, kFieldH, nullptr, items};
}
// OK and Cancel sit at the bottom right of every dialog.
constexpr int OkX(int panelW) {
    return panelW - 16 - 2 * kButtonW;
}
constexpr int CancelX(int panelW) {
    return panelW - 8 - kButtonW;
}

// ---- CONFIRM, MESSAGE, INPUT ----------------------------------------------------------------
constexpr int kBoxW = 400, kBoxH = 130, kBoxButtonsY = 90;

// clang-format off
constexpr CtrlDef kConfirmCtrls[] = {
    Button(C(CONFIRM_CMD_CANCEL), "Cancel", CancelX(kBoxW), kBoxButtonsY),
    Button(C(CONFIRM_CMD_OK), "OK", OkX(kBoxW), kBoxButtonsY),
    {C(CONFIRM_LBL_INFO), CtrlKind::TextMsg, "", 16, 16, kBoxW - 32, 60},
};
// clang-format on

// clang-format off
constexpr CtrlDef kMessageCtrls[] = {
    Button(C(MESSAGE_CMD_OK), "OK", CancelX(kBoxW), kBoxButtonsY),
    {C(MESSAGE_LBL_INFO), CtrlKind::TextMsg, "", 16, 16, kBoxW - 32, 60},
};
// clang-format on

constexpr int kInputH = 100, kInputButtonsY = 58;
// clang-format off
constexpr CtrlDef kInputCtrls[] = {
    Button(C(INPUT_CMD_CANCEL), "Cancel", CancelX(kBoxW), kInputButtonsY),
    Button(C(INPUT_CMD_OK), "OK", OkX(kBoxW), kInputButtonsY),
    {C(INPUT_STR_INPUT), CtrlKind::String, "", 16, 18, kBoxW - 32, kFieldH},
};
// clang-format on

// ---- INTERFACE ------------------------------------------------------------------------------
constexpr int kIfW = 480, kIfH = 300;
constexpr int kIfCheckW = 176;  // the check button's label is longer than OK's
constexpr int kIfRingW = 160;
constexpr int IfRowY(int row) {
    return 32 + row * 52;
}

constexpr ItemDef kTypeItems[] = {{"GPIB", 0}, {"RS232", 1}};
// clang-format off
constexpr ItemDef kAddressItems[] = {
    {"0", 0},   {"1", 1},   {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},   {"6", 6},   {"7", 7},
    {"8", 8},   {"9", 9},   {"10", 10}, {"11", 11}, {"12", 12}, {"13", 13}, {"14", 14}, {"15", 15},
    {"16", 16}, {"17", 17}, {"18", 18}, {"19", 19}, {"20", 20}, {"21", 21}, {"22", 22}, {"23", 23},
    {"24", 24}, {"25", 25}, {"26", 26}, {"27", 27}, {"28", 28}, {"29", 29}, {"30", 30},
};
// clang-format on
// clang-format off
constexpr ItemDef kComItems[] = {
    {"COM1", 1},   {"COM2", 2},   {"COM3", 3},   {"COM4", 4},   {"COM5", 5},   {"COM6", 6},   {"COM7", 7},
    {"COM8", 8},   {"COM9", 9},   {"COM10", 10}, {"COM11", 11}, {"COM12", 12}, {"COM13", 13}, {"COM14", 14},
    {"COM15", 15}, {"COM16", 16}, {"COM17", 17}, {"COM18", 18}, {"COM19", 19}, {"COM20", 20}, {"COM21", 21},
    {"COM22", 22}, {"COM23", 23}, {"COM24", 24}, {"COM25", 25}, {"COM26", 26}, {"COM27", 27}, {"COM28", 28},
    {"COM29", 29}, {"COM30", 30}, {"COM31", 31}, {"COM32", 32},
};
// clang-format on
constexpr ItemDef kBaudItems[] = {{"1200", 1200},   {"2400", 2400},   {"4800", 4800},   {"9600", 9600},
                                  {"19200", 19200}, {"38400", 38400}, {"76800", 76800}, {"115200", 115200}};
constexpr ItemDef kSyncItems[] = {{"Reset", 0}, {"Calibrator", 1}, {"Computer", 2}};

// clang-format off
constexpr CtrlDef kInterfaceCtrls[] = {
    Ring(C(INTERFACE_RING_TYPE), "Interface", 16, IfRowY(0), kIfRingW, kTypeItems),
    // Address (GPIB) and port (RS-232) are never shown together, so they share a place.
    Ring(C(INTERFACE_RING_ADDRESS), "Address", 16, IfRowY(1), kIfRingW, kAddressItems),
    Ring(C(INTERFACE_RING_COM), "Port", 16, IfRowY(1), kIfRingW, kComItems),
    Ring(C(INTERFACE_RING_BAUDRATE), "Baudrate", 16, IfRowY(2), kIfRingW, kBaudItems),
    Ring(C(INTERFACE_RING_SYNC), "Synchronization", 16, IfRowY(3), kIfRingW, kSyncItems),
    // The images are 160 x 90, shown unscaled beside the synchronisation ring.
    {C(INTERFACE_PIC_SYNC), CtrlKind::Picture, "", kIfW - 16 - 160, IfRowY(3) + kFieldH - 90, 160, 90},
    {C(INTERFACE_NUM_SLIDE), CtrlKind::Slide, "", 16, IfRowY(3) + 44, kIfW - 32, 16, nullptr, {}, CF_HIDDEN},
    Button(C(INTERFACE_CMD_OK), "OK", OkX(kIfW), kIfH - 8 - kButtonH, CF_BOLD),
    Button(C(INTERFACE_CMD_CANCEL), "Cancel", CancelX(kIfW), kIfH - 8 - kButtonH),
    {C(INTERFACE_CMD_CHECK), CtrlKind::Command, "Check the instrument", 16, kIfH - 8 - kButtonH, kIfCheckW, kButtonH},
};
// clang-format on

// ---- LANGUAGE -------------------------------------------------------------------------------
constexpr int kLangW = 240, kLangH = 196;
constexpr int kLangX = (kLangW - kButtonW) / 2;
// Shown before any language is known, so its texts are fixed.
// clang-format off
constexpr CtrlDef kLanguageCtrls[] = {
    Button(C(LANGUAGE_CMD_ENGLISH), "ENGLISH", kLangX, 16),
    Button(C(LANGUAGE_CMD_CHINESE), "CHINESE", kLangX, 96),
    Button(C(LANGUAGE_CMD_CZECH), "CZECH", kLangX, 56),
    Button(C(LANGUAGE_CMD_QUIT), "Quit", kLangX, 150),
};
// clang-format on

// ---- OPTIONS --------------------------------------------------------------------------------
constexpr int kOptW = 440, kOptH = 414;
constexpr int kSwatchW = 64;
constexpr int SwatchX(int phase) {
    return 16 + phase * (kSwatchW + 16);
}
constexpr int kSwatchUY = 54, kSwatchIY = 104;
constexpr int kOptRightX = 264;
constexpr int kLanguageY = 160;
constexpr int kUnitsY = 204;
constexpr int kFlickerTableY = 324;
constexpr ItemDef kLanguageItems[] = {{"English", 3}, {"Chinese", 9}, {"Czech", 1}};
constexpr ItemDef kPlotItems[] = {{"Thin line", 0}, {"Fat line", 5}};

// A Numeric with a colour is a colour picker: its value is the 0xRRGGBB colour.
constexpr CtrlDef Swatch(int id, const char* name, const char* label, int x, int y, int color) {
    return {id, name, CtrlKind::Numeric, label, x, y, kSwatchW, kFieldH, nullptr, {}, CF_NONE, color};
}
constexpr CtrlDef UnitBox(int id, const char* name, const char* label, int x, int row) {
    return {id, name, CtrlKind::CheckBox, label, x, kUnitsY + 22 + row * 26, 150, 22};
}

// clang-format off
constexpr CtrlDef kOptionsCtrls[] = {
    Ring(C(OPTIONS_RING_LANGUAGE), "Language", 16, kLanguageY, 160, kLanguageItems),
    // Three phase columns: the voltage above the current of the same phase.
    Swatch(C(OPTIONS_COLOR_U1), "U1", SwatchX(0), kSwatchUY, kColorU1),
    Swatch(C(OPTIONS_COLOR_U2), "U2", SwatchX(1), kSwatchUY, kColorU2),
    Swatch(C(OPTIONS_COLOR_U3), "U3", SwatchX(2), kSwatchUY, kColorU3),
    Swatch(C(OPTIONS_COLOR_I1), "I1", SwatchX(0), kSwatchIY, kColorI1),
    Swatch(C(OPTIONS_COLOR_I2), "I2", SwatchX(1), kSwatchIY, kColorI2),
    Swatch(C(OPTIONS_COLOR_I3), "I3", SwatchX(2), kSwatchIY, kColorI3),
    Ring(C(OPTIONS_RING_PLOT), "Plot style", kOptRightX, kSwatchUY, 160, kPlotItems),
    Swatch(C(OPTIONS_COLOR_GRID), "Grid color", kOptRightX, kSwatchIY, 0x808080),
    UnitBox(C(OPTIONS_CHK_UNIT_DEG), "°", 16, 0),
    UnitBox(C(OPTIONS_CHK_UNIT_COS), "cos φ", 16, 1),
    UnitBox(C(OPTIONS_CHK_UNIT_W), "W", kOptRightX, 0),
    UnitBox(C(OPTIONS_CHK_UNIT_VA), "VA", kOptRightX, 1),
    UnitBox(C(OPTIONS_CHK_UNIT_VAR), "VAr", kOptRightX, 2),
    Button(C(OPTIONS_CMD_OK), "OK", OkX(kOptW), kOptH - 8 - kButtonH, CF_BOLD),
    Button(C(OPTIONS_CMD_CANCEL), "Cancel", CancelX(kOptW), kOptH - 8 - kButtonH),
    {C(OPTIONS_LBL_COLORS), CtrlKind::TextMsg, "Channel colors", 16, 12, 220, 18, nullptr, {}, CF_BOLD},
    {C(OPTIONS_LBL_POWER), CtrlKind::TextMsg, "Power unit", kOptRightX, kUnitsY, 160, 18, nullptr, {}, CF_BOLD},
    {C(OPTIONS_LBL_PHASE), CtrlKind::TextMsg, "Phase unit", 16, kUnitsY, 160, 18, nullptr, {}, CF_BOLD},
    // The program fills in the editions it has tables for.
    Ring(C(OPTIONS_RING_FLICKER), "Flicker Pst table", 16, kFlickerTableY, 300, {}),
};
// clang-format on

// ---- PREFIX ---------------------------------------------------------------------------------
// Pops up under a current field: is the typed number in milliamperes or in amperes? Left and right
// only move the focus between the two answers, so they need no face of their own.
// The question above the two answers names the number typed.
constexpr int kPrefixW = 320, kPrefixH = 80, kPrefixAnswerY = 40;
// clang-format off
constexpr CtrlDef kPrefixCtrls[] = {
    {C(PREFIX_CMD_MA), CtrlKind::Command, "mA", 8, kPrefixAnswerY, 148, kButtonH, nullptr, {}, CF_BOLD},
    {C(PREFIX_CMD_A), CtrlKind::Command, "A", 164, kPrefixAnswerY, 148, kButtonH, nullptr, {}, CF_BOLD},
    {C(PREFIX_CMD_RIGHT), CtrlKind::Command, ">", 164, kPrefixAnswerY, 148, kButtonH, nullptr, {}, CF_HIDDEN},
    {C(PREFIX_CMD_LEFT), CtrlKind::Command, "<", 8, kPrefixAnswerY, 148, kButtonH, nullptr, {}, CF_HIDDEN},
    {C(PREFIX_LBL_QUESTION), CtrlKind::TextMsg, "Is the number in milliamperes or in amperes?", 8, 10, 304, 20},
};
// clang-format on

// ---- PRESET ---------------------------------------------------------------------------------
constexpr int kPresetW = 440, kPresetH = 420;
constexpr int kPresetBtnX = kPresetW - 8 - kButtonW;
// clang-format off
constexpr CtrlDef kPresetCtrls[] = {
    {C(PRESET_LST_PRESET), CtrlKind::ListBox, "", 8, 8, kPresetBtnX - 16, kPresetH - 16},
    Button(C(PRESET_CMD_SAVE), "Save", kPresetBtnX, 8),
    Button(C(PRESET_CMD_RECALL), "Recall", kPresetBtnX, 46),
    Button(C(PRESET_CMD_REMOVE), "Remove", kPresetBtnX, 84),
    Button(C(PRESET_CMD_CANCEL), "Cancel", kPresetBtnX, kPresetH - 8 - kButtonH),
};
// clang-format on

// ---- SYNC -----------------------------------------------------------------------------------
// A picture of one synchronisation mode with a button to close it.
constexpr int kSyncW = 196, kSyncH = 160;
// clang-format off
constexpr CtrlDef kSyncCtrls[] = {
    {C(SYNC_PIC_SYNC), CtrlKind::Picture, "", (kSyncW - 160) / 2, 12, 160, 90},
    Button(C(SYNC_CMD_OK), "OK", (kSyncW - kButtonW) / 2, kSyncH - 8 - kButtonH),
};
// clang-format on

#undef C

}  // namespace

PanelDef ConfirmPanel() {
    return {CONFIRM, "CONFIRM", "Warning", kBoxW, kBoxH, nullptr, kConfirmCtrls};
}
PanelDef InputPanel() {
    return {INPUT, "INPUT", "", kBoxW, kInputH, nullptr, kInputCtrls};
}
PanelDef InterfacePanel() {
    return {INTERFACE, "INTERFACE", "Connection", kIfW, kIfH, nullptr, kInterfaceCtrls};
}
PanelDef LanguagePanel() {
    return {LANGUAGE, "LANGUAGE", "Language", kLangW, kLangH, nullptr, kLanguageCtrls};
}
PanelDef MessagePanel() {
    return {MESSAGE, "MESSAGE", "Warning", kBoxW, kBoxH, nullptr, kMessageCtrls};
}
PanelDef OptionsPanel() {
    return {OPTIONS, "OPTIONS", "Settings", kOptW, kOptH, nullptr, kOptionsCtrls};
}
PanelDef PrefixPanel() {
    return {PREFIX, "PREFIX", "", kPrefixW, kPrefixH, nullptr, kPrefixCtrls};
}
PanelDef PresetPanel() {
    return {PRESET, "PRESET", "Presets", kPresetW, kPresetH, nullptr, kPresetCtrls};
}
PanelDef SyncPanel() {
    return {SYNC, "SYNC", "Synchronization", kSyncW, kSyncH, nullptr, kSyncCtrls};
}

}  // namespace uir_res
