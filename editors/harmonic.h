#pragma once
// The harmonic editor: amplitude and phase of every harmonic of the harmonic sheet's channels, with
// channels linked to share one content; its spectrum graph, waveform preview and list. The edited
// channel is selectedHarmChannel (frame.h).

extern int selectedHarmonic;  // 1..harmonic_count; 1 is the fundamental
extern int selectedGraph;     // 0 until a control of the editor had the input focus, then 1

// Opens the editor for a channel, on the fundamental.
void EditHarmonic(int channel);
// Once at start-up, after the state has been loaded.
void InitHarmonic();
// Selection and group editing by a click on a channel toggle; a channel outside 0..5 is ignored.
void SelectHarmonicChannel(int channel);
// Control id of a channel's toggle, 0 for a channel outside 0..5.
int GetHarmChannelToggle(int channel);

// The selected harmonic's amplitude (percent) and phase (degrees); relative != 0 adds to the present
// value. The fundamental is never set here, and an amplitude edit that would leave the fundamental
// below the model's minimum is undone.
void SetHarmonic(double value, int relative);
void SetAngle(double value, int relative);
// Writes harmonic index + 1 of every member of the edited group (index 0: the fundamental).
void SetHarmonicValue(int index, double value);
void SetHarmonicAngle(int index, double angle);
// The channel's fundamental from its harmonics into *fundamental, and the over-range lamp.
// FUNDAMENTAL_FITS when the fundamental is acceptable, FUNDAMENTAL_TOO_SMALL when it is below the
// model's minimum.
inline constexpr int FUNDAMENTAL_FITS = 0;
inline constexpr int FUNDAMENTAL_TOO_SMALL = 2;
int CalculateFirstHarmonic(int channel, double* fundamental);
// Arrow keys: left and right walk the spectrum, up and down add or take 1 %. 1 when handled.
int MoveHarmonic(int key);
// Makes harmonic `number` the selected one when it exists; redraws in any case.
void SelectHarmonic(int number);

// Drawing (harmonic_graph.cpp): both graphs and the selected harmonic's fields, the selected
// row with its number label, and the whole list.
void DrawHarmonic();
void UpdateHarmonic();
void FillHarmonicList();

int HarmonicCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
int SelectHarmonicCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
