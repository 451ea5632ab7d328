#pragma once
// Shell pieces whose behaviour arrives with their own features: the connect dialog, the presets and
// options dialogs, the colours and the model-dependent controls. Until then they do nothing.

int OpenCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int PresetCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int OptionsCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

void SetColors();
void SetupHarmonicCount();
void ShowModelControls();
