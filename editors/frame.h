#pragma once
// The frame every editor shares, written once: the six channel toggles, the group toggle and its
// one-click group-edit mode, selecting a channel by its group lead, and Reset, OK and Cancel ("OK"
// runs the update cycle, hides the editor and refreshes the tab sheet; "Cancel" puts `device` back
// over `user`). Each editor adds only its own fields and drawing.
#include <span>

#include "resources/editor_frame.h"
#include "view/sheet_table.h"  // EditorId and the sheet behind each editor

// What the shell hands the editors at start-up: where it keeps the loaded panels (EditorId order)
// and the colours it reads from the tab sheets. Pointers, so that a later change is seen.
struct EditorHooks {
    const int* panels[EDITOR_COUNT] = {};
    const int* labelColor = nullptr;    // label of a toggle outside the edited group
    const int* lampOffColor = nullptr;  // a lamp in its off state
    const int* graphColor = nullptr;    // the curves of the editors' graphs
};
// Installs the hooks and returns the ones installed before.
EditorHooks SetEditorHooks(const EditorHooks& hooks);

// Handle of an editor's panel, -1 before it is loaded.
int EditorPanel(int editor);
// The colours of EditorHooks, with a fallback while none is installed.
int EditorLabelColor();
int EditorLampOffColor();
int EditorGraphColor();

// How an editor groups its channels.
struct EditorRules {
    const EditorFrame* frame;  // the panel's frame controls
    int tab;                   // the tab sheet that opens the editor (MapTab), from SHEET_TEXTS
    int groupVariable;         // per channel: the lead of the channel's group
    int* selected;             // the edited channel
    bool sameKindOnly;         // voltage and current channels never share a group
    // Copied from the lead to a channel that joins its group.
    std::span<const int> joinVariables;
    // What every member holds as its lead does: the join variables no tab sheet writes for one
    // channel alone (an amplitude typed on the dip/swell, interharmonic or flicker sheet, and the
    // partner checked against it, are that channel's).
    std::span<const int> shared;
    // Opened from a sheet's channel button, the editor edits that channel alone: the channel leaves
    // its group (keeping the content the group shares), so that a default group of all six does not
    // carry an edit meant for one channel to the others. Cancel brings the group back.
    bool opensAlone;
};
const EditorRules& EditorRulesOf(int editor);

// The lead of a channel's group for this editor. A stored lead outside 0..5 counts as the channel
// itself, for every group variable.
int FRAME_Lead(int editor, int channel);

// The edited channel of each editor, always a group lead (0..5).
extern int selectedHarmChannel, selectedModChannel, selectedRampChannel, selectedInterChannel,
    selectedFlickChannel;
int FRAME_Selected(int editor);

// A click on the toggle of `channel` (0..5; anything else is ignored): in group-edit mode the channel
// joins or leaves the edited group, otherwise its group lead becomes the edited channel. Group-edit
// mode then ends, and the toggles show the edited group.
void FRAME_SelectChannel(int editor, int channel);

// Writes a value to every member of the edited group through the limit check; *value holds what
// was stored for the lead.
void FRAME_Write(int editor, int variable, double* value);
void FRAME_Write(int editor, int variable, int* value);

// What an editor adds to the frame's buttons. A null member does nothing (select: the frame's own
// selection alone).
struct EditorActions {
    void (*select)(int channel) = nullptr;  // a channel toggle was clicked
    void (*reset)() = nullptr;              // "Reset to default"
    void (*beforeUpdate)() = nullptr;       // OK, before the update cycle
    int (*accepted)() = nullptr;            // OK, after the update cycle: 0 keeps the editor open
};

// Opens an editor for a channel: group-edit mode off, the channel selected (alone where the editor
// opensAlone), the panel shown. The frame names the channels an edit will change above the toggles.
void FRAME_Open(int editor, int channel, const EditorActions& actions);
// A commit on one of the frame's controls. 1 when the control belongs to the frame.
int FRAME_Commit(int editor, int control, const EditorActions& actions);

// Hides the editors opened from tab sheet `tab`: an editor left open across a tab change would
// write into the part of `user` that then holds another sheet's contents.
void HideSheetEditors(int tab);

// `user` from `device` for an editor that starts from the instrument's image (on opening, and at
// start-up): the other open editors are told as for any replacement of `user`, this one is not.
void FRAME_TakeDevice(int editor);
// The editor changed `variable` of `user` outside FRAME_Write (a single-valued setting).
void FRAME_NoteEdit(int editor, int variable);
// Closes the open editors (but the one replacing it) before `user` is replaced under them, as
// Cancel closes one: every one for a file, and for a copy of `device` those whose changes it drops.
// When an editor with unsent changes of its own is closed, the operator is told once.
void FRAME_UserReplacing(int fromDevice);
// After a copy of `device` has replaced `user`: the mirror's groups are as the last cycle took them
// from `user`, though a member's write may have failed or been refused, and an absent unit's mirror
// is never written. A group led by an absent unit passes its lead to its lowest fitted member, and a
// member whose shared values differ from its lead's leads its own group, so that no group claims a
// content its members do not share.
void FRAME_UserReplaced(int fromDevice);
