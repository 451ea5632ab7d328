#pragma once
// What sets one model apart from another at the wire: one row per model, beside the map's row
// (map/models.h). Identification walks the rows; the write and read paths, the mode switch and the
// connection read the row of `model` instead of comparing it.
#include "instrument/commands.h"
#include "map/models.h"

// The command file the identification query is read from, before any model is known.
inline constexpr const char* INSTRUMENT_IDENTIFY_FILE = "DD_Q417.ini";

// A text form with a voltage and a current spelling; its arguments are the channel's number in its
// kind (1..3) and the harmonic's number.
struct KindForms {
    const char* volt;
    const char* curr;
};

// How the fitted output units are learnt at connection.
enum class FittedQuery {
    AllFitted,     // every unit is taken as fitted
    PhaseFlags,    // CMD_FITTED answers three phase flags
    PhaseQueries,  // CMD_PHASE_FITTED + p answers each phase's flag
};

// The texts of VAR_DIP_INPUT's values 0, 1, 2 (null past the last); a value without a text goes
// as the `otherInput`-th.
inline constexpr int INSTRUMENT_INPUT_WORDS = 3;

struct InstrumentModelRow {
    int model;  // MapModel; the row's index, checked below
    // The identification answer names the model by one of them (null: unused): "Maker,Model" asks
    // the maker and model fields, "Model" the model field alone; the model field may add a letter
    // variant. Letter case does not count.
    const char* tokens[2];
    const char* commandFile;    // loaded once the model is known
    bool remote;                // CMD_REMOTE at connection and before a batch of harmonics
    bool overRangeQuery;        // CMD_HARMONIC_OVER_RANGE: a harmonic over range blocks the phases
    FittedQuery fitted;         // how the fitted units are learnt
    bool optionWords;           // CMD_FITTED answers the eight option words
    bool unitRemote;            // CMD_UNIT_REMOTE to every fitted unit after connecting
    const char* resetModDepth;  // sent to CMD_MOD_DEPTH of every fitted unit after a reset (null: none)
    // Each sheet has a mode command to every fitted unit, followed by the sheet's values; otherwise
    // writing the sheet's amplitude puts the instrument into that kind of output.
    bool modeCommands;
    // Each unit keeps one amplitude, phase, on switch and frequency for every kind of output: only
    // the active sheet's block is live. The other sheets' blocks are the operator's settings for
    // those sheets, mirrored without traffic, and go out when their sheet is activated.
    bool oneBlockPerUnit;
    // Every fitted unit holds its own copy of the single-valued settings (INSTRUMENT_SINGLE_VALUED),
    // each sent with a per-channel partner (modulation depth, interharmonic level, dip level with
    // T2..T5) and queried on its own; after a full read they are sent again so that all agree.
    bool unitCopies;
    // T1 and the start angle share one start command to every fitted unit ("DEL,t" or "PHAS,a"),
    // read back as VAR_DIP_SYNC's words.
    bool sharedStart;
    bool rangeBeforeAmplitude;  // CMD_RANGE + ch with the suggested value and range first
    bool phaseAdjust;           // CMD_PHASE_ADJUST + ch "ON" and "OFF" around a phase
    int repeatCommand;          // VAR_DIP_REPEAT's command and argument type
    int repeatType;
    const char* inputWords[INSTRUMENT_INPUT_WORDS];
    int otherInput;
    const char* shapeZeroWord;  // modulation shape 0
    KindForms harmonicSet;      // DD_set2 texts, followed by the value
    KindForms harmonicPhaseSet;
    // A harmonic's amplitude and phase go out together, "<amplitude>,<phase>" after harmonicSet (the
    // stored phase with each amplitude, the stored amplitude with each phase), the amplitude in the
    // channel's own unit: percent of the fundamental times the live sheet's amplitude over 100. The
    // amplitude query answers in that unit too.
    bool harmonicPairs;
    KindForms harmonicQuery;  // DD_get2 texts
    KindForms harmonicPhaseQuery;
    KindForms harmonicOff;          // a harmonic below the smallest amplitude (null: sent as a number)
    KindForms harmonicFluctuation;  // switched on after a harmonic is set (null: none)
};

inline constexpr KindForms INSTRUMENT_NO_FORM = {nullptr, nullptr};

// The language the Q417 and the 6003 share, as written to before any model is known (the row of no
// model). Their own rows say only what sets them apart from it.
inline constexpr InstrumentModelRow INSTRUMENT_Q417_LANGUAGE = {
    .model = MODEL_NONE,
    .tokens = {nullptr, nullptr},
    .commandFile = nullptr,
    .remote = true,
    .overRangeQuery = false,
    .fitted = FittedQuery::AllFitted,
    .optionWords = false,
    .unitRemote = false,
    .resetModDepth = nullptr,
    .modeCommands = false,
    .oneBlockPerUnit = false,
    .unitCopies = false,
    .sharedStart = false,
    .rangeBeforeAmplitude = false,
    .phaseAdjust = false,
    .repeatCommand = CMD_DIP_REPEAT,
    .repeatType = ARG_REPEAT,
    .inputWords = {"OFF", "IN3", nullptr},
    .otherInput = 1,
    .shapeZeroWord = "OFF",
    .harmonicSet = {"PHAR:VOLT%i:HARM%i ", "PHAR:CURR%i:HARM%i "},
    .harmonicPhaseSet = {"PHAR:VOLT%i:HARM%i:PHAS ", "PHAR:CURR%i:HARM%i:PHAS "},
    .harmonicPairs = false,
    .harmonicQuery = {"PHAR:VOLT%i:HARM%i?", "PHAR:CURR%i:HARM%i?"},
    .harmonicPhaseQuery = {"PHAR:VOLT%i:HARM%i:PHAS?", "PHAR:CURR%i:HARM%i:PHAS?"},
    .harmonicOff = INSTRUMENT_NO_FORM,
    .harmonicFluctuation = INSTRUMENT_NO_FORM,
};

inline constexpr InstrumentModelRow INSTRUMENT_MODEL_ROWS[MAP_MODELS] = {
    // No model yet: nothing is identified by it; it answers as a Q417 would be written to.
    INSTRUMENT_Q417_LANGUAGE,
    [] {
        InstrumentModelRow row = INSTRUMENT_Q417_LANGUAGE;
        row.model = MODEL_Q417;
        row.tokens[0] = "Q417";
        row.commandFile = "DD_Q417.ini";
        row.overRangeQuery = true;
        row.fitted = FittedQuery::PhaseFlags;
        return row;
    }(),
    [] {
        InstrumentModelRow row = INSTRUMENT_Q417_LANGUAGE;
        row.model = MODEL_F6003;
        row.tokens[0] = "Fluke,6003A";
        row.commandFile = "DD_F6003.ini";
        return row;
    }(),
    {
        .model = MODEL_F6100,
        .tokens = {"Fluke,6100", "Fluke,6105"},
        .commandFile = "DD_F6100.ini",
        .remote = false,
        .overRangeQuery = false,
        .fitted = FittedQuery::PhaseQueries,
        .optionWords = true,
        .unitRemote = true,
        .resetModDepth = "0.0,10.0",
        .modeCommands = true,
        .oneBlockPerUnit = true,
        .unitCopies = true,
        .sharedStart = true,
        .rangeBeforeAmplitude = true,
        .phaseAdjust = true,
        .repeatCommand = CMD_DIP_REPETITIONS,
        .repeatType = ARG_INTEGER,
        .inputWords = {"FREE", "EONE", "EREP"},
        .otherInput = 0,
        .shapeZeroWord = "SQU",
        // HARMonic<y>:AMPLitude and :PANGle are queries only; the set takes the pair.
        .harmonicSet = {"PHAS%i:VOLT:MHAR:HARM%i ", "PHAS%i:CURR:MHAR:HARM%i "},
        .harmonicPhaseSet = {"PHAS%i:VOLT:MHAR:HARM%i ", "PHAS%i:CURR:MHAR:HARM%i "},
        .harmonicPairs = true,
        .harmonicQuery = {"PHAS%i:VOLT:MHAR:HARM%i:AMPL?", "PHAS%i:CURR:MHAR:HARM%i:AMPL?"},
        .harmonicPhaseQuery = {"PHAS%i:VOLT:MHAR:HARM%i:PANG?", "PHAS%i:CURR:MHAR:HARM%i:PANG?"},
        .harmonicOff = {"PHAS%i:VOLT:MHAR:HARM%i 0.0,0.0", "PHAS%i:CURR:MHAR:HARM%i 0.0,0.0"},
        .harmonicFluctuation = {"PHAS%i:VOLT:FHAR:FLUC%i ON", "PHAS%i:CURR:FHAR:FLUC%i ON"},
    },
};

// The row of a model; an unknown value reads as no model.
constexpr const InstrumentModelRow& InstrumentModelOf(int m) {
    return (m >= 0 && m < MAP_MODELS) ? INSTRUMENT_MODEL_ROWS[m] : INSTRUMENT_MODEL_ROWS[MODEL_NONE];
}

constexpr bool InstrumentModelRowsInModelOrder() {
    for (int m = 0; m < MAP_MODELS; ++m)
        if (INSTRUMENT_MODEL_ROWS[m].model != m) return false;
    return true;
}
static_assert(InstrumentModelRowsInModelOrder(), "INSTRUMENT_MODEL_ROWS is indexed by MapModel");

// A harmonic amplitude below this (percent) is switched off where the model has a form for it.
inline constexpr double INSTRUMENT_HARMONIC_SMALLEST = 0.0001;

// The settings that hold one value for the whole instrument, sent again by MAP_Unite.
inline constexpr int INSTRUMENT_SINGLE_VALUED[] = {
    VAR_DIP_TIME1,  VAR_DIP_TIME2, VAR_DIP_TIME3, VAR_DIP_TIME4,     VAR_DIP_TIME5,
    VAR_DIP_REPEAT, VAR_DIP_SYNC,  VAR_DIP_INPUT, VAR_MOD_FREQUENCY, VAR_INTER_FREQUENCY2,
};
