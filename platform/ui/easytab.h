#pragma once
// Tab sheets on a panel: a canvas becomes a row of tabs, and loaded panels become its sheets.
// A click on a tab raises that sheet and sends EVENT_TAB_CHANGED (6000) to the panel callback of
// the sheet left and then of the sheet entered; a click on the active or a dimmed tab does nothing.
// Changing the active sheet from the program sends no event.
#include <initializer_list>

#include "platform/ui/userint.h"

enum EasyTabAttribute {
    ATTR_EASY_TAB_LABEL_FONT = 3804,  // meta-font name for the tab labels
    ATTR_EASY_TAB_LABEL_TEXT = 3901,  // per sheet
    ATTR_EASY_TAB_ACTIVE_PANEL = 3910,
    ATTR_EASY_TAB_DIMMED = 3911,   // per sheet
    ATTR_EASY_TAB_VISIBLE = 3912,  // per sheet
    ATTR_EASY_TAB_NUM_SHEETS = 3913,
};

struct EasyTabSheet {
    int resourceId;
    int* handle;  // receives the sheet's panel handle, negative on failure
};

// Returns the id of the tab control (the canvas's own id), or a negative status.
int EasyTab_ConvertFromCanvas(int panel, int canvasControl);
// Loads each resource panel as a sheet, in tab order. Returns 0, or a negative status when a
// panel could not be loaded (the others are loaded all the same).
int EasyTab_LoadPanels(int panel, int tabControl, int row, const char* file, void* instance,
                       std::initializer_list<EasyTabSheet> sheets);
// Adds already loaded child panels of panel as sheets.
int EasyTab_AddPanels(int panel, int tabControl, int row, std::initializer_list<int> sheetPanels);
int EasyTab_SetAttribute(int panel, int tabControl, int attribute, int value);
int EasyTab_SetAttribute(int panel, int tabControl, int attribute, const char* value);
int EasyTab_GetAttribute(int panel, int tabControl, int attribute, int* value);
int EasyTab_SetTabAttribute(int panel, int tabControl, int sheetPanel, int attribute, int value);
int EasyTab_SetTabAttribute(int panel, int tabControl, int sheetPanel, int attribute, const char* value);
int EasyTab_GetTabAttribute(int panel, int tabControl, int sheetPanel, int attribute, int* value);
