#include "shell/options.h"

int OptionsCB(int, int, int, void*, int, int) {
    return 0;
}
