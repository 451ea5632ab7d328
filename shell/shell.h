#pragma once
// The program's outer frame: start-up, the main panel with its six tab sheets, shutdown.
#include <span>

#include "platform/ui/userint.h"

// Panel handles, loaded at start-up and kept for the whole run.
extern int mainHandle;
extern int editrampHandle, editinterHandle, editmodHandle, editharmHandle, editflickHandle;
extern int powerdcHandle, poweracHandle, harmonicHandle, interHandle, dipHandle, flickHandle;
extern int tabCtrl;  // the tab control made from MAIN_CANVAS

// Colours shared by the panels and the drawings (0xRRGGBB).
extern int backColor, outputColor, buttonBackColor, buttonForeColor, graphColor;

// The whole program: start-up, event loop, shutdown. Returns the process exit status.
int OrvantaMain(int argc, char* argv[]);
// Start-up up to the event loop: 1 when the main panel is on screen, 0 when the operator quit
// from the language choice, -1 when the user interface cannot start.
int StartUp(int argc, char* argv[]);
// Saves the state, closes the instrument and saves the configuration.
void ShutDown();

// The operator's manual for a language code, a file beside the program.
const char* ManualFile(int language);

// Tab index 0..5 of a tab sheet's panel handle, -1 for any other handle.
int GetTab(int panel);
// The panel handle of tab sheet 0..5, -1 for any other index.
int SheetHandle(int tab);

int QuitCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int HelpCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int UpdateCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int ActivateCB(int panel, int event, void* callbackData, int eventData1, int eventData2);

// Every callback the resource names, bound by name.
std::span<const UirCallback> ShellCallbacks();
