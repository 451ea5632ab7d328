#include "editors/interharmonic.h"

// The editor arrives with its own work; until then its panel takes no action.
int InterharmonicCB(int, int, int, void*, int, int) {
    return 0;
}

void EditInter(int) {}
