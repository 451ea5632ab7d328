#pragma once
// The main panel's keys and tooltips.
#include <span>

#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"

// OFF works from every window of the program, editors and text fields included: F12, which no
// dialog or text field uses (Escape closes dialogs).
inline constexpr int MAIN_KEY_OFF = VAL_F12_VKEY;
inline constexpr int MAIN_KEY_HELP = VAL_F1_VKEY;
inline constexpr int MAIN_KEY_QUIT = VAL_MENUKEY_MODIFIER | 'Q';
// In the preset dialog.
inline constexpr int PRESET_KEY_SAVE = VAL_MENUKEY_MODIFIER | 'S';
inline constexpr int PRESET_KEY_RECALL = VAL_MENUKEY_MODIFIER | 'R';

struct MainTooltip {
    int control;
    int text;
};
// Every button and lamp of the main panel with the text its tooltip gives.
std::span<const MainTooltip> MainTooltips();

// The program keys of the main panel, once it is loaded.
void SetMainKeys();
// The tooltips in the present language.
void SetMainTooltips();
