#pragma once
// The panels the tab sheets and editors live on: their handles and the colours they share. The
// shell loads the panels at start-up and fills these in; everything from view/ up reads them.

// Panel handles, loaded at start-up and kept for the whole run; -1 until then.
extern int mainHandle;
extern int editrampHandle, editinterHandle, editmodHandle, editharmHandle, editflickHandle;
extern int powerdcHandle, poweracHandle, harmonicHandle, interHandle, dipHandle, flickHandle;
extern int tabCtrl;  // the tab control made from MAIN_CANVAS

// Colours shared by the panels and the drawings (0xRRGGBB).
extern int backColor, outputColor, buttonBackColor, buttonForeColor, graphColor;

// Tab index 0..5 of a tab sheet's panel handle, -1 for any other handle.
int GetTab(int panel);
// The panel handle of tab sheet 0..5, -1 for any other index.
int SheetHandle(int tab);

// The panel resource every panel is loaded from.
inline constexpr const char* UIR_FILE = "Orvanta.uir";
