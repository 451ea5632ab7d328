// The commands the screens give directly: the dip trigger and the harmonic editor's exchange.
#include "instrument/direct.h"

#include <cstdio>

#include "instrument/commands.h"
#include "instrument/instrument_internal.h"
#include "instrument/models.h"
#include "platform/ddriver/ddriver.h"

void TriggerDip() {
    if (online) NoteStatus(DD_set(instrumentHandle, CMD_DIP_TRIGGER, ""));
}

void RemoteBeforeHarmonics() {
    if (online && InstrumentModelOf(model).remote) NoteStatus(DD_set(instrumentHandle, CMD_REMOTE, ""));
}

int HarmonicsOverRange() {
    if (!online) return 0;
    // A failed query leaves the answer empty.
    char answer[kSetupAnswerSize] = "";
    NoteStatus(DD_get(instrumentHandle, CMD_HARMONIC_OVER_RANGE, answer, sizeof answer));
    int overRange = 0;
    if (std::sscanf(answer, "%i", &overRange) != 1) overRange = 0;
    return overRange != 0 ? 1 : 0;
}
