#include "shell/connect.h"

int OpenCB(int, int, int, void*, int, int) {
    return 0;
}
