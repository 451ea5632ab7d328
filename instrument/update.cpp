// The update cycle, the per-tab mode switch and the resending of the single-valued settings.
#include <cstdio>
#include <cstring>

#include "i18n/message.h"
#include "instrument/commands.h"
#include "instrument/instrument_internal.h"
#include "instrument/models.h"
#include "platform/ddriver/ddriver.h"

namespace {

// The output switch takes its time: the confirming query gets a long time-out, then a pause.
void switchOutputAndWait() {
    MAP_WriteDevice(VAR_OUTPUT, 0);
    if (InstrumentSilent()) return;
    DD_timeout(kOutputSwitchTimeout);
    char answer[kAnswerSize];
    NoteStatus(DD_get(instrumentHandle, CMD_WAIT_OUTPUT, answer, sizeof answer));
    DD_timeout(kUsualTimeout);
    if (InstrumentSilent()) return;
    InstrumentDelay(1.0);
    MAP_ReadDevice(VAR_OUTPUT, 0);
}

// The screen says that the switch is under way before the long wait begins.
void switchOutput() {
    const InstrumentHooks& hooks = Hooks();
    if (hooks.outputSwitching) hooks.outputSwitching(1);
    switchOutputAndWait();
    if (hooks.outputSwitching) hooks.outputSwitching(0);
}

// Some models produce a harmonic only once its fluctuation switch is on. True when it was sent.
bool switchHarmonicOn(int id, int ch) {
    const KindForms& forms = InstrumentModelOf(model).harmonicFluctuation;
    if (!forms.volt || id < VAR_HARMONIC || id >= VAR_HARMONIC + HarmonicCount() || !ChannelFitted(ch))
        return false;
    double amplitude = 0;
    MAP_GetVariable(MAP_DEVICE, id, ch, &amplitude);
    if (!(amplitude > INSTRUMENT_HARMONIC_SMALLEST)) return false;
    char text[64];
    std::snprintf(text, sizeof text, MapIsVoltage(ch) ? forms.volt : forms.curr, PhaseNumber(ch),
                  id - VAR_HARMONIC + 1);
    NoteStatus(DD_set2(instrumentHandle, CMD_HARMONIC_FLUCTUATION, text));
    return true;
}

bool holdsHarmonics(int ch) {
    for (int id = VAR_HARMONIC + 1; id < VAR_HARMONIC + HarmonicCount(); ++id)
        if (MAP_GetDouble(MAP_DEVICE, id, ch) > INSTRUMENT_HARMONIC_SMALLEST) return true;
    return false;
}

bool fluctuatesHarmonics() {
    const InstrumentModelRow& row = InstrumentModelOf(model);
    return row.modeCommands && row.harmonicFluctuation.volt;
}

// The mode command of sheet `tab` for unit k. The instrument refuses to switch fluctuation on while
// the unit has no harmonic: such a unit gets the harmonic sheet's mode on the flicker sheet.
int modeCommand(int tab, int k) {
    if (tab == TAB_FLICKER && fluctuatesHarmonics() && !holdsHarmonics(k))
        return CMD_MODE_BASE[TAB_HARMONIC] + k;
    return CMD_MODE_BASE[tab] + k;
}

// A sheet's activation sends the mode commands itself, after the cycle that switches the outputs off.
bool activating = false;

// On the flicker sheet, the units without a harmonic when a cycle starts have fluctuation off
// (modeCommand); one that gains a harmonic in the cycle gets the flicker sheet's mode after it.
struct FluctuationWatch {
    bool watching = false;
    bool without[MAP_CHANNELS] = {};
    bool gained[MAP_CHANNELS] = {};

    FluctuationWatch() {
        watching = !activating && activeTab == TAB_FLICKER && fluctuatesHarmonics();
        for (int k = 0; watching && k < MAP_CHANNELS; ++k) without[k] = !holdsHarmonics(k);
    }
    void switchedOn(int ch) { gained[ch] = true; }
    void fluctuateAgain() const {
        for (int k = 0; watching && k < MAP_CHANNELS && !InstrumentSilent(); ++k)
            if (without[k] && gained[k] && ChannelFitted(k))
                NoteStatus(DD_set(instrumentHandle, CMD_MODE_BASE[TAB_FLICKER] + k, nullptr));
    }
};

// The instrument took the value of (id, ch) but its answer to the read-back could not be read.
// The mirror holds what was sent: left on the old value, it would hand that back to the screen (an
// editor's Cancel copies `device` over `user`) while the instrument gives the new one, and nothing
// would resend it.
void mirrorSent(int id, int ch) {
    double value = 0;
    MAP_GetVariable(MAP_USER, id, ch, &value);
    // The level goes out as an absolute value; `user` holds percent.
    if (MAP_ModelRow(model).dipLevelAbsolute && id == VAR_DIP_AMPLITUDE2) {
        double amplitude = 0;
        MAP_GetVariable(MAP_USER, VAR_DIP_AMPLITUDE, ch, &amplitude);
        value = MAP_ConvertChange(amplitude, value, 1);
    }
    MAP_SetVariable(MAP_DEVICE, id, ch, &value);
}

void adoptReadBack(int id, int ch) {
    double value = 0;
    MAP_GetVariable(MAP_DEVICE, id, ch, &value);
    MAP_SetVariable(MAP_USER, id, ch, &value);
}

// The read-back disagrees with what went out. The status probe tells a refusal from a value the
// instrument took in its own way, which the operator then sees as the instrument has it; without
// a probe the value goes out again next cycle, as ever.
void settleDisagreement(int id, int ch) {
    const StatusProbe probe = ProbeStatus();
    if (!probe.answered) return;
    const bool valueRefused = AmplitudeBeyondEveryRange(id, ch);
    if ((probe.bits & CMD_STATUS_COMMAND_ERROR) && !valueRefused) {
        // An unknown command is never sent again, and nothing confirms its variable.
        NoteRefused(VariableSetName(id, ch), probe.answer, id, ch);
        return;
    }
    // A refused value: told once, and the operator sees what the calibrator kept, which is not
    // sent again.
    if ((probe.bits & (CMD_STATUS_EXECUTION_ERROR | CMD_STATUS_COMMAND_ERROR)) != 0)
        NoteRefused(VariableSetName(id, ch), probe.answer, -1, -1, false);
    // A garbled read-back must not become the operator's value: only a second alike answer on a
    // line shown in step does (an instrument that garbles every answer gives the same garbage twice).
    if (!probe.inStep) return;
    double first = 0, second = 0;
    MAP_GetVariable(MAP_DEVICE, id, ch, &first);
    if (!MAP_ReadDevice(id, ch)) return;
    MAP_GetVariable(MAP_DEVICE, id, ch, &second);
    if (second == first) adoptReadBack(id, ch);
}

// A value that does not go out stays different. A mirror that holds it took it from `user` (a
// sheet that came live): what the instrument kept is read once, so that the mirror is the
// instrument's again.
void readKept(int id, int ch) {
    if (MAP_GetDouble(MAP_DEVICE, id, ch) == MAP_GetDouble(MAP_USER, id, ch)) MAP_ReadDevice(id, ch);
    MAP_Unconfirm(id, ch);
}

// Writes (id, ch) of `user` and reads it back into `device`.
void writeAndReadBack(int id, int ch) {
    // A value that went out and can never be confirmed goes out again only once the operator changes it.
    if (HeldBack(id, ch)) {
        readKept(id, ch);
        return;
    }
    const WriteOutcome written = MAP_WriteDevice(id, ch);
    if (InstrumentSilent()) return;
    if (written == WriteOutcome::Refused) {
        readKept(id, ch);
        return;
    }
    // Some units took the value and some kept the old one: the read-back asks only the first unit
    // and would make the variable agree, so it stays different and goes out again next cycle.
    if (written == WriteOutcome::Partial) return;
    if (written == WriteOutcome::Held) {  // nothing went out to be read back; the mirror holds it
        MAP_Confirm(id, ch);
        return;
    }
    // What the program never sends (U1's phase where U1 is the reference, the fundamental's phase)
    // is the instrument's to decide: `user` takes the answer, or the two would differ for ever.
    if (written == WriteOutcome::NotSent) {
        if (MAP_ReadDevice(id, ch)) adoptReadBack(id, ch);
        return;
    }
    // Whether a silent instrument took the value is unknown: that variable stays different and is
    // sent again.
    if (!MAP_ReadDevice(id, ch)) {
        if (written != WriteOutcome::Sent || InstrumentSilent()) return;
        mirrorSent(id, ch);
        // A read-back the instrument refused will never confirm it: sent once is enough.
        if (RefusalTouched(id, ch)) HoldValue(id, ch);
        return;
    }
    if (written == WriteOutcome::Sent && MAP_Compare(id, ch) == 2) settleDisagreement(id, ch);
}

// The sheet whose block is live: the active one, or the AC sheet while a model without DC outputs
// has the DC sheet still active (its connection is about to select the AC sheet).
int liveTab() {
    if (!MapIsTab(activeTab) || (activeTab == TAB_DC && !MAP_ModelRow(model).dcSheet)) return TAB_AC;
    return activeTab;
}

bool inBlock(const MapTabBlock& b, int id) {
    return id == b.amplitude || id == b.phase || id == b.on || id == b.frequency;
}

}  // namespace

double HarmonicFundamental(int ch) {
    // The unit's level as the instrument holds it: while a sheet change is under way the new live
    // block's mirror holds the operator's level, not yet sent.
    if (const double level = UnitLevel(ch); level >= 0) return level;
    return MAP_GetDouble(MAP_DEVICE, MAP_TAB_BLOCKS[liveTab()].amplitude, ch);
}

int MAP_Live(int id) {
    if (!InstrumentModelOf(model).oneBlockPerUnit) return 1;
    bool block = false;
    for (const MapTabBlock& b : MAP_TAB_BLOCKS) block = block || inBlock(b, id);
    return !block || inBlock(MAP_TAB_BLOCKS[liveTab()], id) ? 1 : 0;
}

void MirrorUser(int id, int ch) {
    double value = 0;
    if (!MAP_GetVariable(MAP_USER, id, ch, &value)) return;
    MAP_SetVariable(MAP_DEVICE, id, ch, &value);
    MAP_Confirm(id, ch);
}

void SwitchOutput() {
    switchOutput();
}

// As the main panel's OFF button does, but without its refresh: the caller refreshes once at its end.
void SwitchOutputsOff() {
    int off = 0;
    MAP_SetVariable(MAP_USER, VAR_OUTPUT, 0, &off);
    MAP_UpdateDevice();
}

void MAP_SwitchOutputsOff() {
    int off = 0;
    MAP_SetVariable(MAP_USER, VAR_OUTPUT, 0, &off);
    if (!online) {
        MAP_UpdateDevice();  // nothing is sent offline
        return;
    }
    InstrumentWaitCursor(1);
    ForgetSilence();
    // The switch alone: an edit waiting for its editor's OK stays in `user` and is not sent while
    // the outputs are still live.
    if (MAP_Compare(VAR_OUTPUT, 0) == 2) switchOutput();
    if (!InstrumentSilent()) MAP_ReadDevice(VAR_OUTPUT, 0);
    user.output = device.output;
    InstrumentWaitCursor(0);
    ReportSilence();
}

void MAP_UpdateDevice() {
    InstrumentWaitCursor(1);
    if (!online) {
        MAP_Copy(MAP_USER, MAP_DEVICE);
        InstrumentWaitCursor(0);
        return;
    }
    const InstrumentHooks& hooks = Hooks();
    // Once the instrument stops answering the cycle stops sending: what was not sent stays
    // different, and the next cycle tries it again.
    ForgetSilence();
    const OncePerCycle once;
    FluctuationWatch fluctuation;
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID && !InstrumentSilent(); ++id) {
        for (int ch = 0; ch < MAP_CHANNELS && !InstrumentSilent(); ++ch) {
            const int compared = MAP_Compare(id, ch);
            if (compared == 0) break;
            if (compared == 1) continue;
            if (!MAP_Live(id)) {
                MirrorUser(id, ch);
                continue;
            }
            if (id == VAR_OUTPUT) {
                switchOutput();
                continue;
            }
            writeAndReadBack(id, ch);
            if (InstrumentSilent()) break;
            if (switchHarmonicOn(id, ch)) fluctuation.switchedOn(ch);
        }
        if (hooks.progress) hooks.progress(100 * id / (MAP_LAST_ID + 1));
    }
    // The editing groups have no command; the mirror takes them as they are.
    std::memcpy(device.dc.group, user.dc.group, sizeof user.dc.group);
    std::memcpy(device.ac.group, user.ac.group, sizeof user.ac.group);
    std::memcpy(device.harm.group, user.harm.group, sizeof user.harm.group);
    std::memcpy(device.inter.group, user.inter.group, sizeof user.inter.group);
    std::memcpy(device.dip.group, user.dip.group, sizeof user.dip.group);
    std::memcpy(device.modGroup, user.modGroup, sizeof user.modGroup);
    // Nor have the display units: a reset of the instrument must not take the operator's choice.
    device.phaseUnit = user.phaseUnit;
    device.powerUnit = user.powerUnit;
    fluctuation.fluctuateAgain();
    if (!InstrumentSilent()) MAP_ReadDevice(VAR_OUTPUT, 0);
    user.output = device.output;
    UnconfirmRefused();
    InstrumentWaitCursor(0);
    ReportSilence();
}

void MAP_Activate(int tab) {
    ForgetSilence();
    activating = true;
    SwitchOutputsOff();
    // The map may have believed the outputs off while the instrument had them on (a connection
    // that took neither side's settings): the cycle found nothing to send, but its read-back shows
    // them live. Switching off once more reaches the instrument.
    if (online && !InstrumentSilent() && device.output != 0) SwitchOutputsOff();
    activating = false;
    // When the switch-off found the instrument silent the operator has been told, and the mode
    // commands would only wait for it again.
    if (online && !InstrumentSilent() && MapIsTab(tab)) {
        const MapTabBlock& b = MAP_TAB_BLOCKS[tab];
        if (!InstrumentModelOf(model).modeCommands) {
            // Writing an amplitude puts the instrument into that kind of output.
            MAP_WriteDevice(b.amplitude, 0);
        } else if (CMD_MODE_BASE[tab] != CMD_NONE) {
            for (int k = 0; k < MAP_CHANNELS && !InstrumentSilent(); ++k)
                if (ChannelFitted(k)) NoteStatus(DD_set(instrumentHandle, modeCommand(tab, k), nullptr));
            for (int id : {b.amplitude, b.phase, b.on, b.frequency}) {
                for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch) && !InstrumentSilent(); ++ch) {
                    writeAndReadBack(id, ch);
                }
            }
        }
        ReportSilence();
    }
    if (Hooks().refresh) Hooks().refresh(0);
}

void MAP_Unite() {
    for (int id : INSTRUMENT_SINGLE_VALUED) MAP_WriteDevice(id, 0);
}
