#pragma once
// What sets one model apart from another as the map and the screen see it: one row per model.
// Code reads the row of `model` instead of comparing it; a new model is a new row here and one in
// instrument/models.h.
#include "map/map_ids.h"
#include "map/map_record.h"

inline constexpr int MAP_MODELS = 4;  // rows of MAP_MODEL_ROWS: MODEL_NONE .. MODEL_F6100

struct MapRange {
    double lo;
    double hi;
};

// Amplitude limits of a model that clamps them (a DC amplitude may also be negative, by the same
// magnitudes).
struct MapAmplitudeLimits {
    MapRange dcVoltage, dcCurrent;
    MapRange dipVoltage, dipCurrent;  // also the dip/swell level once it is absolute
    MapRange acVoltage, acCurrent;    // AC, harmonic and interharmonic amplitudes
};

struct MapModelDefaults {
    double voltage;  // every amplitude of a voltage channel
    double current;
    int on;  // every channel switch
    double frequency;
    double dipTime[MAP_DIP_TIMES];
    int modShape;
    double modFrequency;
    double interFrequency2;
};

struct MapModelLimits {
    const MapAmplitudeLimits*
        amplitudes;  // null: not clamped, the instrument picks its range (GetFlukeRange)
    MapRange frequency;
    MapRange interFrequency;  // the second interharmonic frequency
    MapRange modDepth;
    MapRange modDuty;
    MapRange modFrequency;
    MapRange fundamental;  // percent of the channel's amplitude
    MapRange phase;
    double phaseWrap;  // one turn added to an angle below phase.lo (+360) or to one above phase.hi (-360)
    MapRange dipTime[MAP_DIP_TIMES];
    bool dipTimesPaired;  // T1 + T5 must reach MAP_DIP_PAIR_MINIMUM
    MapRange dipLevel;    // percent, where the level is not absolute
    int dipInputMax;
    int dipRepeatMax;
};

struct MapModelRow {
    int model;          // MapModel; the row's index, checked below
    int harmonicCount;  // harmonic_count once identified
    bool dcSheet;       // has DC outputs; without them the DC sheet is dimmed
    bool u1PhaseFixed;  // U1 is the phase reference: its phase is never sent and reads 0
    // The instrument takes the dip/swell level in V or A: `user` keeps percent of the amplitude and
    // `device` the absolute value. Otherwise both hold percent.
    bool dipLevelAbsolute;
    bool dipSyncByAngle;      // a synchronised dip starts at a phase angle that takes T1's place
    bool dipRepeatCount;      // a number of repetitions instead of once / repeat
    bool dipTriggerModes;     // free run, one shot, repetitive from the editor; no sheet trigger
    bool modShapeZeroSquare;  // modulation shape 0 is a square wave instead of "off"
    MapModelDefaults defaults;
    MapModelLimits limits;
};

inline constexpr double MAP_DIP_PAIR_MINIMUM = 0.002;  // seconds, T1 + T5 where they are paired

inline constexpr MapAmplitudeLimits MAP_CLAMPED_AMPLITUDES = {
    .dcVoltage = {1, 600},
    .dcCurrent = {0.008, 30},
    .dipVoltage = {0.1, 280},
    .dipCurrent = {0.001, 30},
    .acVoltage = {1, 600},
    .acCurrent = {0.008, 30},
};

// The Q417's defaults and limits, which the 6003 shares and which hold while no model is known.
inline constexpr MapModelDefaults MAP_Q417_DEFAULTS = {
    .voltage = 10,
    .current = 1,
    .on = 1,
    .frequency = 50,
    .dipTime = {1, 1, 1, 1, 1},
    .modShape = 0,
    .modFrequency = 20,
    .interFrequency2 = 70,
};
inline constexpr MapModelLimits MAP_Q417_LIMITS = {
    .amplitudes = &MAP_CLAMPED_AMPLITUDES,
    .frequency = {15, 1000},
    .interFrequency = {15, 1000},
    .modDepth = {0, 30},
    .modDuty = {1, 99},
    .modFrequency = {0.001, 50},
    .fundamental = {50, 150},
    .phase = {0, 360},
    .phaseWrap = 360,
    .dipTime = {{0, 60}, {0.0001, 60}, {0.002, 60}, {0.0001, 60}, {0, 60}},
    .dipTimesPaired = true,
    .dipLevel = {0, 0},  // absolute: the dip amplitude's limits
    .dipInputMax = 1,
    .dipRepeatMax = 1,
};

// The row of no model, as the Q417's; the Q417 and the 6003 say only what sets them apart from it.
inline constexpr MapModelRow MAP_Q417_ROW = {
    .model = MODEL_NONE,
    .harmonicCount = MAP_HARMONICS,
    .dcSheet = true,
    .u1PhaseFixed = false,
    .dipLevelAbsolute = true,
    .dipSyncByAngle = false,
    .dipRepeatCount = false,
    .dipTriggerModes = false,
    .modShapeZeroSquare = false,
    .defaults = MAP_Q417_DEFAULTS,
    .limits = MAP_Q417_LIMITS,
};

inline constexpr MapModelRow MAP_MODEL_ROWS[MAP_MODELS] = {
    MAP_Q417_ROW,
    [] {
        MapModelRow row = MAP_Q417_ROW;
        row.model = MODEL_Q417;
        row.harmonicCount = 50;
        return row;
    }(),
    [] {
        MapModelRow row = MAP_Q417_ROW;
        row.model = MODEL_F6003;
        row.harmonicCount = 63;
        return row;
    }(),
    {
        .model = MODEL_F6100,
        .harmonicCount = 100,
        .dcSheet = false,
        .u1PhaseFixed = true,
        .dipLevelAbsolute = false,
        .dipSyncByAngle = true,
        .dipRepeatCount = true,
        .dipTriggerModes = true,
        .modShapeZeroSquare = true,
        .defaults =
            {
                .voltage = 120,
                .current = 0.5,
                .on = 0,
                .frequency = 60,
                .dipTime = {0, 0.0001, 0.001, 0.0001, 0},
                .modShape = 1,
                .modFrequency = 10,
                .interFrequency2 = 375,
            },
        .limits =
            {
                .amplitudes = nullptr,
                .frequency = {16, 850},
                .interFrequency = {16, 9000},
                .modDepth = {0, 100},
                .modDuty = {0.01, 99.99},
                .modFrequency = {0.008, 30},
                .fundamental = {0, 150},
                .phase = {-180, 180},
                .phaseWrap = -360,
                .dipTime = {{0, 60}, {0.0001, 30}, {0.0008, 60}, {0.0001, 30}, {0, 60}},
                .dipTimesPaired = false,
                .dipLevel = {0, 140},
                .dipInputMax = 2,
                .dipRepeatMax = 1000,
            },
    },
};

// The row of a model; an unknown value reads as no model.
constexpr const MapModelRow& MAP_ModelRow(int m) {
    return (m >= 0 && m < MAP_MODELS) ? MAP_MODEL_ROWS[m] : MAP_MODEL_ROWS[MODEL_NONE];
}

constexpr bool MapModelRowsHold() {
    for (int m = 0; m < MAP_MODELS; ++m) {
        const MapModelRow& r = MAP_MODEL_ROWS[m];
        if (r.model != m || r.harmonicCount < 1 || r.harmonicCount > MAP_HARMONICS) return false;
    }
    return true;
}
static_assert(MapModelRowsHold(), "MAP_MODEL_ROWS is indexed by MapModel and each row is whole");
