// Whether the instrument still answers, judged from the statuses of the exchanges; and what may
// still be said of its outputs once it does not.
#include "i18n/message.h"
#include "instrument/instrument_internal.h"
#include "platform/ddriver/status.h"

namespace {
bool silent = false;
bool lineLost = false;  // the driver reported the line lost while online, not yet acted upon
bool outputsUnknown = false;
bool lostSinceOpen = false;  // the line of the last connection was lost
int silentExchanges = 0;
}  // namespace

void NoteStatus(int status) {
    // A refused command (no text for it, a bad argument, an answer without end) comes from an
    // instrument that still talks; only these two say it has gone.
    if (status != ddriver::status::kTimeout && status != ddriver::status::kLineLost) return;
    silent = true;
    ++silentExchanges;
    if (status == ddriver::status::kLineLost && online) {
        // What was on, or was being switched on, may stay live: nothing can switch it off now.
        if (OutputsMayBeOn()) outputsUnknown = true;
        lineLost = true;
        lostSinceOpen = true;
    }
}

int SilentExchanges() {
    return silentExchanges;
}

bool InstrumentSilent() {
    return silent;
}

void ForgetSilence() {
    silent = false;
}

bool LineLost() {
    return lineLost;
}

void ForgetLostLine() {
    lineLost = false;
}

void ReportSilence() {
    if (!silent) return;
    if (lineLost && online) {
        // Every later exchange would fail at once until the next connection: staying online would
        // only repeat the message with every edit.
        Message(TEXT_LINE_LOST);
        LeaveLostLine();
        return;
    }
    Message(TEXT_CALIBRATOR_NOT_FOUND);
}

bool OutputsMayBeOn() {
    int wish = 0, mirror = 0;
    MAP_GetVariable(MAP_USER, VAR_OUTPUT, 0, &wish);
    MAP_GetVariable(MAP_DEVICE, VAR_OUTPUT, 0, &mirror);
    return wish != 0 || mirror != 0;
}

void SetOutputsUnknown(bool unknown) {
    outputsUnknown = unknown;
}

int OutputsUnknown() {
    return outputsUnknown ? 1 : 0;
}

void NoteLineOpened() {
    lostSinceOpen = false;
}

int InstrumentLineState() {
    if (online) return silent ? INSTRUMENT_LINE_SILENT : INSTRUMENT_LINE_ANSWERING;
    return lostSinceOpen ? INSTRUMENT_LINE_LOST : INSTRUMENT_LINE_NONE;
}
