// The dialog that makes a new sequence from a test-point template (TEMPLATE: modal). The template
// ring is filled from the templates beside the program when the dialog opens.
#include "resources/orvanta_uir.h"
#include "resources/panels.h"

namespace uir_res {
namespace {

#define C(id) id, #id

constexpr int kTplW = 520, kTplH = 300;
constexpr int kTplMargin = 16;
constexpr int kColumnW = 150, kColumnGap = 18;
constexpr int ColumnX(int i) {
    return kTplMargin + i * (kColumnW + kColumnGap);
}
constexpr int kNameY = 36, kSourceY = 68, kNominalY = 124, kChoiceY = 184;
constexpr int kTplButtonsY = kTplH - 8 - kButtonH;

// The nominal frequencies and the classes, with the values the dialog reads.
constexpr ItemDef kFnomItems[] = {{"50 Hz", 50}, {"60 Hz", 60}};
constexpr ItemDef kClassItems[] = {{"A", 0}, {"S", 1}};
// The models by MapModel; "Any model" keeps only the points every model produces.
constexpr ItemDef kModelItems[] = {{"Any model", 0}, {"Q417", 1}, {"6003", 2}, {"6100 / 6105", 3}};

// clang-format off
constexpr CtrlDef kTemplateCtrls[] = {
    {C(TEMPLATE_RING_NAME), CtrlKind::Ring, "Template", kTplMargin, kNameY, kTplW - 2 * kTplMargin, kFieldH},
    {C(TEMPLATE_LBL_SOURCE), CtrlKind::TextMsg, " ", kTplMargin, kSourceY, kTplW - 2 * kTplMargin, 20},
    {C(TEMPLATE_STR_UDIN), CtrlKind::String, "Udin [V]", ColumnX(0), kNominalY, kColumnW, kFieldH},
    {C(TEMPLATE_RING_FNOM), CtrlKind::Ring, "fnom", ColumnX(1), kNominalY, kColumnW, kFieldH, nullptr, kFnomItems},
    {C(TEMPLATE_STR_INOM), CtrlKind::String, "Inom [A]", ColumnX(2), kNominalY, kColumnW, kFieldH},
    {C(TEMPLATE_RING_CLASS), CtrlKind::Ring, "Class", ColumnX(0), kChoiceY, kColumnW, kFieldH, nullptr, kClassItems},
    {C(TEMPLATE_RING_MODEL), CtrlKind::Ring, "Calibrator", ColumnX(1), kChoiceY, 2 * kColumnW + kColumnGap, kFieldH,
     nullptr, kModelItems},
    {C(TEMPLATE_CMD_SAVE), CtrlKind::Command, "Save...", kTplW - 16 - 2 * kButtonW, kTplButtonsY, kButtonW, kButtonH,
     nullptr, {}, CF_BOLD},
    {C(TEMPLATE_CMD_CANCEL), CtrlKind::Command, "Cancel", kTplW - 8 - kButtonW, kTplButtonsY, kButtonW, kButtonH},
};
// clang-format on

#undef C

}  // namespace

PanelDef TemplatePanel() {
    return {TEMPLATE, "TEMPLATE", "New sequence from template", kTplW, kTplH, nullptr, kTemplateCtrls};
}

}  // namespace uir_res
