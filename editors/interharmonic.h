#pragma once
// The interharmonic editor: per channel of the interharmonic sheet, the amplitudes of the fundamental
// and of the superimposed interharmonic.

int InterharmonicCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

// Shows the interharmonic editor for channel 0..5 of its tab sheet (non-modal) and returns at once.
void EditInter(int channel);
