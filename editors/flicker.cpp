#include "editors/flicker.h"

#include "editors/frame.h"
#include "platform/ui/userint.h"

// The editor's own fields arrive with its own work; until then its panel has the shared frame only.
int FlickerCB(int, int control, int event, void*, int, int) {
    if (event == EVENT_COMMIT) FRAME_Commit(EDITOR_FLICKER, control, {});
    return 0;
}

void EditFlick(int) {}
