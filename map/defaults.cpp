// Factory defaults and the consistency pass.
#include "map/map_internal.h"

namespace {

constexpr double kDefaultPhase[MAP_CHANNELS] = {0, 120, 240, 0, 120, 240};

double defaultAmplitude(int ch, bool fluke) {
    if (ch < 3) return fluke ? 120 : 10;
    return fluke ? 0.5 : 1;
}

void resetBlock(PowerBlock& b, bool leadsByKind, bool fluke) {
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        const bool voltage = ch < 3;
        b.group[ch] = (leadsByKind && !voltage) ? 3 : 0;
        b.on[ch] = fluke ? 0 : 1;
        b.amplitude[ch] = defaultAmplitude(ch, fluke);
        b.phase[ch] = kDefaultPhase[ch];
    }
    b.frequency = fluke ? 60 : 50;
}

}  // namespace

void MAP_ResetStructure(int selector) {
    MapStructure& m = MapCopyOf(selector);
    const bool fluke = model == MODEL_F6100;

    m.modelId = model;
    m.output = 0;
    m.phaseUnit = 2;
    m.powerUnit = 4;

    resetBlock(m.ac, false, fluke);
    resetBlock(m.harm, false, fluke);
    resetBlock(m.inter, true, fluke);
    resetBlock(m.dip, true, fluke);
    resetBlock(m.flick, true, fluke);

    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        m.dc.group[ch] = 0;
        m.dc.on[ch] = fluke ? 0 : 1;
        m.dc.amplitude[ch] = defaultAmplitude(ch, fluke);
        // Outside the 6100/6105 the working copy holds the dip level in percent, the mirror in V or A.
        m.dipAmplitude2[ch] = (fluke || selector == MAP_USER) ? 100 : defaultAmplitude(ch, fluke);
        m.dipAngle[ch] = 0;
    }

    static constexpr double kFlukeTimes[MAP_DIP_TIMES] = {0, 0.0001, 0.001, 0.0001, 0};
    for (int t = 0; t < MAP_DIP_TIMES; ++t) m.dipTime[t] = fluke ? kFlukeTimes[t] : 1;
    m.dipRepeat = 0;
    m.dipSync = 0;
    m.dipInput = 0;

    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        m.modShape[ch] = fluke ? 1 : 0;
        m.modDepth[ch] = 0;
        m.modDuty[ch] = 50;
        m.modGroup[ch] = 0;
        m.reserved[ch] = 0;
        for (int row = 0; row < MAP_HARMONICS; ++row) {
            m.harmonic[row][ch] = row == 0 ? 100 : 0;
            m.harmonicPhase[row][ch] = 0;
        }
        m.interAmplitude2[ch] = 0;
        m.flickDepth[ch] = 0;
        m.flickGroup[ch] = 0;
    }
    m.modFrequency = fluke ? 10 : 20;
    m.interFrequency2 = fluke ? 375 : 70;
    m.flickFrequency = 1;

    MAP_CheckAll(selector);
}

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

void MAP_CheckAll(int selector) {
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id) MapRecheck(selector, id);
}
