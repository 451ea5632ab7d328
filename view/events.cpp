#include "view/events.h"

// The control events come with the tab sheets' own work; until then input changes nothing.
void MAP_Event(int, int) {}
