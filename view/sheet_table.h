#pragma once
// The tab sheets as a table, one row per tab: which groups of the shared PWR panel a sheet shows,
// the labels of its editor buttons and second frequency field, and the editor behind each button.
// Every sheet is the same PWR panel; a sheet hides the groups it has no use for when its texts are
// set. The language switch, the control events and the editors' frame read these rows.
#include <array>
#include <cstddef>

#include "i18n/text_ids.h"
#include "map/map_ids.h"
#include "resources/orvanta_uir.h"
#include "resources/pwr_table.h"

// The editors, in the order of EDITOR_FRAMES (resources/editor_frame.h).
enum EditorId : int {
    EDITOR_NONE = -1,  // a sheet's button that opens nothing
    EDITOR_HARMONIC = 0,
    EDITOR_MODULATION = 1,
    EDITOR_RAMP = 2,
    EDITOR_INTER = 3,
    EDITOR_FLICKER = 4,
    EDITOR_COUNT = 5,
};

// One bit per group of controls.
enum SheetFeature : unsigned {
    SHEET_PHASES = 0x001,         // phase entries and their unit labels
    SHEET_FREQUENCY = 0x002,      // frequency entry and its unit label
    SHEET_FREQUENCY2 = 0x004,     // second frequency entry and its unit label
    SHEET_TRIGGER = 0x008,        // trigger button
    SHEET_PHASORS = 0x010,        // phasor canvas
    SHEET_GRAPH = 0x020,          // waveform graph
    SHEET_UPPER_EDITORS = 0x040,  // upper editor buttons and their state lamps
    SHEET_LOWER_EDITORS = 0x080,  // lower editor buttons and their state lamps
    SHEET_POWER = 0x100,          // power read-outs with their captions and unit labels
    SHEET_UNBALANCE = 0x200,      // the voltages' and currents' unbalance under the phasors
    SHEET_TAKE_OVER = 0x400,      // "Take over from Power AC": the sheet keeps base values of its own
};

// One tab sheet. A button group is shown exactly when an editor sits behind it.
struct SheetTexts {
    int tab;          // MapTab; the row's index, checked below
    unsigned shown;   // SheetFeature bits of the groups the sheet shows
    int upperEditor;  // EditorId behind the upper channel buttons, EDITOR_NONE where hidden
    int lowerEditor;  // EditorId behind the lower channel buttons
    int upperButton;  // TextId of the upper editor buttons (TEXT_NONE where hidden)
    int lowerButton;  // TextId of the lower editor buttons
    int frequency2;   // TextId of the second frequency field
};

inline constexpr SheetTexts SHEET_TEXTS[] = {
    {TAB_DC, SHEET_POWER, EDITOR_NONE, EDITOR_NONE, TEXT_NONE, TEXT_NONE, TEXT_NONE},
    {TAB_AC, SHEET_POWER | SHEET_GRAPH | SHEET_PHASORS | SHEET_FREQUENCY | SHEET_PHASES | SHEET_UNBALANCE,
     EDITOR_NONE, EDITOR_NONE, TEXT_NONE, TEXT_NONE, TEXT_NONE},
    {TAB_HARMONIC,
     SHEET_UPPER_EDITORS | SHEET_LOWER_EDITORS | SHEET_GRAPH | SHEET_PHASORS | SHEET_FREQUENCY |
         SHEET_FREQUENCY2 | SHEET_PHASES | SHEET_TAKE_OVER,
     EDITOR_HARMONIC, EDITOR_MODULATION, TEXT_EDITOR_BUTTON_HARMONIC, TEXT_EDITOR_BUTTON_MODULATION,
     TEXT_FREQUENCY2_MODULATION},
    {TAB_INTERHARMONIC,
     SHEET_UPPER_EDITORS | SHEET_GRAPH | SHEET_PHASORS | SHEET_FREQUENCY | SHEET_FREQUENCY2 | SHEET_PHASES,
     EDITOR_INTER, EDITOR_NONE, TEXT_EDITOR_BUTTON_INTERHARMONIC, TEXT_NONE, TEXT_FREQUENCY2_INTERHARMONIC},
    {TAB_DIP_SWELL,
     SHEET_POWER | SHEET_UPPER_EDITORS | SHEET_GRAPH | SHEET_PHASORS | SHEET_TRIGGER | SHEET_FREQUENCY |
         SHEET_PHASES | SHEET_TAKE_OVER,
     EDITOR_RAMP, EDITOR_NONE, TEXT_EDITOR_BUTTON_DIP_SWELL, TEXT_NONE, TEXT_NONE},
    {TAB_FLICKER,
     SHEET_UPPER_EDITORS | SHEET_GRAPH | SHEET_PHASORS | SHEET_FREQUENCY | SHEET_FREQUENCY2 | SHEET_PHASES |
         SHEET_TAKE_OVER,
     EDITOR_FLICKER, EDITOR_NONE, TEXT_EDITOR_BUTTON_FLICKER, TEXT_NONE, TEXT_FREQUENCY2_CHANGE_RATE},
};
static_assert(std::size(SHEET_TEXTS) == MAP_TABS, "SHEET_TEXTS has a row per tab sheet");

constexpr bool SheetTextsInTabOrder() {
    for (int tab = 0; tab < MAP_TABS; ++tab)
        if (SHEET_TEXTS[tab].tab != tab) return false;
    return true;
}
static_assert(SheetTextsInTabOrder(), "SHEET_TEXTS is indexed by MapTab");

// A button group is shown, labelled and backed by an editor all together, or none of the three.
constexpr bool SheetButtonsAgree() {
    for (const SheetTexts& s : SHEET_TEXTS) {
        const bool upper = (s.shown & SHEET_UPPER_EDITORS) != 0;
        const bool lower = (s.shown & SHEET_LOWER_EDITORS) != 0;
        if (upper != (s.upperEditor != EDITOR_NONE) || upper != (s.upperButton != TEXT_NONE)) return false;
        if (lower != (s.lowerEditor != EDITOR_NONE) || lower != (s.lowerButton != TEXT_NONE)) return false;
    }
    return true;
}
static_assert(SheetButtonsAgree(), "a sheet shows the buttons it has an editor for");

// The tab sheet whose buttons open `editor`, -1 for none; every editor sits behind one button group
// only (checked below), so that a tab change knows which editors to hide.
constexpr int SheetOfEditor(int editor) {
    int found = -1;
    for (const SheetTexts& s : SHEET_TEXTS)
        for (const int e : {s.upperEditor, s.lowerEditor})
            if (e == editor && editor != EDITOR_NONE) {
                if (found >= 0) return -1;
                found = s.tab;
            }
    return found;
}

constexpr bool EveryEditorOnOneSheet() {
    for (int editor = 0; editor < EDITOR_COUNT; ++editor)
        if (SheetOfEditor(editor) < 0) return false;
    return true;
}
static_assert(EveryEditorOnOneSheet(), "every editor sits behind exactly one button group");

// A control of the PWR panel and the group it belongs to. Controls in no group (channel rows'
// check boxes, lamps, amplitudes, frames and captions, the boxes) are always shown.
struct SheetFeatureCtrl {
    unsigned feature;
    int control;
};

constexpr auto MakeSheetFeatureCtrls() {
    constexpr std::size_t perChannel = 6;  // phase and its unit, two buttons and their lamps
    constexpr std::size_t perPhase = 3;    // power read-out, its unit and caption
    constexpr std::size_t single = 12;     // frequencies, trigger, take-over, drawings, total power
    constexpr std::size_t perUnbalanceRow = 3;
    std::array<SheetFeatureCtrl,
               perChannel * std::size(PWR_CHANNEL_CTRLS) + perPhase * std::size(PWR_PHASE_CTRLS) + single +
                   perUnbalanceRow * std::size(PWR_UNBALANCE_CTRLS) + std::size(PWR_UNBALANCE_LABELS)>
        ctrls{};
    std::size_t n = 0;
    for (const PwrChannelCtrls& c : PWR_CHANNEL_CTRLS) {
        ctrls[n++] = {SHEET_PHASES, c.phase};
        ctrls[n++] = {SHEET_PHASES, c.phaseUnit};
        ctrls[n++] = {SHEET_UPPER_EDITORS, c.upper};
        ctrls[n++] = {SHEET_UPPER_EDITORS, c.upperLed};
        ctrls[n++] = {SHEET_LOWER_EDITORS, c.lower};
        ctrls[n++] = {SHEET_LOWER_EDITORS, c.lowerLed};
    }
    for (const PwrPhaseCtrls& p : PWR_PHASE_CTRLS) {
        ctrls[n++] = {SHEET_POWER, p.power};
        ctrls[n++] = {SHEET_POWER, p.powerUnit};
        ctrls[n++] = {SHEET_POWER, p.caption};
    }
    ctrls[n++] = {SHEET_FREQUENCY, PWR_STR_FREQ};
    ctrls[n++] = {SHEET_FREQUENCY, PWR_LBL_UNIT_F};
    ctrls[n++] = {SHEET_FREQUENCY2, PWR_STR_FREQ2};
    ctrls[n++] = {SHEET_FREQUENCY2, PWR_LBL_UNIT_F2};
    ctrls[n++] = {SHEET_TRIGGER, PWR_CMD_TRIGGER};
    ctrls[n++] = {SHEET_TAKE_OVER, PWR_CMD_TAKE_OVER};
    ctrls[n++] = {SHEET_PHASORS, PWR_CANVAS};
    ctrls[n++] = {SHEET_GRAPH, PWR_GRAPH_ALL};
    ctrls[n++] = {SHEET_POWER, PWR_STR_POWER};
    ctrls[n++] = {SHEET_POWER, PWR_LBL_UNIT_P};
    ctrls[n++] = {SHEET_POWER, PWR_LBL_P};
    ctrls[n++] = {SHEET_POWER, PWR_FRAME_P};  // the total power's backdrop
    for (const PwrUnbalanceCtrls& u : PWR_UNBALANCE_CTRLS) {
        ctrls[n++] = {SHEET_UNBALANCE, u.caption};
        ctrls[n++] = {SHEET_UNBALANCE, u.negative};
        ctrls[n++] = {SHEET_UNBALANCE, u.zero};
    }
    for (int label : PWR_UNBALANCE_LABELS) ctrls[n++] = {SHEET_UNBALANCE, label};
    return ctrls;
}

inline constexpr auto SHEET_FEATURE_CTRLS = MakeSheetFeatureCtrls();

// Whether tab sheet `tab` shows the group `feature`; false for a tab outside 0..5.
constexpr bool SheetShows(int tab, unsigned feature) {
    return MapIsTab(tab) && (SHEET_TEXTS[tab].shown & feature) != 0;
}
