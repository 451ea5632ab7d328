#pragma once
// The flicker editor: per channel of the flicker sheet, the upper amplitude and the relative change of
// the voltage fluctuation, and the Pst it produces at the present rate of change.

int FlickerCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

// Shows the flicker editor for channel 0..5 of its tab sheet (non-modal) and returns at once.
void EditFlick(int channel);
