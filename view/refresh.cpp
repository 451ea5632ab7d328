#include "view/refresh.h"

// The refresh comes with the tab sheets' own work; until then the sheets keep what the resource
// shows.
void MAP_Refresh(int) {}
