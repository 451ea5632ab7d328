#include "editors/ramp.h"

#include "editors/frame.h"
#include "platform/ui/userint.h"

// The editor's own fields arrive with its own work; until then its panel has the shared frame only.
int RampCB(int, int control, int event, void*, int, int) {
    if (event == EVENT_COMMIT) FRAME_Commit(EDITOR_RAMP, control, {});
    return 0;
}

void EditRamp(int) {}
