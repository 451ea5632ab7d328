// The command catalogue: the driver command and argument type of every instrument-visible variable.
#include "instrument/commands.h"
#include "instrument/instrument_internal.h"
#include "instrument/models.h"
#include "map/map.h"

namespace {

struct Entry {
    int command;  // InstrumentCommand; per-channel entries add the channel
    int type;     // ArgumentType
    bool perChannel;
};

// The variables outside the harmonic blocks; CMD_NONE for those the instrument does not know.
Entry lookup(int id) {
    switch (id) {
        case VAR_DC_ON:
            return {CMD_DC_ON, ARG_ON_OFF, true};
        case VAR_DC_AMPLITUDE:
            return {CMD_DC_AMPLITUDE, ARG_NUMBER, true};
        case VAR_DIP_ON:
            return {CMD_DIP_ON, ARG_ON_OFF, true};
        case VAR_DIP_AMPLITUDE:
            return {CMD_DIP_AMPLITUDE, ARG_NUMBER, true};
        case VAR_DIP_PHASE:
            return {CMD_DIP_PHASE, ARG_NUMBER, true};
        case VAR_DIP_FREQUENCY:
            return {CMD_DIP_FREQUENCY, ARG_NUMBER, false};
        case VAR_DIP_AMPLITUDE2:
            return {CMD_DIP_AMPLITUDE2, ARG_NUMBER, true};
        case VAR_DIP_TIME1:
        case VAR_DIP_TIME2:
        case VAR_DIP_TIME3:
        case VAR_DIP_TIME4:
        case VAR_DIP_TIME5:
            return {CMD_DIP_TIMES, ARG_DIP_TIME1 + id - VAR_DIP_TIME1, false};
        case VAR_DIP_REPEAT:
            return {InstrumentModelOf(model).repeatCommand, InstrumentModelOf(model).repeatType, false};
        case VAR_DIP_SYNC:
            return {CMD_DIP_SYNC, ARG_SYNC, false};
        case VAR_DIP_INPUT:
            return {CMD_DIP_INPUT, ARG_TRIGGER_INPUT, false};
        case VAR_DIP_ANGLE:
            return {CMD_DIP_ANGLE, ARG_NUMBER, true};
        case VAR_AC_ON:
            return {CMD_AC_ON, ARG_ON_OFF, true};
        case VAR_AC_AMPLITUDE:
            return {CMD_AC_AMPLITUDE, ARG_NUMBER, true};
        case VAR_AC_PHASE:
            return {CMD_AC_PHASE, ARG_NUMBER, true};
        case VAR_AC_FREQUENCY:
            return {CMD_AC_FREQUENCY, ARG_NUMBER, false};
        case VAR_HARM_ON:
            return {CMD_HARM_ON, ARG_ON_OFF, true};
        case VAR_HARM_AMPLITUDE:
            return {CMD_HARM_AMPLITUDE, ARG_NUMBER, true};
        case VAR_HARM_PHASE:
            return {CMD_HARM_PHASE, ARG_NUMBER, true};
        case VAR_HARM_FREQUENCY:
            return {CMD_HARM_FREQUENCY, ARG_NUMBER, false};
        case VAR_MOD_SHAPE:
            return {CMD_MOD_SHAPE, ARG_SHAPE, true};
        case VAR_MOD_DEPTH:
            return {CMD_MOD_DEPTH, ARG_NUMBER, true};
        case VAR_MOD_DUTY:
            return {CMD_MOD_DUTY, ARG_NUMBER, true};
        case VAR_MOD_FREQUENCY:
            return {CMD_MOD_FREQUENCY, ARG_NUMBER, false};
        case VAR_INTER_ON:
            return {CMD_INTER_ON, ARG_ON_OFF, true};
        case VAR_INTER_AMPLITUDE:
            return {CMD_INTER_AMPLITUDE, ARG_NUMBER, true};
        case VAR_INTER_PHASE:
            return {CMD_INTER_PHASE, ARG_NUMBER, true};
        case VAR_INTER_FREQUENCY:
            return {CMD_INTER_FREQUENCY, ARG_NUMBER, false};
        case VAR_INTER_AMPLITUDE2:
            return {CMD_INTER_AMPLITUDE2, ARG_NUMBER, true};
        case VAR_INTER_FREQUENCY2:
            return {CMD_INTER_FREQUENCY2, ARG_NUMBER, false};
        case VAR_OUTPUT:
            return {CMD_OUTPUT, ARG_ON_OFF, false};
        default:
            return {CMD_NONE, ARG_NONE, false};
    }
}

}  // namespace

int MAP_GetCommand(int id, int ch, int* type) {
    int unused = 0;
    if (!type) type = &unused;
    *type = ARG_NONE;
    // The harmonic blocks first, against the connected model's count.
    if (id >= VAR_HARMONIC && id < VAR_HARMONIC + HarmonicCount()) {
        *type = ARG_NUMBER;
        return CMD_HARMONIC;
    }
    if (id >= VAR_HARMONIC_PHASE && id < VAR_HARMONIC_PHASE + HarmonicCount()) {
        if (!enableHarmonicPhase) return CMD_NONE;
        *type = ARG_NUMBER;
        return CMD_HARMONIC_PHASE;
    }
    const Entry e = lookup(id);
    if (e.command == CMD_NONE) return CMD_NONE;
    *type = e.type;
    return e.perChannel ? e.command + ch : e.command;
}
