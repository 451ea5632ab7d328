#pragma once
// The calls the shell's dialogs make into the language switching and the small message dialogs:
// texts of a freshly loaded dialog, a yes/no question and a one-line input.
#include <string>

// Panel kinds of SetPanelLanguage.
inline constexpr int PANEL_KIND_OPTIONS = 1;
inline constexpr int PANEL_KIND_INTERFACE = 2;
inline constexpr int PANEL_KIND_PRESET = 3;
inline constexpr int PANEL_KIND_INPUT = 4;
inline constexpr int PANEL_KIND_MESSAGE = 6;
inline constexpr int PANEL_KIND_CONFIRM = 7;

// Character set and texts of a dialog panel of this kind, right after it was loaded.
void SetPanelLanguage(int kind, int panel);
// Asks text `textId`; 1 for OK, 0 for Cancel.
int Confirm(int textId);
// Asks for one line under the title `textId`, starting from `text`. 1 with `text` replaced by the
// entry when the operator confirmed (OK or Enter), 0 with `text` unchanged for Cancel.
int Prompt(int textId, std::string& text);
