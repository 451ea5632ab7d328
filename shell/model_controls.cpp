#include "shell/later.h"

int OpenCB(int, int, int, void*, int, int) {
    return 0;
}
int PresetCB(int, int, int, void*, int, int) {
    return 0;
}
int OptionsCB(int, int, int, void*, int, int) {
    return 0;
}

void SetColors() {}
void SetupHarmonicCount() {}
void ShowModelControls() {}
