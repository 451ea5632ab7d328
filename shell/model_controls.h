#pragma once
// The controls that depend on the connected model and its fitted units: the controls of absent
// phases dimmed, the dip/swell controls of the 6100/6105 or of the other models, the harmonic graph
// sized to the model's harmonics and the name of the first modulation shape.

// Dims, on every tab sheet and in every editor, the controls of each phase whose unit is absent,
// and undims those of the others. The channel lamps are left to the refresh.
void DisableControls();
// The dip/swell editor's angle, repetition and trigger-input controls and the dip/swell sheet's
// trigger button for the connected model.
void ShowModelControls();
// The model's controls on tab sheet 0..5 alone (the dip/swell sheet's trigger button); a sheet whose
// controls are not built yet is left alone.
void ShowSheetModelControls(int tab);
// The harmonic graph's x axis from 0 to `harmonic_count`.
void SetupHarmonicCount();
// Modulation shape 0 is a square wave on the 6100/6105 and no modulation on the others.
void RefreshModLabel();

// The panel handle of an editor by its resource id (EDITHARM ...), -1 for any other.
int EditorHandle(int resource);
