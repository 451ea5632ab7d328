#pragma once
// Every variable once: where it lives in the record, whether it is held per channel or once, as an
// int or a double, whether it names a group lead, whether it is a switch, and its check class. The
// variable access and the limit check read this table; nothing else switches over the ids.
#include <cstddef>
#include <iterator>

#include "map/map_ids.h"
#include "map/map_record.h"

enum class MapScope : unsigned char {
    PerChannel,  // channels 0..5
    Single,      // channel 0 only
};

enum class MapValue : unsigned char { Int, Double };

struct MapVariableRow {
    int id;              // MapVariable; for a harmonic block the first id of the row
    int count;           // ids the row stands for: 1, or a stretch of a harmonic block
    std::size_t offset;  // of the first id's channel 0 (or single value) in MapStructure
    MapScope scope;
    MapValue value;
    bool group;   // holds a group lead: a stored value that is no channel reads as the channel
    bool onOff;   // a switch, stored as 0 or 1
    int voltage;  // MapCheckClass of channels 0..2 and of a single value
    int current;  // MapCheckClass of channels 3..5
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

constexpr MapVariableRow perInt(int id, std::size_t at, bool group = false, bool onOff = false) {
    return {id, 1, at, MapScope::PerChannel, MapValue::Int, group, onOff, CHECK_NONE, CHECK_NONE};
}
constexpr MapVariableRow perDouble(int id, std::size_t at, int voltage = CHECK_NONE, int current = -1) {
    return {id,    1,     at,      MapScope::PerChannel,           MapValue::Double,
            false, false, voltage, current < 0 ? voltage : current};
}
constexpr MapVariableRow singleInt(int id, std::size_t at, int check = CHECK_NONE, bool onOff = false) {
    return {id, 1, at, MapScope::Single, MapValue::Int, false, onOff, check, check};
}
constexpr MapVariableRow singleDouble(int id, std::size_t at, int check) {
    return {id, 1, at, MapScope::Single, MapValue::Double, false, false, check, check};
}
constexpr MapVariableRow harmonics(int id, int count, std::size_t at, int check) {
    return {id, count, at, MapScope::PerChannel, MapValue::Double, false, false, check, check};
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
    mapvar::perInt(VAR_DC_GROUP, mapvar::dc(offsetof(DcBlock, group)), true),
    mapvar::perInt(VAR_DC_ON, mapvar::dc(offsetof(DcBlock, on)), false, true),
    mapvar::perDouble(VAR_DC_AMPLITUDE, mapvar::dc(offsetof(DcBlock, amplitude)), CHECK_DC_VOLTAGE,
                      CHECK_DC_CURRENT),
    mapvar::perInt(VAR_DIP_GROUP, mapvar::block(mapvar::kDip, mapvar::kGroup), true),
    mapvar::perInt(VAR_DIP_ON, mapvar::block(mapvar::kDip, mapvar::kOn), false, true),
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
    mapvar::perInt(VAR_AC_GROUP, mapvar::block(mapvar::kAc, mapvar::kGroup), true),
    mapvar::perInt(VAR_AC_ON, mapvar::block(mapvar::kAc, mapvar::kOn), false, true),
    mapvar::perDouble(VAR_AC_AMPLITUDE, mapvar::block(mapvar::kAc, mapvar::kAmplitude), CHECK_AC_VOLTAGE,
                      CHECK_AC_CURRENT),
    mapvar::perDouble(VAR_AC_PHASE, mapvar::block(mapvar::kAc, mapvar::kPhase), CHECK_PHASE),
    mapvar::singleDouble(VAR_AC_FREQUENCY, mapvar::block(mapvar::kAc, mapvar::kFrequency), CHECK_FREQUENCY),
    mapvar::perInt(VAR_HARM_GROUP, mapvar::block(mapvar::kHarm, mapvar::kGroup), true),
    mapvar::perInt(VAR_HARM_ON, mapvar::block(mapvar::kHarm, mapvar::kOn), false, true),
    mapvar::perDouble(VAR_HARM_AMPLITUDE, mapvar::block(mapvar::kHarm, mapvar::kAmplitude), CHECK_AC_VOLTAGE,
                      CHECK_AC_CURRENT),
    mapvar::perDouble(VAR_HARM_PHASE, mapvar::block(mapvar::kHarm, mapvar::kPhase), CHECK_PHASE),
    mapvar::singleDouble(VAR_HARM_FREQUENCY, mapvar::block(mapvar::kHarm, mapvar::kFrequency),
                         CHECK_FREQUENCY),
    mapvar::perInt(VAR_MOD_SHAPE, offsetof(MapStructure, modShape)),
    mapvar::perDouble(VAR_MOD_DEPTH, offsetof(MapStructure, modDepth), CHECK_MOD_DEPTH),
    mapvar::perDouble(VAR_MOD_DUTY, offsetof(MapStructure, modDuty), CHECK_MOD_DUTY),
    mapvar::singleDouble(VAR_MOD_FREQUENCY, offsetof(MapStructure, modFrequency), CHECK_MOD_FREQUENCY),
    // Not a group variable in the reading sense: a stored lead outside 0..5 is read as it stands.
    mapvar::perInt(VAR_MOD_GROUP, offsetof(MapStructure, modGroup)),
    // The fundamental's percentage, then harmonics 2..100; the phases of harmonics 1..100.
    mapvar::harmonics(VAR_HARMONIC, 1, offsetof(MapStructure, harmonic), CHECK_FUNDAMENTAL),
    mapvar::harmonics(VAR_HARMONIC + 1, MAP_HARMONICS - 1,
                      offsetof(MapStructure, harmonic) + mapvar::kHarmonicRow, CHECK_HARMONIC),
    mapvar::harmonics(VAR_HARMONIC_PHASE, MAP_HARMONICS, offsetof(MapStructure, harmonicPhase), CHECK_PHASE),
    mapvar::perInt(VAR_INTER_GROUP, mapvar::block(mapvar::kInter, mapvar::kGroup), true),
    mapvar::perInt(VAR_INTER_ON, mapvar::block(mapvar::kInter, mapvar::kOn), false, true),
    mapvar::perDouble(VAR_INTER_AMPLITUDE, mapvar::block(mapvar::kInter, mapvar::kAmplitude),
                      CHECK_AC_VOLTAGE, CHECK_AC_CURRENT),
    mapvar::perDouble(VAR_INTER_PHASE, mapvar::block(mapvar::kInter, mapvar::kPhase), CHECK_PHASE),
    mapvar::singleDouble(VAR_INTER_FREQUENCY, mapvar::block(mapvar::kInter, mapvar::kFrequency),
                         CHECK_FREQUENCY),
    mapvar::perDouble(VAR_INTER_AMPLITUDE2, offsetof(MapStructure, interAmplitude2), CHECK_INTER_AMPLITUDE),
    mapvar::singleDouble(VAR_INTER_FREQUENCY2, offsetof(MapStructure, interFrequency2),
                         CHECK_INTER_FREQUENCY),
    mapvar::singleInt(VAR_PHASE_UNIT, offsetof(MapStructure, phaseUnit)),
    mapvar::singleInt(VAR_POWER_UNIT, offsetof(MapStructure, powerUnit)),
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
