// The runner of verification sequences (SEQUENCE: a window beside the main panel that stays open
// while a run goes on) and the reading dialog (READING: modal, one reading at a time).
#include "resources/orvanta_uir.h"
#include "resources/panels.h"

namespace uir_res {
namespace {

// Expands to two arguments, the id and its spelling as a string, so it fits both a braced
// initialiser and the helper functions' first two parameters.
#define C(id) id, #id

// ---- SEQUENCE -------------------------------------------------------------------------------
constexpr int kSeqW = 1000, kSeqH = 632;
constexpr int kSeqMargin = 16;
// kFileButtons is the number of slots the width is divided into; a sixth file button needs it
// raised, or FileBtnX(5) would start beyond the right margin.
constexpr int kFileButtons = 5, kFileBtnGap = 8;
// The file buttons name what they open, so they are wider; they share the panel's width.
constexpr int kFileBtnW = (kSeqW - 2 * kSeqMargin - (kFileButtons - 1) * kFileBtnGap) / kFileButtons;
// Slots count from 0. The width is (1000 - 32 - 32) / 5 = 187 after integer division, so slot 4
// starts at 16 + 4 * 195 = 796 and ends at 983, one pixel inside the margin.
constexpr int FileBtnX(int i) {
    return kSeqMargin + i * (kFileBtnW + kFileBtnGap);
}
constexpr int kListY = 130, kListW = 608, kListH = 330;
// The fields take what the list leaves: they start at 16 + 608 + 24 = 648 and are 336 wide, ending
// at the right margin, 984. Widening the list narrows them.
constexpr int kFieldsX = kSeqMargin + kListW + 24, kFieldsW = kSeqW - kSeqMargin - kFieldsX;
// Row 0 is level with the top of the list and row 5 lands at 380, above the list's bottom edge at
// 460. The step of 50 has to hold a field and its caption.
constexpr int FieldY(int row) {
    return kListY + row * 50;
}
constexpr int kProgressY = 496;
// Starts 6 pixels below the 20-pixel slide. The report line follows 24 further down, at 546, and
// ends at 566, so kRunY must stay below that.
constexpr int kTimesY = kProgressY + 26;
constexpr int kRunY = kSeqH - 12 - kButtonH;  // below the report line and the point field's caption
constexpr int RunBtnX(int i) {
    return kSeqMargin + i * (kButtonW + 8);
}
constexpr int kFromW = 64, kRunFromW = 180;
// Slot 4 is the first one after the four run buttons. The "Run from point" button ends at 324 + 4
// * kButtonW and Close starts at 984 - kButtonW, so the row fits only while kButtonW is at most
// 132.
constexpr int kFromX = RunBtnX(4) + 24;

// The slot i sets the position, not the place in the table: "From template..." is the last entry
// but sits in slot 1. Each slot may be used once.
constexpr CtrlDef FileButton(int id, const char* name, const char* label, int i) {
    return {id, name, CtrlKind::Command, label, FileBtnX(i), 12, kFileBtnW, kButtonH, "SequenceCB"};
}
// Shares its callback name with the file buttons, so within this table only the id tells them
// apart.
constexpr CtrlDef RunButton(int id, const char* name, const char* label, int i, unsigned flags = CF_NONE) {
    return {id,       name,     CtrlKind::Command, label, RunBtnX(i), kRunY,
            kButtonW, kButtonH, "SequenceCB",      {},    flags};
}
// Names no callback, unlike the buttons.
constexpr CtrlDef ReportField(int id, const char* name, const char* label, int row) {
    return {id, name, CtrlKind::String, label, kFieldsX, FieldY(row), kFieldsW, kFieldH};
}
// A line of text the program fills in; a text message without text would be a lamp.
constexpr CtrlDef Line(int id, const char* name, int x, int y, int w, unsigned flags = CF_NONE) {
    // The height of 20 leaves a gap of 4 where lines are stacked 24 apart, as at 56 and 80.
    return {id, name, CtrlKind::TextMsg, " ", x, y, w, 20, nullptr, {}, flags};
}

// clang-format off
constexpr CtrlDef kSequenceCtrls[] = {
    FileButton(C(SEQUENCE_CMD_OPEN), "Open sequence...", 0),
    FileButton(C(SEQUENCE_CMD_READINGS), "Readings file...", 2),
    FileButton(C(SEQUENCE_CMD_JOURNAL), "Resume from journal...", 3),
    FileButton(C(SEQUENCE_CMD_REPORT_DIR), "Report folder...", 4),
    Line(C(SEQUENCE_LBL_FILE), kSeqMargin, 56, kSeqW - 2 * kSeqMargin, CF_BOLD),
    Line(C(SEQUENCE_LBL_READINGS), kSeqMargin, 80, kListW),
    Line(C(SEQUENCE_LBL_REPORT_DIR), kFieldsX, 80, kFieldsW),
    {C(SEQUENCE_LST_POINTS), CtrlKind::ListBox, "Points", kSeqMargin, kListY, kListW, kListH},
    ReportField(C(SEQUENCE_STR_LABORATORY), "Laboratory", 0),
    ReportField(C(SEQUENCE_STR_CUSTOMER), "Customer", 1),
    ReportField(C(SEQUENCE_STR_UNIT), "Unit under test", 2),
    ReportField(C(SEQUENCE_STR_UNIT_ID), "Its identification", 3),
    ReportField(C(SEQUENCE_STR_ENVIRONMENT), "Environment", 4),
    ReportField(C(SEQUENCE_STR_OPERATOR), "Operator", 5),
    {C(SEQUENCE_SLIDE_PROGRESS), CtrlKind::Slide, "Progress", kSeqMargin, kProgressY, kSeqW - 2 * kSeqMargin, 20},
    Line(C(SEQUENCE_LBL_ELAPSED), kSeqMargin, kTimesY, 240),
    Line(C(SEQUENCE_LBL_REMAINING), kSeqMargin + 248, kTimesY, 240),
    Line(C(SEQUENCE_LBL_STATE), kSeqMargin + 496, kTimesY, kSeqW - 2 * kSeqMargin - 496, CF_BOLD),
    RunButton(C(SEQUENCE_CMD_START), "Start", 0, CF_BOLD),
    RunButton(C(SEQUENCE_CMD_PAUSE), "Pause", 1),
    RunButton(C(SEQUENCE_CMD_RESUME), "Resume", 2),
    RunButton(C(SEQUENCE_CMD_ABORT), "Abort", 3, CF_BOLD),
    {C(SEQUENCE_STR_FROM), CtrlKind::String, "Point", kFromX, kRunY + (kButtonH - kFieldH) / 2, kFromW, kFieldH},
    {C(SEQUENCE_CMD_RUN_FROM), CtrlKind::Command, "Run from point", kFromX + kFromW + 8, kRunY, kRunFromW, kButtonH,
     "SequenceCB"},
    {C(SEQUENCE_CMD_CLOSE), CtrlKind::Command, "Close", kSeqW - kSeqMargin - kButtonW, kRunY, kButtonW, kButtonH,
     "SequenceCB"},
    Line(C(SEQUENCE_LBL_REPORT), kSeqMargin, kTimesY + 24, kSeqW - 2 * kSeqMargin),
    FileButton(C(SEQUENCE_CMD_TEMPLATE), "From template...", 1),
};
// clang-format on

// ---- READING --------------------------------------------------------------------------------
constexpr int kReadW = 460, kReadH = 262;
constexpr int kReadLineW = kReadW - 32;
// The last text line ends at 134, which leaves 40 pixels above the field for its caption.
constexpr int kValueY = 174, kValueW = 220;
// One row for all three buttons. Abort ends at 158 and OK starts at 444 - 2 * kButtonW, so they
// stay apart while kButtonW is below 143.
constexpr int kReadButtonsY = kReadH - 8 - kButtonH;

// clang-format off
constexpr CtrlDef kReadingCtrls[] = {
    Line(C(READING_LBL_POINT), 16, 14, kReadLineW, CF_BOLD),
    Line(C(READING_LBL_QUANTITY), 16, 42, kReadLineW),
    Line(C(READING_LBL_NOMINAL), 16, 66, kReadLineW),
    Line(C(READING_LBL_TOLERANCE), 16, 90, kReadLineW),
    Line(C(READING_LBL_UNCERTAINTY), 16, 114, kReadLineW),
    {C(READING_STR_VALUE), CtrlKind::String, "Reading", 16, kValueY, kValueW, kFieldH},
    Line(C(READING_LBL_UNIT), 16 + kValueW + 8, kValueY + 2, 80),
    {C(READING_CMD_OK), CtrlKind::Command, "OK", kReadW - 16 - 2 * kButtonW, kReadButtonsY, kButtonW, kButtonH,
     nullptr, {}, CF_BOLD},
    {C(READING_CMD_SKIP), CtrlKind::Command, "Not read", kReadW - 8 - kButtonW, kReadButtonsY, kButtonW, kButtonH},
    {C(READING_CMD_ABORT), CtrlKind::Command, "Abort the run", 8, kReadButtonsY, 150, kButtonH},
};
// clang-format on

#undef C

}  // namespace

// The null stands where PWR names "ActivateCB": this panel has no callback of its own, only its
// buttons do.
PanelDef SequencePanel() {
    return {SEQUENCE, "SEQUENCE", "Sequence", kSeqW, kSeqH, nullptr, kSequenceCtrls};
}
// Neither the panel nor its controls name a callback, so the table alone ties no action to the
// buttons.
PanelDef ReadingPanel() {
    return {READING, "READING", "Reading", kReadW, kReadH, nullptr, kReadingCtrls};
}

}  // namespace uir_res
