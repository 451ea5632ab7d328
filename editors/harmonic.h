#pragma once
// The five editor dialogs opened from the tab sheets' channel buttons.

void InitHarmonic();
void InitModulation();

int HarmonicCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int SelectHarmonicCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int ModulationCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int RampCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int InterharmonicCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int FlickerCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
