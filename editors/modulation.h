#pragma once
// The modulation editor: per channel, the shape, depth and duty cycle of the amplitude modulation of
// the harmonic sheet's output, with a picture of the envelope. The edited channel is
// selectedModChannel (frame.h).

// Opens the editor for a channel.
void EditModulation(int channel);
// Once at start-up, after the state has been loaded.
void InitModulation();
// Selection and group editing by a click on a channel toggle; a channel outside 0..5 is ignored.
void SelectModulationChannel(int channel);
// Control id of a channel's toggle, 0 for a channel outside 0..5.
int GetModChannelToggle(int channel);
// Shows the depth and duty fields that the shape in the ring uses.
void EnableModControls();
// The envelope of one modulation period.
void DrawModulation();

int ModulationCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
