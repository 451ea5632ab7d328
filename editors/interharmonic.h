#pragma once
// The interharmonic editor: per channel of the interharmonic sheet, the amplitudes of the fundamental
// and of the superimposed interharmonic.

int InterharmonicCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
