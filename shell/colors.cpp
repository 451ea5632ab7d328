#include "shell/colors.h"

void SetColors() {}
