// Variable access: where each (id, channel) lives in the record.
#include <cmath>

#include "map/map_internal.h"

namespace {

struct Slot {
    int* i = nullptr;
    double* d = nullptr;
    bool global = false;
    bool group = false;  // a stored value that is no channel reads as the channel itself
};

// For a per-channel variable an invalid channel gives an empty slot; a global ignores the channel.
Slot locate(MapStructure& m, int id, int channel) {
    Slot s;
    const MapVariableRow* row = MapVariableOf(id);
    if (!row) return s;
    const int block = MapHarmonicBlockOf(id);
    if (block >= 0 && id - block >= MapHarmonicCount()) return s;
    s.global = row->scope == MapScope::Single;
    s.group = row->choice == MapChoice::Lead;
    if (!s.global && (channel < 0 || channel >= MAP_CHANNELS)) return s;
    const bool isInt = row->value == MapValue::Int;
    const std::size_t size = isInt ? sizeof(int) : sizeof(double);
    // The ids of one row are consecutive arrays of six channels.
    std::size_t at = row->offset + static_cast<std::size_t>(id - row->id) * MAP_CHANNELS * size;
    if (!s.global) at += static_cast<std::size_t>(channel) * size;
    unsigned char* field = reinterpret_cast<unsigned char*>(&m) + at;
    if (isInt)
        s.i = reinterpret_cast<int*>(field);
    else
        s.d = reinterpret_cast<double*>(field);
    return s;
}

// The slot for reading, or an empty one when (id, channel) cannot be read.
Slot readable(int selector, int id, int channel) {
    if (channel < 0 || channel >= MAP_CHANNELS) return {};
    Slot s = locate(MapCopyOf(selector), id, channel);
    if (s.global && channel != 0) return {};
    return s;
}

}  // namespace

int MAP_GetVariable(int selector, int id, int channel, int* value) {
    const Slot s = readable(selector, id, channel);
    if (s.i) {
        int v = *s.i;
        if (s.group && (v < 0 || v >= MAP_CHANNELS)) v = channel;
        *value = v;
        return 4;
    }
    if (s.d) {
        *value = MapToInt(*s.d);
        return 8;
    }
    return 0;
}

int MAP_GetVariable(int selector, int id, int channel, double* value) {
    const Slot s = readable(selector, id, channel);
    if (s.i) {
        int v = 0;
        MAP_GetVariable(selector, id, channel, &v);
        *value = v;
        return 4;
    }
    if (s.d) {
        *value = *s.d;
        return 8;
    }
    return 0;
}

double MAP_GetDouble(int selector, int id, int channel) {
    double v = 0;
    MAP_GetVariable(selector, id, channel, &v);
    return v;
}

int MAP_GetInt(int selector, int id, int channel) {
    int v = 0;
    MAP_GetVariable(selector, id, channel, &v);
    return v;
}

void MAP_SetVariable(int selector, int id, int channel, int* value) {
    const Slot s = locate(MapCopyOf(selector), id, channel);
    if (s.d) {
        double v = *value;
        MAP_SetVariable(selector, id, channel, &v);
        *value = MapToInt(v);
        return;
    }
    MAP_CheckLimit(selector, id, channel, value);
    if (s.i) *s.i = *value;
}

void MAP_SetVariable(int selector, int id, int channel, double* value) {
    const Slot s = locate(MapCopyOf(selector), id, channel);
    if (s.i) {
        int v = MapToInt(*value);
        MAP_SetVariable(selector, id, channel, &v);
        *value = v;
        return;
    }
    MAP_CheckLimit(selector, id, channel, value);
    // -0 is stored as 0: the copies are compared byte by byte and the instrument answers 0, so a
    // -0 would never agree and would be sent in every cycle. So is a value no setting resolves:
    // written out in plain decimals it would be longer than an instrument takes a number.
    if (std::fabs(*value) < MAP_NEGLIGIBLE) *value = 0;
    if (s.d) *s.d = *value;
}

int MAP_Exist(int id, int channel) {
    const Slot s = readable(MAP_DEVICE, id, channel);
    return (s.i || s.d) ? 1 : 0;
}

int MAP_IsIntVariable(int id) {
    return locate(device, id, 0).i ? 1 : 0;
}
