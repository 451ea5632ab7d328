#pragma once
// The interharmonic editor: per channel of the interharmonic sheet, the amplitudes of the fundamental
// and of the superimposed interharmonic.

// (The edited channel, `selectedInterChannel`, is the frame's: editors/frame.h.)

// Shows the interharmonic editor for channel 0..5 of its tab sheet (non-modal) and returns at once.
// It starts from the instrument's image: `device` over `user`.
void EditInter(int channel);
void InitInter(int channel);
// Selection and group editing; a channel outside 0..5 is ignored. Voltages and currents never
// share a group.
void SelectInterChannel(int channel);
int GetInterChannelToggle(int channel);  // the toggle of channel 0..5, 0 otherwise

int InterharmonicCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
