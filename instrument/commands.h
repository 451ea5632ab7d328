#pragma once
// The driver command numbers the program sends, and the argument types of the catalogue. What a
// number does in the instrument is the business of the connected model's command file
// (platform/ddriver/commands); the same number may stand for different things in different files,
// as 33 and 34 do. A command marked "+ch" is a base to which the channel index 0..5 is added, "+k"
// one that goes to every fitted unit k, "+p" one per phase 0..2.
#include "map/map_ids.h"
#include "map/map_record.h"

enum InstrumentCommand : int {
    CMD_NONE = -1,  // the variable is never sent or read

    // Set-up, reset and the output switch.
    CMD_IDENTIFY = 0,              // set: remote control (RS-232); query: identification text
    CMD_CLEAR_AT_CONNECT = 22,     // set, at connection
    CMD_CLEAR_AFTER_RESET = 23,    // set, after CMD_RESET
    CMD_OUTPUT = 24,               // VAR_OUTPUT
    CMD_FITTED = 25,               // query: three phase flags (Q417) or eight option words (6100/6105)
    CMD_RESET = 29,                // set; a pause, then CMD_CLEAR_AFTER_RESET
    CMD_LOCAL = 30,                // set, before an RS-232 line closes
    CMD_STATUS = 31,               // query: the event status, after a time-out or a read-back that disagrees
    CMD_WAIT_OUTPUT = 32,          // query: answers once the output has switched
    CMD_HARMONIC_OVER_RANGE = 33,  // query: not 0 when the harmonic content is out of range
    CMD_REMOTE = 34,               // set, Q417 and 6003: at connection and before a batch of harmonics

    // The AC sheet.
    CMD_AC_AMPLITUDE = 1,  // +ch
    CMD_AC_PHASE = 7,      // +ch
    CMD_AC_ON = 13,        // +ch
    CMD_AC_FREQUENCY = 19,

    // The dip/swell sheet.
    CMD_DIP_AMPLITUDE = 100,   // +ch
    CMD_DIP_PHASE = 106,       // +ch
    CMD_DIP_ON = 112,          // +ch
    CMD_DIP_AMPLITUDE2 = 118,  // +ch; 6100/6105: level and T2..T5 together
    CMD_DIP_FREQUENCY = 124,
    CMD_DIP_TIMES = 125,  // T1..T5 together
    CMD_DIP_INPUT = 126,
    CMD_DIP_SYNC = 127,
    CMD_DIP_REPEAT = 128,
    CMD_DIP_TRIGGER = 129,      // set: starts a dip/swell
    CMD_DIP_ANGLE = 130,        // +ch; 6100/6105: the start, by delay T1 or by this angle
    CMD_DIP_REPETITIONS = 136,  // +k, 6100/6105: VAR_DIP_REPEAT
    CMD_DIP_TIME2_QUERY = 142,  // 6100/6105: T2..T5 are queried one by one from here
    CMD_DIP_INPUT_UNIT = 146,   // +k, 6100/6105: VAR_DIP_INPUT

    // The harmonic sheet and its modulation.
    CMD_HARM_AMPLITUDE = 200,  // +ch
    CMD_HARM_PHASE = 206,      // +ch
    CMD_HARM_ON = 212,         // +ch
    CMD_HARM_FREQUENCY = 218,
    CMD_MOD_FREQUENCY = 219,
    CMD_MOD_SHAPE = 220,  // +ch
    CMD_MOD_DEPTH = 226,  // +ch; 6100/6105: depth and modulation frequency together
    CMD_MOD_DUTY = 232,   // +ch
    // Complete texts built by the program (DD_set2, DD_get2).
    CMD_HARMONIC = 238,
    CMD_HARMONIC_PHASE = 239,
    CMD_HARMONIC_FLUCTUATION = 240,  // 6100/6105: switches a harmonic's fluctuation on

    // The interharmonic sheet.
    CMD_INTER_AMPLITUDE = 300,  // +ch
    CMD_INTER_PHASE = 306,      // +ch
    CMD_INTER_ON = 312,         // +ch
    CMD_INTER_FREQUENCY = 318,
    CMD_INTER_AMPLITUDE2 = 319,  // +ch; 6100/6105: state, amplitude and frequency together
    CMD_INTER_FREQUENCY2 = 325,

    // The DC sheet.
    CMD_DC_AMPLITUDE = 401,  // +ch
    CMD_DC_ON = 407,         // +ch

    // 6100/6105 only.
    CMD_MODE_AC = 33,             // +k: the mode of a tab sheet (CMD_MODE_BASE)
    CMD_MODE_HARMONIC = 39,       // +k
    CMD_MODE_INTERHARMONIC = 45,  // +k
    CMD_MODE_DIP_SWELL = 51,      // +k
    CMD_MODE_FLICKER = 57,        // +k
    CMD_PHASE_FITTED = 600,       // +p, query: 1 when the phase's units are fitted
    CMD_RANGE = 603,              // +ch: suggested value and output range before an amplitude
    CMD_UNIT_REMOTE = 609,        // +k: "ON" at connection
    CMD_PHASE_ADJUST = 615,       // +ch: "ON" / "OFF" around a phase
};

// Bits of the event status (CMD_STATUS) that say the instrument refused a message: it did not know
// it (a command error), or could not carry it out (an execution error). Reading the status clears it.
inline constexpr int CMD_STATUS_EXECUTION_ERROR = 16;
inline constexpr int CMD_STATUS_COMMAND_ERROR = 32;
inline constexpr int CMD_STATUS_REFUSED = CMD_STATUS_EXECUTION_ERROR | CMD_STATUS_COMMAND_ERROR;

// The mode command of each tab sheet on a 6100/6105, indexed by MapTab; the DC sheet has none.
inline constexpr int CMD_MODE_BASE[MAP_TABS] = {
    CMD_NONE, CMD_MODE_AC, CMD_MODE_HARMONIC, CMD_MODE_INTERHARMONIC, CMD_MODE_DIP_SWELL, CMD_MODE_FLICKER,
};
static_assert(CMD_MODE_BASE[TAB_AC] == CMD_MODE_AC && CMD_MODE_BASE[TAB_FLICKER] == CMD_MODE_FLICKER);

// How a variable's value becomes the argument text of its command, and how the answer is read.
enum ArgumentType : int {
    ARG_NONE = 0,           // no command
    ARG_ON_OFF = 1,         // "ON" / "OFF"
    ARG_NUMBER = 2,         // a double as decimal text
    ARG_REPEAT = 3,         // "REP" / "ONE"
    ARG_TRIGGER_INPUT = 4,  // "IN3" / "OFF"; 6100/6105: "EONE", "EREP", "FREE"
    ARG_DIP_TIME1 = 5,      // the five dip times travel together; the type says which one this is
    ARG_DIP_TIME2 = 6,
    ARG_DIP_TIME3 = 7,
    ARG_DIP_TIME4 = 8,
    ARG_DIP_TIME5 = 9,
    ARG_INTEGER = 10,  // decimal integer text
    ARG_SHAPE = 11,    // "SIN", "RECT", else "OFF" (6100/6105: "SQU")
    ARG_SYNC = 13,     // "ON" / "OFF"; 6100/6105: start by angle ("PHAS") or by delay ("DEL")
};

constexpr bool IsDipTimeArgument(int type) {
    return type >= ARG_DIP_TIME1 && type <= ARG_DIP_TIME5;
}

// The command catalogue, keyed by variable id: every map variable has a row, CMD_NONE for the ones
// the instrument does not know.
struct CatalogueRow {
    int id;       // MapVariable; for a harmonic block its first id
    int count;    // ids the row stands for
    int command;  // InstrumentCommand; per-channel rows add the channel
    int type;     // ArgumentType
    bool perChannel;
    bool byModel;  // the command and type are the model's (InstrumentModelRow::repeatCommand)
};

namespace catalogue {
constexpr CatalogueRow none(int id) {
    return {id, 1, CMD_NONE, ARG_NONE, false, false};
}
constexpr CatalogueRow per(int id, int command, int type) {
    return {id, 1, command, type, true, false};
}
constexpr CatalogueRow single(int id, int command, int type) {
    return {id, 1, command, type, false, false};
}
}  // namespace catalogue

// In id order. The dip times travel together; each one's type says which it is.
inline constexpr CatalogueRow INSTRUMENT_CATALOGUE[] = {
    catalogue::none(VAR_DC_GROUP),
    catalogue::per(VAR_DC_ON, CMD_DC_ON, ARG_ON_OFF),
    catalogue::per(VAR_DC_AMPLITUDE, CMD_DC_AMPLITUDE, ARG_NUMBER),
    catalogue::none(VAR_DIP_GROUP),
    catalogue::per(VAR_DIP_ON, CMD_DIP_ON, ARG_ON_OFF),
    catalogue::per(VAR_DIP_AMPLITUDE, CMD_DIP_AMPLITUDE, ARG_NUMBER),
    catalogue::per(VAR_DIP_PHASE, CMD_DIP_PHASE, ARG_NUMBER),
    catalogue::single(VAR_DIP_FREQUENCY, CMD_DIP_FREQUENCY, ARG_NUMBER),
    catalogue::per(VAR_DIP_AMPLITUDE2, CMD_DIP_AMPLITUDE2, ARG_NUMBER),
    catalogue::single(VAR_DIP_TIME1, CMD_DIP_TIMES, ARG_DIP_TIME1),
    catalogue::single(VAR_DIP_TIME2, CMD_DIP_TIMES, ARG_DIP_TIME2),
    catalogue::single(VAR_DIP_TIME3, CMD_DIP_TIMES, ARG_DIP_TIME3),
    catalogue::single(VAR_DIP_TIME4, CMD_DIP_TIMES, ARG_DIP_TIME4),
    catalogue::single(VAR_DIP_TIME5, CMD_DIP_TIMES, ARG_DIP_TIME5),
    {VAR_DIP_REPEAT, 1, CMD_NONE, ARG_NONE, false, true},
    catalogue::single(VAR_DIP_SYNC, CMD_DIP_SYNC, ARG_SYNC),
    catalogue::single(VAR_DIP_INPUT, CMD_DIP_INPUT, ARG_TRIGGER_INPUT),
    catalogue::per(VAR_DIP_ANGLE, CMD_DIP_ANGLE, ARG_NUMBER),
    catalogue::none(VAR_AC_GROUP),
    catalogue::per(VAR_AC_ON, CMD_AC_ON, ARG_ON_OFF),
    catalogue::per(VAR_AC_AMPLITUDE, CMD_AC_AMPLITUDE, ARG_NUMBER),
    catalogue::per(VAR_AC_PHASE, CMD_AC_PHASE, ARG_NUMBER),
    catalogue::single(VAR_AC_FREQUENCY, CMD_AC_FREQUENCY, ARG_NUMBER),
    catalogue::none(VAR_HARM_GROUP),
    catalogue::per(VAR_HARM_ON, CMD_HARM_ON, ARG_ON_OFF),
    catalogue::per(VAR_HARM_AMPLITUDE, CMD_HARM_AMPLITUDE, ARG_NUMBER),
    catalogue::per(VAR_HARM_PHASE, CMD_HARM_PHASE, ARG_NUMBER),
    catalogue::single(VAR_HARM_FREQUENCY, CMD_HARM_FREQUENCY, ARG_NUMBER),
    catalogue::per(VAR_MOD_SHAPE, CMD_MOD_SHAPE, ARG_SHAPE),
    catalogue::per(VAR_MOD_DEPTH, CMD_MOD_DEPTH, ARG_NUMBER),
    catalogue::per(VAR_MOD_DUTY, CMD_MOD_DUTY, ARG_NUMBER),
    catalogue::single(VAR_MOD_FREQUENCY, CMD_MOD_FREQUENCY, ARG_NUMBER),
    catalogue::none(VAR_MOD_GROUP),
    // Complete texts per channel and harmonic, within the connected model's harmonic count.
    {VAR_HARMONIC, MAP_HARMONICS, CMD_HARMONIC, ARG_NUMBER, false, false},
    {VAR_HARMONIC_PHASE, MAP_HARMONICS, CMD_HARMONIC_PHASE, ARG_NUMBER, false, false},
    catalogue::none(VAR_INTER_GROUP),
    catalogue::per(VAR_INTER_ON, CMD_INTER_ON, ARG_ON_OFF),
    catalogue::per(VAR_INTER_AMPLITUDE, CMD_INTER_AMPLITUDE, ARG_NUMBER),
    catalogue::per(VAR_INTER_PHASE, CMD_INTER_PHASE, ARG_NUMBER),
    catalogue::single(VAR_INTER_FREQUENCY, CMD_INTER_FREQUENCY, ARG_NUMBER),
    catalogue::per(VAR_INTER_AMPLITUDE2, CMD_INTER_AMPLITUDE2, ARG_NUMBER),
    catalogue::single(VAR_INTER_FREQUENCY2, CMD_INTER_FREQUENCY2, ARG_NUMBER),
    catalogue::none(VAR_PHASE_UNIT),  // the operator's display units
    catalogue::none(VAR_POWER_UNIT),
    catalogue::single(VAR_OUTPUT, CMD_OUTPUT, ARG_ON_OFF),
};

// The row holding `id`, or null when no row names it.
constexpr const CatalogueRow* InstrumentCatalogueOf(int id) {
    for (const CatalogueRow& row : INSTRUMENT_CATALOGUE)
        if (id >= row.id && id < row.id + row.count) return &row;
    return nullptr;
}

constexpr bool InstrumentCatalogueInIdOrder() {
    int next = MAP_FIRST_ID;
    for (const CatalogueRow& row : INSTRUMENT_CATALOGUE) {
        if (row.id < next || row.count < 1) return false;
        next = row.id + row.count;
    }
    return next == MAP_LAST_ID + 1;
}
static_assert(InstrumentCatalogueInIdOrder(), "INSTRUMENT_CATALOGUE is in id order and ends at MAP_LAST_ID");
