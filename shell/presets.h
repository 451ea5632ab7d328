#pragma once
// The presets dialog: saving, recalling and removing named parameter files. Does nothing until its
// own work lands.

int PresetCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
