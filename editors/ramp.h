#pragma once
// The dip/swell editor: per channel the normal amplitude, the dip level and the start angle; for all
// channels the five times of the envelope, repetition, synchronisation and trigger input.

int RampCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

// Shows the dip/swell editor for channel 0..5 of its tab sheet (non-modal) and returns at once.
void EditRamp(int channel);
