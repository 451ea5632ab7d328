#pragma once
// The tab sheets as the operator sees and edits them.

// Rewrites the main panel's output lamp and the active tab sheet from `device` (every sheet when
// all is non-zero).
void MAP_Refresh(int all);
// Handles one committed control of a tab sheet or of the main panel's output buttons.
void MAP_Event(int panel, int control);
