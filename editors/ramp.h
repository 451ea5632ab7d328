#pragma once
// The dip/swell editor: per channel the normal amplitude, the dip level and the start angle; for all
// channels the five times of the envelope, repetition, synchronisation and trigger input.
#include "editors/ramp_envelope.h"

// (The edited channel, `selectedRampChannel`, is the frame's: editors/frame.h.)

// Shows the dip/swell editor for channel 0..5 of its tab sheet (non-modal) and returns at once. It
// starts from the instrument's image: `device` over `user`.
void EditRamp(int channel);
void InitRamp(int channel);
// Selection and group editing; a channel outside 0..5 is ignored. Voltages and currents never
// share a group.
void SelectRampChannel(int channel);
int GetRampChannelToggle(int channel);  // the toggle of channel 0..5, 0 otherwise
// The envelope of the selected channel, from `user`.
void DrawRamp();
// What DrawRamp draws, without drawing it.
RampEnvelope RampEnvelopeOfUser(int channel);

int RampCB(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
