#include "editors/editors.h"

// The editors arrive with their own features; until then their panels take no action.
void InitHarmonic() {}
void InitModulation() {}

int HarmonicCB(int, int, int, void*, int, int) { return 0; }
int SelectHarmonicCB(int, int, int, void*, int, int) { return 0; }
int ModulationCB(int, int, int, void*, int, int) { return 0; }
int RampCB(int, int, int, void*, int, int) { return 0; }
int InterharmonicCB(int, int, int, void*, int, int) { return 0; }
int FlickerCB(int, int, int, void*, int, int) { return 0; }
