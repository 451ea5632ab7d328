// Factory defaults and the consistency pass.
#include "map/map_internal.h"

namespace {

// Voltage and current channels of the same phase start at the same angle, so channel 4 gets 120
// just as channel 1 does.
constexpr double kDefaultPhase[MAP_CHANNELS] = {0, 120, 240, 0, 120, 240};

double defaultAmplitude(int ch, const MapModelDefaults& d) {
    return MapIsVoltage(ch) ? d.voltage : d.current;
}

// With leadsByKind, current channels go into group 3 and voltage channels into group 0; without it
// every channel is in group 0.
void resetBlock(PowerBlock& b, bool leadsByKind, const MapModelDefaults& d) {
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        const bool voltage = MapIsVoltage(ch);
        b.group[ch] = (leadsByKind && !voltage) ? 3 : 0;
        b.on[ch] = d.on;
        b.amplitude[ch] = defaultAmplitude(ch, d);
        b.phase[ch] = kDefaultPhase[ch];
    }
    b.frequency = d.frequency;
}

}  // namespace

// Relies on `model` being set already, since it picks the defaults; MAP_LoadFile falls back on
// this when the state file is unusable.
void MAP_ResetStructure(int selector) {
    MapStructure& m = MapCopyOf(selector);
    const MapModelRow& row = MAP_ModelRow(model);
    const MapModelDefaults& d = row.defaults;

    // Drops the unconfirmed marks, so MAP_Compare can report these defaults as equal to `user`.
    if (&m == &device) MapConfirmAll();
    m.modelId = model;
    m.output = 0;
    m.phaseUnit = MAP_UNIT_DEGREE;
    m.powerUnit = MAP_UNIT_WATT;

    resetBlock(m.ac, false, d);
    resetBlock(m.harm, false, d);
    resetBlock(m.inter, true, d);
    resetBlock(m.dip, true, d);
    resetBlock(m.flick, true, d);

    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        m.dc.group[ch] = 0;
        m.dc.on[ch] = d.on;
        m.dc.amplitude[ch] = defaultAmplitude(ch, d);
        // Where the level is absolute the working copy holds percent, the mirror V or A.
        m.dipAmplitude2[ch] = (!row.dipLevelAbsolute || selector == MAP_USER) ? 100 : defaultAmplitude(ch, d);
        m.dipAngle[ch] = 0;
    }

    for (int t = 0; t < MAP_DIP_TIMES; ++t) m.dipTime[t] = d.dipTime[t];
    m.dipRepeat = 0;
    m.dipSync = 0;
    m.dipInput = 0;

    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        m.modShape[ch] = d.modShape;
        m.modDepth[ch] = 0;
        m.modDuty[ch] = 50;
        m.modGroup[ch] = 0;
        m.reserved[ch] = 0;
        // Here `row` is the harmonic's index and hides the model row: index 0 is the fundamental
        // at 100 percent, index 1 the second harmonic at 0.
        for (int row = 0; row < MAP_HARMONICS; ++row) {
            m.harmonic[row][ch] = row == 0 ? 100 : 0;
            m.harmonicPhase[row][ch] = 0;
        }
        m.interAmplitude2[ch] = 0;
        m.flickDepth[ch] = 0;
        m.flickGroup[ch] = 0;
    }
    m.modFrequency = d.modFrequency;
    m.interFrequency2 = d.interFrequency2;
    m.flickFrequency = 1;

    // Comes last, when the fields above hold their defaults.
    MAP_CheckAll(selector);
}

// Writes each stored value back through MAP_SetVariable, so that values copied in as raw bytes
// pass the setter too. The local's type must match the variable's, as both calls take a bare
// pointer.
void MapRecheck(int selector, int id) {
    const bool isInt = MAP_IsIntVariable(id);
    for (int ch = 0; MAP_Exist(id, ch); ++ch) {
        if (isInt) {
            int v = 0;
            MAP_GetVariable(selector, id, ch, &v);
            MAP_SetVariable(selector, id, ch, &v);
        } else {
            double v = 0;
            MAP_GetVariable(selector, id, ch, &v);
            MAP_SetVariable(selector, id, ch, &v);
        }
    }
}

// An id without a channel 0 is passed over, because MapRecheck's loop ends at once.
void MAP_CheckAll(int selector) {
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id) MapRecheck(selector, id);
}
