#include "shell/presets.h"

int PresetCB(int, int, int, void*, int, int) {
    return 0;
}
