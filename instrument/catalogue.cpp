// The command catalogue: the driver command and argument type of every instrument-visible variable.
#include "instrument/instrument_internal.h"
#include "map/map.h"

namespace {

struct Entry {
    int command;  // base; per-channel entries add the channel
    int type;
    bool perChannel;
};

// Ids 0..32 and 333..342; -1 for the variables the instrument does not know.
Entry lookup(int id) {
    switch (id) {
        case VAR_DC_ON:
            return {407, 1, true};
        case VAR_DC_AMPLITUDE:
            return {401, 2, true};
        case VAR_DIP_ON:
            return {112, 1, true};
        case VAR_DIP_AMPLITUDE:
            return {100, 2, true};
        case VAR_DIP_PHASE:
            return {106, 2, true};
        case VAR_DIP_FREQUENCY:
            return {124, 2, false};
        case VAR_DIP_AMPLITUDE2:
            return {118, 2, true};
        case VAR_DIP_TIME1:
        case VAR_DIP_TIME2:
        case VAR_DIP_TIME3:
        case VAR_DIP_TIME4:
        case VAR_DIP_TIME5:
            return {125, 5 + id - VAR_DIP_TIME1, false};
        case VAR_DIP_REPEAT:
            return model == 3 ? Entry{136, 10, false} : Entry{128, 3, false};
        case VAR_DIP_SYNC:
            return {127, 13, false};
        case VAR_DIP_INPUT:
            return {126, 4, false};
        case VAR_DIP_ANGLE:
            return {130, 2, true};
        case VAR_AC_ON:
            return {13, 1, true};
        case VAR_AC_AMPLITUDE:
            return {1, 2, true};
        case VAR_AC_PHASE:
            return {7, 2, true};
        case VAR_AC_FREQUENCY:
            return {19, 2, false};
        case VAR_HARM_ON:
            return {212, 1, true};
        case VAR_HARM_AMPLITUDE:
            return {200, 2, true};
        case VAR_HARM_PHASE:
            return {206, 2, true};
        case VAR_HARM_FREQUENCY:
            return {218, 2, false};
        case VAR_MOD_SHAPE:
            return {220, 11, true};
        case VAR_MOD_DEPTH:
            return {226, 2, true};
        case VAR_MOD_DUTY:
            return {232, 2, true};
        case VAR_MOD_FREQUENCY:
            return {219, 2, false};
        case VAR_INTER_ON:
            return {312, 1, true};
        case VAR_INTER_AMPLITUDE:
            return {300, 2, true};
        case VAR_INTER_PHASE:
            return {306, 2, true};
        case VAR_INTER_FREQUENCY:
            return {318, 2, false};
        case VAR_INTER_AMPLITUDE2:
            return {319, 2, true};
        case VAR_INTER_FREQUENCY2:
            return {325, 2, false};
        case VAR_OUTPUT:
            return {24, 1, false};
        default:
            return {-1, 0, false};
    }
}

}  // namespace

int MAP_GetCommand(int id, int ch, int* type) {
    int unused = 0;
    if (!type) type = &unused;
    *type = 0;
    // The harmonic blocks first, against the connected model's count.
    if (id >= VAR_HARMONIC && id < VAR_HARMONIC + HarmonicCount()) {
        *type = 2;
        return 238;
    }
    if (id >= VAR_HARMONIC_PHASE && id < VAR_HARMONIC_PHASE + HarmonicCount()) {
        if (!enableHarmonicPhase) return -1;
        *type = 2;
        return 239;
    }
    const Entry e = lookup(id);
    if (e.command < 0) return -1;
    *type = e.type;
    return e.perChannel ? e.command + ch : e.command;
}
