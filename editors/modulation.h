#pragma once
// The modulation editor: per channel, the shape, depth and duty cycle of the amplitude modulation of
// the harmonic sheet's output, with a picture of the envelope.

// Once at start-up, after the state has been loaded.
void InitModulation();

int ModulationCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
