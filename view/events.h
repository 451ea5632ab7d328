#pragma once
// The operator's input on the tab sheets, turned into changes of `user`.

// Handles one committed control of a tab sheet or of the main panel's output buttons.
void MAP_Event(int panel, int control);
