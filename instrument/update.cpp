// The update cycle, the per-tab mode switch and the resending of the single-valued settings.
#include <cstdio>
#include <cstring>

#include "instrument/commands.h"
#include "instrument/instrument_internal.h"
#include "platform/ddriver/ddriver.h"

namespace {

// The output switch takes its time: the confirming query gets a long time-out, then a pause.
void switchOutput() {
    MAP_WriteDevice(VAR_OUTPUT, 0);
    DD_timeout(300);
    char answer[kAnswerSize];
    DD_get(instrumentHandle, CMD_WAIT_OUTPUT, answer, sizeof answer);
    DD_timeout(10);
    InstrumentDelay(1.0);
    MAP_ReadDevice(VAR_OUTPUT, 0);
}

// A 6100/6105 produces a harmonic only once its fluctuation switch is on.
void switchHarmonicOn(int id, int ch) {
    if (model != MODEL_F6100 || id < VAR_HARMONIC || id >= VAR_HARMONIC + HarmonicCount() ||
        !ChannelFitted(ch))
        return;
    double amplitude = 0;
    MAP_GetVariable(MAP_DEVICE, id, ch, &amplitude);
    if (!(amplitude > 0.0001)) return;
    char text[64];
    std::snprintf(text, sizeof text, ch < 3 ? "PHAS%i:VOLT:FHAR:FLUC%i ON" : "PHAS%i:CURR:FHAR:FLUC%i ON",
                  PhaseNumber(ch), id - VAR_HARMONIC + 1);
    DD_set2(instrumentHandle, CMD_HARMONIC_FLUCTUATION, text);
}

void outputOff() {
    if (Hooks().outputOff) {
        Hooks().outputOff();
        return;
    }
    int off = 0;
    MAP_SetVariable(MAP_USER, VAR_OUTPUT, 0, &off);
    MAP_UpdateDevice();
}

}  // namespace

void MAP_UpdateDevice() {
    InstrumentWaitCursor(1);
    if (!online) {
        MAP_Copy(MAP_USER, MAP_DEVICE);
        InstrumentWaitCursor(0);
        return;
    }
    const InstrumentHooks& hooks = Hooks();
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id) {
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            const int compared = MAP_Compare(id, ch);
            if (compared == 0) break;
            if (compared == 1) continue;
            if (id == VAR_OUTPUT) {
                switchOutput();
                continue;
            }
            MAP_WriteDevice(id, ch);
            MAP_ReadDevice(id, ch);
            switchHarmonicOn(id, ch);
        }
        if (hooks.progress) hooks.progress(100 * id / (MAP_LAST_ID + 1));
    }
    // The editing groups have no command; the mirror takes them as they are.
    std::memcpy(device.dc.group, user.dc.group, sizeof user.dc.group);
    std::memcpy(device.ac.group, user.ac.group, sizeof user.ac.group);
    std::memcpy(device.harm.group, user.harm.group, sizeof user.harm.group);
    std::memcpy(device.inter.group, user.inter.group, sizeof user.inter.group);
    std::memcpy(device.dip.group, user.dip.group, sizeof user.dip.group);
    MAP_ReadDevice(VAR_OUTPUT, 0);
    user.output = device.output;
    InstrumentWaitCursor(0);
}

void MAP_Activate(int tab) {
    outputOff();
    if (online && MapIsTab(tab)) {
        const MapTabBlock& b = MAP_TAB_BLOCKS[tab];
        if (model != MODEL_F6100) {
            // Writing an amplitude puts the instrument into that kind of output.
            MAP_WriteDevice(b.amplitude, 0);
        } else if (tab != TAB_DC) {
            for (int k = 0; k < MAP_CHANNELS; ++k)
                if (ChannelFitted(k)) DD_set(instrumentHandle, CMD_MODE_BASE[tab] + k, nullptr);
            for (int id : {b.amplitude, b.phase, b.on, b.frequency}) {
                for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch); ++ch) {
                    MAP_WriteDevice(id, ch);
                    MAP_ReadDevice(id, ch);
                }
            }
        }
    }
    if (Hooks().refresh) Hooks().refresh(0);
}

void MAP_Unite() {
    for (int id : {VAR_DIP_TIME1, VAR_DIP_TIME2, VAR_DIP_TIME3, VAR_DIP_TIME4, VAR_DIP_TIME5, VAR_DIP_REPEAT,
                   VAR_DIP_SYNC, VAR_DIP_INPUT, VAR_MOD_FREQUENCY, VAR_INTER_FREQUENCY2})
        MAP_WriteDevice(id, 0);
}
