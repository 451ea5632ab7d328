// Variable access: where each (id, channel) lives in the record.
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
    const bool chOk = channel >= 0 && channel < MAP_CHANNELS;
    auto perInt = [&](int* arr, bool group = false) {
        if (chOk) s.i = &arr[channel];
        s.group = group;
    };
    auto perDouble = [&](double* arr) {
        if (chOk) s.d = &arr[channel];
    };
    auto globalInt = [&](int& v) {
        s.i = &v;
        s.global = true;
    };
    auto globalDouble = [&](double& v) {
        s.d = &v;
        s.global = true;
    };

    const int count = MapHarmonicCount();
    if (id >= VAR_HARMONIC && id < VAR_HARMONIC + count) {
        perDouble(m.harmonic[id - VAR_HARMONIC]);
        return s;
    }
    if (id >= VAR_HARMONIC_PHASE && id < VAR_HARMONIC_PHASE + count) {
        perDouble(m.harmonicPhase[id - VAR_HARMONIC_PHASE]);
        return s;
    }
    switch (id) {
        case VAR_DC_GROUP:
            perInt(m.dc.group, true);
            break;
        case VAR_DC_ON:
            perInt(m.dc.on);
            break;
        case VAR_DC_AMPLITUDE:
            perDouble(m.dc.amplitude);
            break;
        case VAR_DIP_GROUP:
            perInt(m.dip.group, true);
            break;
        case VAR_DIP_ON:
            perInt(m.dip.on);
            break;
        case VAR_DIP_AMPLITUDE:
            perDouble(m.dip.amplitude);
            break;
        case VAR_DIP_PHASE:
            perDouble(m.dip.phase);
            break;
        case VAR_DIP_FREQUENCY:
            globalDouble(m.dip.frequency);
            break;
        case VAR_DIP_AMPLITUDE2:
            perDouble(m.dipAmplitude2);
            break;
        case VAR_DIP_TIME1:
        case VAR_DIP_TIME2:
        case VAR_DIP_TIME3:
        case VAR_DIP_TIME4:
        case VAR_DIP_TIME5:
            globalDouble(m.dipTime[id - VAR_DIP_TIME1]);
            break;
        case VAR_DIP_REPEAT:
            globalInt(m.dipRepeat);
            break;
        case VAR_DIP_SYNC:
            globalInt(m.dipSync);
            break;
        case VAR_DIP_INPUT:
            globalInt(m.dipInput);
            break;
        case VAR_DIP_ANGLE:
            perDouble(m.dipAngle);
            break;
        case VAR_AC_GROUP:
            perInt(m.ac.group, true);
            break;
        case VAR_AC_ON:
            perInt(m.ac.on);
            break;
        case VAR_AC_AMPLITUDE:
            perDouble(m.ac.amplitude);
            break;
        case VAR_AC_PHASE:
            perDouble(m.ac.phase);
            break;
        case VAR_AC_FREQUENCY:
            globalDouble(m.ac.frequency);
            break;
        case VAR_HARM_GROUP:
            perInt(m.harm.group, true);
            break;
        case VAR_HARM_ON:
            perInt(m.harm.on);
            break;
        case VAR_HARM_AMPLITUDE:
            perDouble(m.harm.amplitude);
            break;
        case VAR_HARM_PHASE:
            perDouble(m.harm.phase);
            break;
        case VAR_HARM_FREQUENCY:
            globalDouble(m.harm.frequency);
            break;
        case VAR_MOD_SHAPE:
            perInt(m.modShape);
            break;
        case VAR_MOD_DEPTH:
            perDouble(m.modDepth);
            break;
        case VAR_MOD_DUTY:
            perDouble(m.modDuty);
            break;
        case VAR_MOD_FREQUENCY:
            globalDouble(m.modFrequency);
            break;
        case VAR_MOD_GROUP:
            perInt(m.modGroup);
            break;
        case VAR_INTER_GROUP:
            perInt(m.inter.group, true);
            break;
        case VAR_INTER_ON:
            perInt(m.inter.on);
            break;
        case VAR_INTER_AMPLITUDE:
            perDouble(m.inter.amplitude);
            break;
        case VAR_INTER_PHASE:
            perDouble(m.inter.phase);
            break;
        case VAR_INTER_FREQUENCY:
            globalDouble(m.inter.frequency);
            break;
        case VAR_INTER_AMPLITUDE2:
            perDouble(m.interAmplitude2);
            break;
        case VAR_INTER_FREQUENCY2:
            globalDouble(m.interFrequency2);
            break;
        case VAR_PHASE_UNIT:
            globalInt(m.phaseUnit);
            break;
        case VAR_POWER_UNIT:
            globalInt(m.powerUnit);
            break;
        case VAR_OUTPUT:
            globalInt(m.output);
            break;
        default:
            break;
    }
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
    // -0 would never agree and would be sent in every cycle.
    if (*value == 0) *value = 0;
    if (s.d) *s.d = *value;
}

int MAP_Exist(int id, int channel) {
    const Slot s = readable(MAP_DEVICE, id, channel);
    return (s.i || s.d) ? 1 : 0;
}

int MAP_IsIntVariable(int id) {
    return locate(device, id, 0).i ? 1 : 0;
}
