#pragma once
// The options dialog: channel and grid colours, language, plot style, and the units in which
// phases and powers are shown. OK applies everything at once; Cancel changes nothing.

// Kinds of SelectUnit.
inline constexpr int UNIT_KIND_PHASE = 0;
inline constexpr int UNIT_KIND_POWER = 1;

int OptionsCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
// Runs the modal dialog until it closes.
void Options();
// The dialog showing the configuration and the units of `device` in the current language, not yet
// on show; negative when it cannot be loaded.
int LoadOptionsPanel();
// Shows a dialog loaded by LoadOptionsPanel modally, handles it until OK or Cancel and discards it.
void RunOptionsDialog(int panel);
// Ticks the box of `unit` among the boxes of its kind and clears the others; a unit of another
// kind leaves them all clear.
void SelectUnit(int panel, int kind, int unit);
