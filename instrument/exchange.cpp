// Whether the instrument is still answering, judged from the statuses of the exchanges.
#include "instrument/instrument_internal.h"
#include "platform/ddriver/status.h"

namespace {
bool silent = false;
}

void NoteStatus(int status) {
    // A refused command (no text for it, a bad argument, an answer without end) comes from an
    // instrument that still talks; only these two say it has gone.
    if (status == ddriver::status::kTimeout || status == ddriver::status::kLineLost) silent = true;
}

bool InstrumentSilent() {
    return silent;
}

void ForgetSilence() {
    silent = false;
}
