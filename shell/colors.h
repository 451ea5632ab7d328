#pragma once
// The channel colours on the tab sheets' channel frames and the editors' channel toggles. The
// colour and name of a channel (GetChannelColor, GetChannelLabel) live with the drawings in view/,
// where the editors reach them too; MultiplyColor is the user-interface library's.
#include "platform/ui/userint.h"
#include "view/drawing.h"

// Paints every tab sheet's channel frames (absent units in `backColor`) and every editor's channel
// toggles in the channel colours; the unit labels get a transparent background.
void SetColors();
// The same for tab sheet 0..5 alone; a sheet whose controls are not built yet is left alone.
void SetSheetColors(int tab);
// A channel frame (a text control) in `color`, its caption in white on a transparent background.
void SetChannelColor(int panel, int frame, int label, int color);
// An editor's channel toggle: `color` while pressed, white text, the channel's name on both faces.
void SetButtonColor(int panel, int toggle, int color, int channel);
