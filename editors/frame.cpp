#include "editors/frame.h"

#include <array>
#include <bitset>
#include <cstddef>
#include <span>
#include <string>

#include "i18n/message.h"
#include "i18n/text.h"
#include "i18n/text_ids.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "view/refresh.h"

int selectedHarmChannel = 0, selectedModChannel = 0, selectedRampChannel = 0, selectedInterChannel = 0,
    selectedFlickChannel = 0;

namespace {

EditorHooks hooks;

// The editor whose own action replaces `user` (its Cancel, its opening), which closes or opens itself.
int replacingEditor = -1;
// The variables each editor has changed in `user` since it was opened: its changes are unsent while
// any of them differs from `device`.
std::bitset<MAP_LAST_ID + 1> edited[EDITOR_COUNT];

// A channel joining the harmonic group takes every harmonic amplitude and phase of the lead; ids
// beyond harmonic_count are skipped by the map.
constexpr std::size_t kHarmonicJoinCount = 2 * static_cast<std::size_t>(MAP_HARMONICS);
constexpr std::array<int, kHarmonicJoinCount> kHarmonicJoin = [] {
    std::array<int, kHarmonicJoinCount> ids{};
    for (std::size_t k = 0; k < MAP_HARMONICS; ++k) {
        ids[2 * k] = VAR_HARMONIC + static_cast<int>(k);
        ids[2 * k + 1] = VAR_HARMONIC_PHASE + static_cast<int>(k);
    }
    return ids;
}();
constexpr int kModulationJoin[] = {VAR_MOD_SHAPE, VAR_MOD_DEPTH, VAR_MOD_DUTY};
constexpr int kRampJoin[] = {VAR_DIP_AMPLITUDE, VAR_DIP_AMPLITUDE2, VAR_DIP_ANGLE};
constexpr int kInterJoin[] = {VAR_INTER_AMPLITUDE, VAR_INTER_AMPLITUDE2};
// While the flicker sheet is active the harmonic block of `user` holds its contents.
constexpr int kFlickerJoin[] = {VAR_HARM_AMPLITUDE, VAR_MOD_DEPTH};
// The dip/swell sheet writes a member's amplitude, and the level checked against it, for that
// channel alone; the interharmonic and flicker sheets do so with both joined values.
constexpr int kRampShared[] = {VAR_DIP_ANGLE};
constexpr std::span<const int> kNothingShared;

const EditorRules kRules[EDITOR_COUNT] = {
    {&EDITOR_FRAMES[EDITOR_HARMONIC], SheetOfEditor(EDITOR_HARMONIC), VAR_HARM_GROUP, &selectedHarmChannel,
     false, kHarmonicJoin, kHarmonicJoin, true},
    {&EDITOR_FRAMES[EDITOR_MODULATION], SheetOfEditor(EDITOR_MODULATION), VAR_MOD_GROUP, &selectedModChannel,
     false, kModulationJoin, kModulationJoin, false},
    {&EDITOR_FRAMES[EDITOR_RAMP], SheetOfEditor(EDITOR_RAMP), VAR_DIP_GROUP, &selectedRampChannel, true,
     kRampJoin, kRampShared, false},
    {&EDITOR_FRAMES[EDITOR_INTER], SheetOfEditor(EDITOR_INTER), VAR_INTER_GROUP, &selectedInterChannel, true,
     kInterJoin, kNothingShared, false},
    {&EDITOR_FRAMES[EDITOR_FLICKER], SheetOfEditor(EDITOR_FLICKER), VAR_HARM_GROUP, &selectedFlickChannel,
     true, kFlickerJoin, kNothingShared, false},
};

static_assert(EDITOR_FRAMES[EDITOR_HARMONIC].panel == EDITHARM &&
                  EDITOR_FRAMES[EDITOR_MODULATION].panel == EDITMOD &&
                  EDITOR_FRAMES[EDITOR_RAMP].panel == EDITRAMP &&
                  EDITOR_FRAMES[EDITOR_INTER].panel == EDITINTER &&
                  EDITOR_FRAMES[EDITOR_FLICKER].panel == EDITFLICK,
              "EditorId follows EDITOR_FRAMES");

bool validEditor(int editor) {
    return editor >= 0 && editor < EDITOR_COUNT;
}
bool validChannel(int channel) {
    return channel >= 0 && channel < MAP_CHANNELS;
}
bool isVoltage(int channel) {
    return MapIsVoltage(channel);
}

int colorOr(const int* color, int fallback) {
    return color != nullptr ? *color : fallback;
}

void noteEdit(int editor, int variable) {
    if (variable >= MAP_FIRST_ID && variable <= MAP_LAST_ID)
        edited[editor].set(static_cast<std::size_t>(variable));
}

// `noted`: the operator's own change of the groups, unsent until OK.
void setLead(int editor, int channel, int lead, bool noted = true) {
    MAP_SetVariable(MAP_USER, kRules[editor].groupVariable, channel, &lead);
    if (noted) noteEdit(editor, kRules[editor].groupVariable);
}

// The lead leaves its group: the lowest remaining member leads the others.
void passLead(int editor, int lead, bool noted = true) {
    int next = -1;
    for (int c = 0; c < MAP_CHANNELS; ++c) {
        if (c == lead || FRAME_Lead(editor, c) != lead) continue;
        if (next < 0) next = c;
        setLead(editor, c, next, noted);
    }
}

bool leadsOthers(int editor, int channel) {
    for (int c = 0; c < MAP_CHANNELS; ++c)
        if (c != channel && FRAME_Lead(editor, c) == channel) return true;
    return false;
}

bool shownEditor(int editor) {
    int shown = 0;
    return GetPanelAttribute(EditorPanel(editor), ATTR_VISIBLE, &shown) >= 0 && shown != 0;
}

bool unsentChanges(int editor) {
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id) {
        if (!edited[editor].test(static_cast<std::size_t>(id))) continue;
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            const int compared = MAP_Compare(id, ch);
            if (compared == 0) break;
            if (compared == 2) return true;
        }
    }
    return false;
}

void copyChannel(int editor, int variable, int from, int to) {
    noteEdit(editor, variable);
    if (MAP_IsIntVariable(variable)) {
        int v = 0;
        if (MAP_GetVariable(MAP_USER, variable, from, &v) != 0) MAP_SetVariable(MAP_USER, variable, to, &v);
    } else {
        double v = 0;
        if (MAP_GetVariable(MAP_USER, variable, from, &v) != 0) MAP_SetVariable(MAP_USER, variable, to, &v);
    }
}

// Group-edit mode: the click has already switched the channel's toggle.
void editGroup(int editor, int channel) {
    const EditorRules& rules = kRules[editor];
    const int panel = EditorPanel(editor);
    // The groups may have changed since the channel was selected (a connection or a recalled
    // preset under the open editor): join the edited channel's lead as it is now.
    *rules.selected = FRAME_Lead(editor, *rules.selected);
    const int lead = *rules.selected;
    int on = 0;
    GetCtrlVal(panel, rules.frame->toggles[channel], &on);
    if (rules.sameKindOnly && isVoltage(channel) != isVoltage(lead)) {
        // A channel of the other kind may leave a group but never join one.
        if (on) {
            SetCtrlVal(panel, rules.frame->toggles[channel], 0);
        } else {
            setLead(editor, channel, channel);
        }
        return;
    }
    if (on) {
        // A lead that joins another group first hands its own group to its lowest member, so that no
        // channel is left pointing at a lead that is no longer one.
        if (leadsOthers(editor, channel)) passLead(editor, channel);
        setLead(editor, channel, lead);
        for (int variable : rules.joinVariables) copyChannel(editor, variable, lead, channel);
    } else if (channel == lead) {
        passLead(editor, lead);
    } else {
        setLead(editor, channel, channel);
    }
}

// The toggles show the edited group: its members pressed with white labels, and named beside the
// caption as the channels the next edit changes.
void showGroup(int editor) {
    const EditorRules& rules = kRules[editor];
    const int panel = EditorPanel(editor);
    std::string reach;
    for (int c = 0; c < MAP_CHANNELS; ++c) SetCtrlVal(panel, rules.frame->toggles[c], 0);
    for (int c = 0; c < MAP_CHANNELS; ++c) {
        const bool member = FRAME_Lead(editor, c) == *rules.selected;
        if (member) {
            SetCtrlVal(panel, rules.frame->toggles[c], 1);
            if (!reach.empty()) reach += ' ';
            reach += GetText(TEXT_CHANNEL_U1 + c);
        }
        SetCtrlAttribute(panel, rules.frame->toggles[c], ATTR_LABEL_COLOR,
                         member ? MakeColor(255, 255, 255) : EditorLabelColor());
    }
    SetCtrlVal(panel, rules.frame->reach, reach.c_str());
}

static_assert(TEXT_CHANNEL_I3 == TEXT_CHANNEL_U1 + MAP_CHANNELS - 1, "channel names in channel order");

// The channel leaves its group as the operator's group edit would let it, but as part of opening:
// nothing the operator changed yet.
void standAlone(int editor, int channel) {
    if (leadsOthers(editor, channel)) {
        passLead(editor, channel, false);
    } else if (FRAME_Lead(editor, channel) != channel) {
        setLead(editor, channel, channel, false);
    }
}

void endGroupEdit(int editor) {
    SetCtrlVal(EditorPanel(editor), kRules[editor].frame->group, 0);
    SetMouseCursor(VAL_DEFAULT_CURSOR);
}

void close(int editor) {
    endGroupEdit(editor);
    HidePanel(EditorPanel(editor));
    edited[editor].reset();
}

bool fitted(int channel) {
    return enabledUnits[channel] != 0;
}

bool sameShared(int editor, int a, int b) {
    for (int variable : kRules[editor].shared) {
        if (!MAP_Exist(variable, a)) continue;
        const double va = MAP_GetDouble(MAP_USER, variable, a), vb = MAP_GetDouble(MAP_USER, variable, b);
        if (!(va == vb)) return false;
    }
    return true;
}

// The harmonic and flicker sheets' groups live in the stretch of `user` they share, which holds
// the contents of the one on show.
bool groupsInUser(int editor) {
    const int tab = kRules[editor].tab;
    return (tab != TAB_HARMONIC && tab != TAB_FLICKER) || tab == activeTab;
}

void mendGroups(int editor) {
    const int variable = kRules[editor].groupVariable;
    for (int lead = 0; lead < MAP_CHANNELS; ++lead) {
        if (FRAME_Lead(editor, lead) != lead) continue;
        int next = lead;
        for (int c = 0; c < MAP_CHANNELS && !fitted(next); ++c)
            if (FRAME_Lead(editor, c) == lead && fitted(c)) next = c;
        for (int c = 0; c < MAP_CHANNELS; ++c) {
            if (FRAME_Lead(editor, c) != lead) continue;
            const bool follows = c == next || sameShared(editor, c, next);
            int stored = follows ? next : c;
            MAP_SetVariable(MAP_USER, variable, c, &stored);
        }
    }
}

void select(int editor, int channel, const EditorActions& actions) {
    if (actions.select != nullptr) {
        actions.select(channel);
    } else {
        FRAME_SelectChannel(editor, channel);
    }
}

}  // namespace

EditorHooks SetEditorHooks(const EditorHooks& installed) {
    const EditorHooks before = hooks;
    hooks = installed;
    MAP_SetUserReplaceWatch(FRAME_UserReplacing);
    MAP_SetUserReplacedWatch(FRAME_UserReplaced);
    return before;
}

void FRAME_TakeDevice(int editor) {
    const int before = replacingEditor;
    replacingEditor = editor;
    MAP_Copy(MAP_DEVICE, MAP_USER);
    replacingEditor = before;
    if (validEditor(editor)) edited[editor].reset();
}

void FRAME_NoteEdit(int editor, int variable) {
    if (validEditor(editor)) noteEdit(editor, variable);
}

void FRAME_UserReplacing(int fromDevice) {
    bool dropped = false;
    for (int editor = 0; editor < EDITOR_COUNT; ++editor) {
        if (editor == replacingEditor || !shownEditor(editor)) continue;
        const bool unsent = unsentChanges(editor);
        // A copy of `device` changes nothing an editor shows unless it drops that editor's changes;
        // a file brings new contents to every open editor.
        if (fromDevice && !unsent) continue;
        dropped = dropped || unsent;
        close(editor);
    }
    if (dropped) Message(TEXT_EDITOR_CHANGES_DROPPED);
}

void FRAME_UserReplaced(int fromDevice) {
    if (!fromDevice) return;
    for (int editor = 0; editor < EDITOR_COUNT; ++editor) {
        if (!groupsInUser(editor)) continue;
        mendGroups(editor);
        // An editor left open goes on editing the group of its channel, whoever leads it now.
        int& selected = *kRules[editor].selected;
        selected = FRAME_Lead(editor, selected);
        if (shownEditor(editor)) showGroup(editor);
    }
}

int EditorPanel(int editor) {
    if (!validEditor(editor) || hooks.panels[editor] == nullptr) return -1;
    return *hooks.panels[editor];
}

int EditorLabelColor() {
    return colorOr(hooks.labelColor, VAL_BLACK);
}
int EditorLampOffColor() {
    return colorOr(hooks.lampOffColor, VAL_LT_GRAY);
}
int EditorGraphColor() {
    return colorOr(hooks.graphColor, VAL_WHITE);
}

const EditorRules& EditorRulesOf(int editor) {
    return kRules[validEditor(editor) ? editor : EDITOR_HARMONIC];
}

int FRAME_Lead(int editor, int channel) {
    if (!validEditor(editor) || !validChannel(channel)) return channel;
    int lead = channel;
    MAP_GetVariable(MAP_USER, kRules[editor].groupVariable, channel, &lead);
    return validChannel(lead) ? lead : channel;
}

int FRAME_Selected(int editor) {
    return validEditor(editor) ? *kRules[editor].selected : 0;
}

void FRAME_SelectChannel(int editor, int channel) {
    if (!validEditor(editor) || !validChannel(channel)) return;
    const EditorRules& rules = kRules[editor];
    int groupEdit = 0;
    GetCtrlVal(EditorPanel(editor), rules.frame->group, &groupEdit);
    if (groupEdit) {
        editGroup(editor, channel);
        endGroupEdit(editor);
    } else {
        *rules.selected = FRAME_Lead(editor, channel);
    }
    showGroup(editor);
}

void FRAME_Write(int editor, int variable, double* value) {
    if (!validEditor(editor)) return;
    const int lead = *kRules[editor].selected;
    for (int c = 0; c < MAP_CHANNELS; ++c) {
        if (FRAME_Lead(editor, c) != lead) continue;
        double v = *value;
        MAP_SetVariable(MAP_USER, variable, c, &v);
        if (c == lead) *value = v;
    }
    noteEdit(editor, variable);
}

void FRAME_Write(int editor, int variable, int* value) {
    if (!validEditor(editor)) return;
    const int lead = *kRules[editor].selected;
    for (int c = 0; c < MAP_CHANNELS; ++c) {
        if (FRAME_Lead(editor, c) != lead) continue;
        int v = *value;
        MAP_SetVariable(MAP_USER, variable, c, &v);
        if (c == lead) *value = v;
    }
    noteEdit(editor, variable);
}

void FRAME_Open(int editor, int channel, const EditorActions& actions) {
    if (!validEditor(editor)) return;
    endGroupEdit(editor);
    if (kRules[editor].opensAlone && validChannel(channel)) standAlone(editor, channel);
    select(editor, channel, actions);
    DisplayPanel(EditorPanel(editor));
}

int FRAME_Commit(int editor, int control, const EditorActions& actions) {
    if (!validEditor(editor)) return 0;
    const EditorFrame& frame = *kRules[editor].frame;
    const int panel = EditorPanel(editor);
    for (int c = 0; c < MAP_CHANNELS; ++c) {
        if (control == frame.toggles[c]) {
            select(editor, c, actions);
            return 1;
        }
    }
    if (control == frame.group) {
        int on = 0;
        GetCtrlVal(panel, frame.group, &on);
        SetMouseCursor(on ? VAL_GROUP_CURSOR : VAL_DEFAULT_CURSOR);
    } else if (control == frame.reset) {
        if (actions.reset != nullptr) actions.reset();
    } else if (control == frame.ok) {
        SetMouseCursor(VAL_DEFAULT_CURSOR);
        if (actions.beforeUpdate != nullptr) actions.beforeUpdate();
        MAP_UpdateDevice();
        if (actions.accepted != nullptr && actions.accepted() == 0) return 1;
        HidePanel(panel);
        edited[editor].reset();
        MAP_Refresh(0);
    } else if (control == frame.cancel) {
        SetMouseCursor(VAL_DEFAULT_CURSOR);
        FRAME_TakeDevice(editor);
        HidePanel(panel);
        MAP_Refresh(0);
    } else {
        return 0;
    }
    return 1;
}

void HideSheetEditors(int tab) {
    for (int editor = 0; editor < EDITOR_COUNT; ++editor) {
        if (kRules[editor].tab != tab) continue;
        const int panel = EditorPanel(editor);
        int shown = 0;
        GetPanelAttribute(panel, ATTR_VISIBLE, &shown);
        if (!shown) continue;
        close(editor);
    }
}
