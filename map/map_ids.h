#pragma once
// The map's vocabulary: the connected model, the tab sheets, and the variable ids through which
// every other part of the program reaches a setting. Per-channel variables take channels 0..5;
// global ones exist only for channel 0.

// Values of `model`. Defaults, limits, formats and command forms set the Fluke 6100/6105 apart
// from the others.
enum MapModel : int {
    MODEL_NONE = 0,  // no instrument identified yet
    MODEL_Q417 = 1,
    MODEL_F6003 = 2,  // Fluke 6003
    MODEL_F6100 = 3,  // Fluke 6100 or 6105
};

// Values of `activeTab`: the tab sheets in the order the main panel shows them.
enum MapTab : int {
    TAB_DC = 0,  // Power DC
    TAB_AC = 1,  // Power AC
    TAB_HARMONIC = 2,
    TAB_INTERHARMONIC = 3,
    TAB_DIP_SWELL = 4,
    TAB_FLICKER = 5,
};
inline constexpr int MAP_TABS = 6;

constexpr bool MapIsTab(int tab) {
    return tab >= TAB_DC && tab < MAP_TABS;
}

enum MapVariable : int {
    VAR_DC_GROUP = 0,
    VAR_DC_ON = 1,
    VAR_DC_AMPLITUDE = 2,
    VAR_DIP_GROUP = 3,
    VAR_DIP_ON = 4,
    VAR_DIP_AMPLITUDE = 5,
    VAR_DIP_PHASE = 6,
    VAR_DIP_FREQUENCY = 7,
    VAR_DIP_AMPLITUDE2 = 8,
    VAR_DIP_TIME1 = 9,
    VAR_DIP_TIME2 = 10,
    VAR_DIP_TIME3 = 11,
    VAR_DIP_TIME4 = 12,
    VAR_DIP_TIME5 = 13,
    VAR_DIP_REPEAT = 14,
    VAR_DIP_SYNC = 15,
    VAR_DIP_INPUT = 16,
    VAR_DIP_ANGLE = 17,
    VAR_AC_GROUP = 18,
    VAR_AC_ON = 19,
    VAR_AC_AMPLITUDE = 20,
    VAR_AC_PHASE = 21,
    VAR_AC_FREQUENCY = 22,
    VAR_HARM_GROUP = 23,
    VAR_HARM_ON = 24,
    VAR_HARM_AMPLITUDE = 25,
    VAR_HARM_PHASE = 26,
    VAR_HARM_FREQUENCY = 27,
    VAR_MOD_SHAPE = 28,
    VAR_MOD_DEPTH = 29,
    VAR_MOD_DUTY = 30,
    VAR_MOD_FREQUENCY = 31,
    VAR_MOD_GROUP = 32,
    VAR_HARMONIC = 33,         // + (n - 1) for harmonic n, n = 1..harmonic_count
    VAR_HARMONIC_PHASE = 133,  // + (n - 1)
    VAR_INTER_GROUP = 333,
    VAR_INTER_ON = 334,
    VAR_INTER_AMPLITUDE = 335,
    VAR_INTER_PHASE = 336,
    VAR_INTER_FREQUENCY = 337,
    VAR_INTER_AMPLITUDE2 = 338,
    VAR_INTER_FREQUENCY2 = 339,
    VAR_PHASE_UNIT = 340,
    VAR_POWER_UNIT = 341,
    VAR_OUTPUT = 342,
};

// Values of VAR_PHASE_UNIT and VAR_POWER_UNIT. They are the screen's unit ids of the same names
// (UNIT_DEGREE .. UNIT_VAR), so the stored preference is the unit shown.
enum MapUnit : int {
    MAP_UNIT_DEGREE = 2,
    MAP_UNIT_COS = 3,  // power factor
    MAP_UNIT_WATT = 4,
    MAP_UNIT_VA = 5,
    MAP_UNIT_VAR = 6,
};

// Values of VAR_MOD_SHAPE are 0..MAP_MOD_SHAPES - 1: off (a square on some models), sine, rectangle.
inline constexpr int MAP_MOD_SHAPES = 3;

inline constexpr int MAP_FIRST_ID = 0;
inline constexpr int MAP_LAST_ID = 342;  // whole-map passes walk MAP_FIRST_ID..MAP_LAST_ID

// Check classes returned by MAP_GetCheck.
enum MapCheckClass : int {
    CHECK_NONE = 0,
    CHECK_DC_VOLTAGE = 1,
    CHECK_DC_CURRENT = 2,
    CHECK_DIP_VOLTAGE = 3,
    CHECK_DIP_CURRENT = 4,
    CHECK_FREQUENCY = 5,
    CHECK_INTER_AMPLITUDE = 6,
    CHECK_MOD_DEPTH = 7,
    CHECK_MOD_DUTY = 8,
    CHECK_HARMONIC = 9,
    CHECK_PHASE = 10,
    CHECK_FUNDAMENTAL = 11,
    CHECK_MOD_FREQUENCY = 12,
    CHECK_DIP_TIME1 = 13,
    CHECK_DIP_TIME2 = 14,
    CHECK_DIP_TIME3 = 15,
    CHECK_DIP_TIME4 = 16,
    CHECK_DIP_TIME5 = 17,
    CHECK_INTER_FREQUENCY = 18,
    CHECK_DIP_LEVEL = 19,
    CHECK_DIP_INPUT = 20,
    CHECK_DIP_REPEAT = 21,
    CHECK_AC_VOLTAGE = 22,
    CHECK_AC_CURRENT = 23,
};
