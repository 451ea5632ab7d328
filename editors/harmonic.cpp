#include "editors/harmonic.h"

// The editor arrives with its own work; until then its panel takes no action.
void InitHarmonic() {}

int HarmonicCB(int, int, int, void*, int, int) {
    return 0;
}
int SelectHarmonicCB(int, int, int, void*, int, int) {
    return 0;
}

void EditHarmonic(int) {}
