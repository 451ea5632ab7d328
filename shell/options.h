#pragma once
// The options dialog: channel and grid colours, language, plot style, power and phase units. Does
// nothing until its own work lands.

int OptionsCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
