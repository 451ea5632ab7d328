#include "editors/modulation.h"

// The editor arrives with its own work; until then its panel takes no action.
void InitModulation() {}

int ModulationCB(int, int, int, void*, int, int) {
    return 0;
}

void EditModulation(int) {}
