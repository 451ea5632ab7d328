// The command catalogue: the driver command and argument type of every instrument-visible variable.
#include "instrument/commands.h"
#include "instrument/instrument_internal.h"
#include "instrument/models.h"
#include "map/map.h"

int MAP_GetCommand(int id, int ch, int* type) {
    int unused = 0;
    if (!type) type = &unused;
    *type = ARG_NONE;
    const CatalogueRow* row = InstrumentCatalogueOf(id);
    if (!row) return CMD_NONE;
    const int block = MapHarmonicBlockOf(id);
    if (block >= 0) {
        // Against the connected model's count; the phases only while they may be sent.
        if (id - block >= HarmonicCount()) return CMD_NONE;
        if (block == VAR_HARMONIC_PHASE && !enableHarmonicPhase) return CMD_NONE;
        *type = row->type;
        return row->command;
    }
    int command = row->command;
    int argument = row->type;
    if (row->byModel) {
        command = InstrumentModelOf(model).repeatCommand;
        argument = InstrumentModelOf(model).repeatType;
    }
    if (command == CMD_NONE) return CMD_NONE;
    *type = argument;
    return row->perChannel ? command + ch : command;
}
