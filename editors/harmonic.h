#pragma once
// The harmonic editor: amplitude and phase of every harmonic of the harmonic sheet's channels, with
// channels linked to share one content; its spectrum graph, waveform preview and list.

// Once at start-up, after the state has been loaded.
void InitHarmonic();

int HarmonicCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int SelectHarmonicCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

// Shows the harmonic editor for channel 0..5 of its tab sheet (non-modal) and returns at once.
void EditHarmonic(int channel);
