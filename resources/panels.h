#pragma once
// Internal to resources/: one function per panel table, and the measures the panels share so that
// every dialog has the same button size and spacing.
#include "platform/ui/uir.h"

namespace uir_res {

// Dialog buttons (OK, Cancel, Reset to default, ...) are all this size.
constexpr int kButtonW = 128;
constexpr int kButtonH = 30;
// One-line fields and rings.
constexpr int kFieldH = 24;
// A field's label sits above the field's rectangle, this far up.
constexpr int kLabelGap = 18;
// Channel toggles of the editors.
constexpr int kToggleW = 56;
constexpr int kToggleH = 28;

// Default channel colours (as the configuration's defaults), U1 U2 U3 I1 I2 I3.
constexpr int kColorU1 = 0xD63030;
constexpr int kColorU2 = 0x428A00;
constexpr int kColorU3 = 0x3A68E6;
constexpr int kColorI1 = 0xFF5C5C;
constexpr int kColorI2 = 0x5C9E00;
constexpr int kColorI3 = 0x288CFF;
// The total-power frame starts in a neutral grey; the program repaints it at start-up.
constexpr int kColorNeutral = 0x777777;

PanelDef ConfirmPanel();
PanelDef EditFlickPanel();
PanelDef EditHarmPanel();
PanelDef EditInterPanel();
PanelDef EditModPanel();
PanelDef EditRampPanel();
PanelDef InputPanel();
PanelDef InterfacePanel();
PanelDef LanguagePanel();
PanelDef MainPanel();
PanelDef MessagePanel();
PanelDef OptionsPanel();
PanelDef PrefixPanel();
PanelDef PresetPanel();
PanelDef PwrPanel();
PanelDef SyncPanel();
PanelDef SequencePanel();
PanelDef ReadingPanel();
PanelDef TemplatePanel();

}  // namespace uir_res
