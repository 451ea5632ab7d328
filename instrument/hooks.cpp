// The calls into the higher layers, and the connection globals owned here.
#include "instrument/instrument_internal.h"
#include "map/map.h"

int interfaceType = INTERFACE_GPIB;
int instrumentHandle = -1;

namespace {
InstrumentHooks installed;
}

InstrumentHooks SetInstrumentHooks(const InstrumentHooks& hooks) {
    const InstrumentHooks before = installed;
    installed = hooks;
    return before;
}

const InstrumentHooks& Hooks() {
    return installed;
}

void InstrumentDelay(double seconds) {
    if (installed.delay) installed.delay(seconds);
}

void InstrumentWaitCursor(int on) {
    if (installed.waitCursor) installed.waitCursor(on);
}

bool ChannelFitted(int ch) {
    return ch >= 0 && ch < MAP_CHANNELS && enabledUnits[ch] != 0;
}
