#include "editors/ramp.h"

// The editor arrives with its own work; until then its panel takes no action.
int RampCB(int, int, int, void*, int, int) {
    return 0;
}

void EditRamp(int) {}
