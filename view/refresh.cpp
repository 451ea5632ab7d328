#include "view/view.h"

// The refresh and the control events come with the tab sheets' own work; until then the sheets
// keep what the resource shows and input changes nothing.
void MAP_Refresh(int) {}
void MAP_Event(int, int) {}
