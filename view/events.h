#pragma once
// The operator's input on the tab sheets and the main panel's output buttons, turned into changes
// of `user`, an update cycle and a refresh.

#include "view/sheet_table.h"

// The editors the tab sheets' channel buttons open (SHEET_TEXTS says which), by EditorId, for the
// channel given. They live above this layer, so the shell installs them; a null one opens nothing.
struct SheetEditors {
    void (*open[EDITOR_COUNT])(int channel) = {};
};
// Installs the editors and returns the ones installed before.
SheetEditors SetSheetEditors(const SheetEditors& editors);

// Handles one committed control of a tab sheet or of the main panel's output buttons: stores what
// it says into `user`, opens an editor for an editor button, then runs one update cycle and one
// refresh. The dip/swell sheet's trigger only sends the trigger, and only while connected.
void MAP_Event(int panel, int control);

// For a current amplitude typed while the field shows milliamperes, asks the operator whether the
// number means milliamperes (it is then scaled to amperes) or amperes. No question on a 6100/6105,
// for a magnitude of 0.3 or less, or for any other field.
void ApplyUserPrefix(int panel, int control, double* value);
// The milliampere question for the field `control` of tab sheet `panel`, loaded and placed below
// the field (its title bar too), titled and asking about the number the field holds, not yet
// shown; negative when it cannot be loaded. The caller discards it.
int LoadPrefixQuestion(int panel, int control);
