#pragma once
// Every variable once: where it lives in the record, whether it is held per channel or once, as an
// int or a double, whether it is a switch or takes one of a few values (and which), and its check
// class. The variable access and the limit check (so also a loaded file's check) read this table;
// nothing else switches over the ids.
#include <cstddef>
#include <iterator>

#include "map/map_ids.h"
#include "map/map_record.h"

enum class MapScope : unsigned char {
    PerChannel,  // channels 0..5
    Single,      // channel 0 only
};

enum class MapValue : unsigned char { Int, Double };

// How a variable that takes one of a few values (lo..hi) meets any other value.
enum class MapChoice : unsigned char {
    None,        // not such a variable
    Clamp,       // set to the nearer end
    Lead,        // a group lead: a value that names no channel makes the channel its own lead, and a
                 // stored one reads so
    StoredLead,  // checked as a lead, but a stored value is read as it stands
};

struct MapVariableRow {
    int id;              // MapVariable; for a harmonic block the first id of the row
    int count;           // ids the row stands for: 1, or a stretch of a harmonic block
    std::size_t offset;  // of the first id's channel 0 (or single value) in MapStructure
    MapScope scope;
    MapValue value;
    bool onOff;   // a switch, stored as 0 or 1
    int voltage;  // MapCheckClass of channels 0..2 and of a single value
    int current;  // MapCheckClass of channels 3..5
    MapChoice choice = MapChoice::None;
    int lo = 0, hi = 0;  // the values a choice takes
};

// Ids of a harmonic block follow harmonic_count: id - block < harmonic_count.
inline constexpr int MapHarmonicBlockOf(int id) {
    if (id >= VAR_HARMONIC && id < VAR_HARMONIC + MAP_HARMONICS) return VAR_HARMONIC;
    if (id >= VAR_HARMONIC_PHASE && id < VAR_HARMONIC_PHASE + MAP_HARMONICS) return VAR_HARMONIC_PHASE;
    return -1;
}

namespace mapvar {

constexpr std::size_t kDouble = sizeof(double);
constexpr std::size_t kHarmonicRow = MAP_CHANNELS * sizeof(double);  // one harmonic's six channels

constexpr std::size_t dc(std::size_t field) {
    return offsetof(MapStructure, dc) + field;
}
constexpr std::size_t block(std::size_t block, std::size_t field) {
    return block + field;
}

constexpr MapVariableRow perSwitch(int id, std::size_t at) {
    return {id, 1, at, MapScope::PerChannel, MapValue::Int, true, CHECK_NONE, CHECK_NONE};
}
constexpr MapVariableRow perDouble(int id, std::size_t at, int voltage = CHECK_NONE, int current = -1) {
    return {
        id, 1, at, MapScope::PerChannel, MapValue::Double, false, voltage, current < 0 ? voltage : current};
}
constexpr MapVariableRow singleInt(int id, std::size_t at, int check = CHECK_NONE, bool onOff = false) {
    return {id, 1, at, MapScope::Single, MapValue::Int, onOff, check, check};
}
constexpr MapVariableRow singleDouble(int id, std::size_t at, int check) {
    return {id, 1, at, MapScope::Single, MapValue::Double, false, check, check};
}
constexpr MapVariableRow harmonics(int id, int count, std::size_t at, int check) {
    return {id, count, at, MapScope::PerChannel, MapValue::Double, false, check, check};
}
constexpr MapVariableRow choice(int id, std::size_t at, MapScope scope, int lo, int hi) {
    return {id, 1, at, scope, MapValue::Int, false, CHECK_NONE, CHECK_NONE, MapChoice::Clamp, lo, hi};
}
constexpr MapVariableRow lead(int id, std::size_t at, MapChoice kind = MapChoice::Lead) {
    return {id,         1,    at, MapScope::PerChannel, MapValue::Int, false, CHECK_NONE,
            CHECK_NONE, kind, 0,  MAP_CHANNELS - 1};
}

constexpr std::size_t kDc = offsetof(MapStructure, dc);
constexpr std::size_t kAc = offsetof(MapStructure, ac);
constexpr std::size_t kHarm = offsetof(MapStructure, harm);
constexpr std::size_t kInter = offsetof(MapStructure, inter);
constexpr std::size_t kDip = offsetof(MapStructure, dip);
constexpr std::size_t kGroup = offsetof(PowerBlock, group);
constexpr std::size_t kOn = offsetof(PowerBlock, on);
constexpr std::size_t kAmplitude = offsetof(PowerBlock, amplitude);
constexpr std::size_t kPhase = offsetof(PowerBlock, phase);
constexpr std::size_t kFrequency = offsetof(PowerBlock, frequency);
constexpr std::size_t kDipTime = offsetof(MapStructure, dipTime);

}  // namespace mapvar

// In id order.
inline constexpr MapVariableRow MAP_VARIABLES[] = {
    mapvar::lead(VAR_DC_GROUP, mapvar::dc(offsetof(DcBlock, group))),
    mapvar::perSwitch(VAR_DC_ON, mapvar::dc(offsetof(DcBlock, on))),
    mapvar::perDouble(VAR_DC_AMPLITUDE, mapvar::dc(offsetof(DcBlock, amplitude)), CHECK_DC_VOLTAGE,
                      CHECK_DC_CURRENT),
    mapvar::lead(VAR_DIP_GROUP, mapvar::block(mapvar::kDip, mapvar::kGroup)),
    mapvar::perSwitch(VAR_DIP_ON, mapvar::block(mapvar::kDip, mapvar::kOn)),
    mapvar::perDouble(VAR_DIP_AMPLITUDE, mapvar::block(mapvar::kDip, mapvar::kAmplitude), CHECK_DIP_VOLTAGE,
                      CHECK_DIP_CURRENT),
    mapvar::perDouble(VAR_DIP_PHASE, mapvar::block(mapvar::kDip, mapvar::kPhase), CHECK_PHASE),
    mapvar::singleDouble(VAR_DIP_FREQUENCY, mapvar::block(mapvar::kDip, mapvar::kFrequency), CHECK_FREQUENCY),
    mapvar::perDouble(VAR_DIP_AMPLITUDE2, offsetof(MapStructure, dipAmplitude2), CHECK_DIP_LEVEL),
    mapvar::singleDouble(VAR_DIP_TIME1, mapvar::kDipTime, CHECK_DIP_TIME1),
    mapvar::singleDouble(VAR_DIP_TIME2, mapvar::kDipTime + mapvar::kDouble, CHECK_DIP_TIME2),
    mapvar::singleDouble(VAR_DIP_TIME3, mapvar::kDipTime + 2 * mapvar::kDouble, CHECK_DIP_TIME3),
    mapvar::singleDouble(VAR_DIP_TIME4, mapvar::kDipTime + 3 * mapvar::kDouble, CHECK_DIP_TIME4),
    mapvar::singleDouble(VAR_DIP_TIME5, mapvar::kDipTime + 4 * mapvar::kDouble, CHECK_DIP_TIME5),
    mapvar::singleInt(VAR_DIP_REPEAT, offsetof(MapStructure, dipRepeat), CHECK_DIP_REPEAT),
    mapvar::singleInt(VAR_DIP_SYNC, offsetof(MapStructure, dipSync), CHECK_NONE, true),
    mapvar::singleInt(VAR_DIP_INPUT, offsetof(MapStructure, dipInput), CHECK_DIP_INPUT),
    mapvar::perDouble(VAR_DIP_ANGLE, offsetof(MapStructure, dipAngle), CHECK_PHASE),
    mapvar::lead(VAR_AC_GROUP, mapvar::block(mapvar::kAc, mapvar::kGroup)),
    mapvar::perSwitch(VAR_AC_ON, mapvar::block(mapvar::kAc, mapvar::kOn)),
    mapvar::perDouble(VAR_AC_AMPLITUDE, mapvar::block(mapvar::kAc, mapvar::kAmplitude), CHECK_AC_VOLTAGE,
                      CHECK_AC_CURRENT),
    mapvar::perDouble(VAR_AC_PHASE, mapvar::block(mapvar::kAc, mapvar::kPhase), CHECK_PHASE),
    mapvar::singleDouble(VAR_AC_FREQUENCY, mapvar::block(mapvar::kAc, mapvar::kFrequency), CHECK_FREQUENCY),
    mapvar::lead(VAR_HARM_GROUP, mapvar::block(mapvar::kHarm, mapvar::kGroup)),
    mapvar::perSwitch(VAR_HARM_ON, mapvar::block(mapvar::kHarm, mapvar::kOn)),
    mapvar::perDouble(VAR_HARM_AMPLITUDE, mapvar::block(mapvar::kHarm, mapvar::kAmplitude), CHECK_AC_VOLTAGE,
                      CHECK_AC_CURRENT),
    mapvar::perDouble(VAR_HARM_PHASE, mapvar::block(mapvar::kHarm, mapvar::kPhase), CHECK_PHASE),
    mapvar::singleDouble(VAR_HARM_FREQUENCY, mapvar::block(mapvar::kHarm, mapvar::kFrequency),
                         CHECK_FREQUENCY),
    mapvar::choice(VAR_MOD_SHAPE, offsetof(MapStructure, modShape), MapScope::PerChannel, 0,
                   MAP_MOD_SHAPES - 1),
    mapvar::perDouble(VAR_MOD_DEPTH, offsetof(MapStructure, modDepth), CHECK_MOD_DEPTH),
    mapvar::perDouble(VAR_MOD_DUTY, offsetof(MapStructure, modDuty), CHECK_MOD_DUTY),
    mapvar::singleDouble(VAR_MOD_FREQUENCY, offsetof(MapStructure, modFrequency), CHECK_MOD_FREQUENCY),
    // A stored lead outside 0..5 is read as it stands.
    mapvar::lead(VAR_MOD_GROUP, offsetof(MapStructure, modGroup), MapChoice::StoredLead),
    // The fundamental's percentage, then harmonics 2..100; the phases of harmonics 1..100.
    mapvar::harmonics(VAR_HARMONIC, 1, offsetof(MapStructure, harmonic), CHECK_FUNDAMENTAL),
    mapvar::harmonics(VAR_HARMONIC + 1, MAP_HARMONICS - 1,
                      offsetof(MapStructure, harmonic) + mapvar::kHarmonicRow, CHECK_HARMONIC),
    mapvar::harmonics(VAR_HARMONIC_PHASE, MAP_HARMONICS, offsetof(MapStructure, harmonicPhase), CHECK_PHASE),
    mapvar::lead(VAR_INTER_GROUP, mapvar::block(mapvar::kInter, mapvar::kGroup)),
    mapvar::perSwitch(VAR_INTER_ON, mapvar::block(mapvar::kInter, mapvar::kOn)),
    mapvar::perDouble(VAR_INTER_AMPLITUDE, mapvar::block(mapvar::kInter, mapvar::kAmplitude),
                      CHECK_AC_VOLTAGE, CHECK_AC_CURRENT),
    mapvar::perDouble(VAR_INTER_PHASE, mapvar::block(mapvar::kInter, mapvar::kPhase), CHECK_PHASE),
    mapvar::singleDouble(VAR_INTER_FREQUENCY, mapvar::block(mapvar::kInter, mapvar::kFrequency),
                         CHECK_FREQUENCY),
    mapvar::perDouble(VAR_INTER_AMPLITUDE2, offsetof(MapStructure, interAmplitude2), CHECK_INTER_AMPLITUDE),
    mapvar::singleDouble(VAR_INTER_FREQUENCY2, offsetof(MapStructure, interFrequency2),
                         CHECK_INTER_FREQUENCY),
    mapvar::choice(VAR_PHASE_UNIT, offsetof(MapStructure, phaseUnit), MapScope::Single, MAP_UNIT_DEGREE,
                   MAP_UNIT_COS),
    mapvar::choice(VAR_POWER_UNIT, offsetof(MapStructure, powerUnit), MapScope::Single, MAP_UNIT_WATT,
                   MAP_UNIT_VAR),
    mapvar::singleInt(VAR_OUTPUT, offsetof(MapStructure, output), CHECK_NONE, true),
};

// The row of every id, -1 where no row names it.
inline constexpr auto MAP_VARIABLE_INDEX = [] {
    struct Index {
        signed char row[MAP_LAST_ID + 1];
    } index{};
    for (signed char& r : index.row) r = -1;
    for (std::size_t r = 0; r < std::size(MAP_VARIABLES); ++r)
        for (int k = 0; k < MAP_VARIABLES[r].count; ++k)
            index.row[MAP_VARIABLES[r].id + k] = static_cast<signed char>(r);
    return index;
}();

// The row holding `id`, or null for an id no row names (whatever harmonic_count says).
constexpr const MapVariableRow* MapVariableOf(int id) {
    if (id < MAP_FIRST_ID || id > MAP_LAST_ID || MAP_VARIABLE_INDEX.row[id] < 0) return nullptr;
    return &MAP_VARIABLES[MAP_VARIABLE_INDEX.row[id]];
}

constexpr bool MapVariablesInIdOrder() {
    int next = MAP_FIRST_ID;
    for (const MapVariableRow& row : MAP_VARIABLES) {
        if (row.id < next || row.count < 1) return false;
        next = row.id + row.count;
    }
    return next == MAP_LAST_ID + 1;
}
static_assert(MapVariablesInIdOrder(), "MAP_VARIABLES is in id order and ends at MAP_LAST_ID");
static_assert(MapVariableOf(VAR_HARMONIC_PHASE + MAP_HARMONICS - 1)->offset ==
              offsetof(MapStructure, harmonicPhase));
