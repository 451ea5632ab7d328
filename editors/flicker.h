#pragma once
// The flicker editor: per channel of the flicker sheet, the upper amplitude and the relative change of
// the voltage fluctuation, and the Pst it produces at the present rate of change.

// (The edited channel, `selectedFlickChannel`, is the frame's: editors/frame.h.)

// Shows the flicker editor for channel 0..5 of its tab sheet (non-modal) and returns at once. It
// starts from the instrument's image: `device` over `user`.
void EditFlick(int channel);
void InitFlick(int channel);
// Selection and group editing; a channel outside 0..5 is ignored. Voltages and currents never
// share a group.
void SelectFlickChannel(int channel);
int GetFlickChannelToggle(int channel);  // the toggle of channel 0..5, 0 otherwise
// Shows the Pst of the selected channel's fluctuation at the present rate, by the table of the
// configured edition.
void FLICK_RefreshValue();
// Shows the configured edition and the Pst by its table: after the operator chose another one.
void FLICK_ShowEdition();
// Says the note on a typed Pst again, in the language now set.
void FLICK_ShowTexts();

int FlickerCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
