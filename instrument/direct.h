#pragma once
// The few commands the screens give the instrument themselves, outside the update cycle. They go
// through here so that the instrument layer sees every exchange (a silent line, a refusal) as it
// sees those of the cycle. Offline they send nothing.

// Starts the dip/swell the instrument holds.
void TriggerDip();
// Remote control before a batch of harmonics goes out (the Q417 and the 6003).
void RemoteBeforeHarmonics();
// 1 when the instrument finds the harmonic content it holds beyond what it can put out. A failed
// query or an answer without a number counts as 0, as offline does.
int HarmonicsOverRange();
