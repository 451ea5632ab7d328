#pragma once
// The controls that depend on the connected model: the dip/swell controls of the 6100/6105 or of the
// other models, and the harmonic graph sized to the model's harmonics. Empty until their own work
// lands.

void ShowModelControls();
void SetupHarmonicCount();
// Names the first modulation shape as the connected model calls it.
void RefreshModLabel();
