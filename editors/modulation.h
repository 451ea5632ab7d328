#pragma once
// The modulation editor: per channel, the shape, depth and duty cycle of the amplitude modulation of
// the harmonic sheet's output, with a picture of the envelope.

// Once at start-up, after the state has been loaded.
void InitModulation();

int ModulationCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

// Shows the modulation editor for channel 0..5 of its tab sheet (non-modal) and returns at once.
void EditModulation(int channel);
