#include "editors/flicker.h"

// The editor arrives with its own work; until then its panel takes no action.
int FlickerCB(int, int, int, void*, int, int) {
    return 0;
}

void EditFlick(int) {}
