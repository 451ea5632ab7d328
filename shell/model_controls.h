#pragma once
// The controls that depend on the connected model: the dip/swell controls of the 6100/6105 or of the
// other models, and the harmonic graph sized to the model's harmonics. Empty until their own work
// lands.

void ShowModelControls();
void SetupHarmonicCount();
// Dims, on every tab sheet and in every editor, the controls of each phase whose unit is absent.
void DisableControls();
// Names modulation shape 0 for the connected model.
void RefreshModLabel();
