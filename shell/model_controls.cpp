#include "shell/model_controls.h"

void ShowModelControls() {}
void SetupHarmonicCount() {}
void RefreshModLabel() {}
