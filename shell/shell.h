#pragma once
// The program's outer frame: start-up, the main panel with its six tab sheets, shutdown.
#include <span>

#include "platform/ui/userint.h"
#include "view/panels.h"  // the panel handles and shared colours this file loads and sets

// "orvanta --screenshot FILE": starts as usual, writes the main panel to FILE (PNG) once it is on
// show and quits as the Quit button does. Checks an installed copy, with or without a display.
constexpr const char* SCREENSHOT_OPTION = "--screenshot";
constexpr int EXIT_SCREENSHOT_FAILED = 1;  // the program ran and quit, but FILE could not be written
constexpr int EXIT_USAGE = 2;              // an unknown option or one without its argument; nothing started
constexpr int EXIT_ALREADY_RUNNING = 3;    // another program holds the data folder; nothing started

// The whole program: the command line (shell/command_line.h), the data folder claimed for this
// process, start-up, event loop, shutdown. Returns the process exit status.
int OrvantaMain(int argc, char* argv[]);
// Start-up up to the event loop: 1 when the main panel is on screen, 0 when the operator quit
// from the language choice, -1 when the user interface cannot start.
int StartUp(int argc, char* argv[]);
// Ends a sequence run under way (outputs off), saves the state, closes the instrument and saves
// the configuration.
void ShutDown();
// Makes tab sheet `tab` the one on show, as if the operator had clicked its tab.
void SelectTab(int tab);

// The operator's manual for a language code, a file beside the program.
const char* ManualFile(int language);

int QuitCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int HelpCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int UpdateCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int ActivateCB(int panel, int event, void* callbackData, int eventData1, int eventData2);

// Every callback the resource names, bound by name.
std::span<const UirCallback> ShellCallbacks();
