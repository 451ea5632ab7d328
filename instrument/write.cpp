// The write path: one variable of `user` turned into the text its command expects, and sent.
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "instrument/commands.h"
#include "instrument/instrument_internal.h"
#include "instrument/models.h"
#include "platform/ddriver/ddriver.h"

namespace {

// Setting a 6100/6105's level scales its harmonics along, and from 0 they scale to 0: once a unit's
// level was set to 0 (every connection's activation sets it), its harmonics are 0 on the
// instrument, however they went out since, until they go out again for a level that is not.
bool harmonicsAtZeroLevel[MAP_CHANNELS] = {};
// The level each unit was last given by this program since the connection or the last reset;
// negative while unknown.
constexpr double kLevelUnknown = -1;
std::array<double, MAP_CHANNELS> levelInUse = [] {
    std::array<double, MAP_CHANNELS> levels{};
    levels.fill(kLevelUnknown);
    return levels;
}();

bool holdsHarmonics(int ch) {
    for (int id = VAR_HARMONIC + 1; id < VAR_HARMONIC + harmonic_count && MAP_Exist(id, ch); ++id)
        if (MAP_GetDouble(MAP_DEVICE, id, ch) != 0) return true;
    return false;
}

// The unit's harmonics in `user` compare different, so that the cycle sends them for its level.
void sendHarmonicsAgain(int ch) {
    for (int id = VAR_HARMONIC + 1; id < VAR_HARMONIC + harmonic_count && MAP_Exist(id, ch); ++id)
        if (MAP_GetDouble(MAP_USER, id, ch) != 0) MAP_Unconfirm(id, ch);
}

void followLevel(int ch, double level) {
    if (level == 0) {
        harmonicsAtZeroLevel[ch] = true;
        return;
    }
    // A level no range covers is refused: the unit stays at 0.
    if (!harmonicsAtZeroLevel[ch] || GetFlukeRange(level, ch, nullptr, nullptr, nullptr) != 0) return;
    harmonicsAtZeroLevel[ch] = false;
    sendHarmonicsAgain(ch);
}

WriteOutcome outcomeOf(int status) {
    NoteStatus(status);
    return status == 0 ? WriteOutcome::Sent : WriteOutcome::Failed;
}

WriteOutcome send(int command, const std::string& text) {
    return outcomeOf(DD_set(instrumentHandle, command, text.c_str()));
}

// A complete command text, as the harmonic commands go out.
WriteOutcome sendText(int command, const std::string& text) {
    return outcomeOf(DD_set2(instrumentHandle, command, text.c_str()));
}

// A dip/swell line carries several variables: within one cycle a unit takes each text once.
WriteOutcome sendDipLine(int command, const std::string& text) {
    if (SentThisCycle(command, text)) return WriteOutcome::Sent;
    const WriteOutcome result = send(command, text);
    if (result == WriteOutcome::Sent) NoteSentThisCycle(command, text);
    return result;
}

// The same command base + k to every fitted channel k, each with its own text; stops at the first
// failure.
template <typename TextOf>
WriteOutcome sendToFitted(int base, TextOf textOf, WriteOutcome (*sender)(int, const std::string&) = send) {
    bool reached = false;
    for (int k = 0; k < MAP_CHANNELS; ++k) {
        if (!ChannelFitted(k)) continue;
        if (sender(base + k, textOf(k)) != WriteOutcome::Sent)
            return reached ? WriteOutcome::Partial : WriteOutcome::Failed;
        reached = true;
    }
    return WriteOutcome::Sent;
}

std::string dipTimes(int first, int last) {
    std::string text;
    for (int id = first; id <= last; ++id) {
        if (!text.empty()) text += ',';
        text += NumberText(MAP_GetDouble(MAP_USER, id, 0));
    }
    return text;
}

std::string harmonicHead(const KindForms& forms, int ch, int n) {
    char text[96];
    std::snprintf(text, sizeof text, MapIsVoltage(ch) ? forms.volt : forms.curr, PhaseNumber(ch), n);
    return text;
}

std::string onOff(int v) {
    return v ? "ON" : "OFF";
}

std::string inputText(int v) {
    const InstrumentModelRow& row = InstrumentModelOf(model);
    if (v >= 0 && v < INSTRUMENT_INPUT_WORDS && row.inputWords[v]) return row.inputWords[v];
    return row.inputWords[row.otherInput];
}

std::string shapeText(int v) {
    return v == 1 ? "SIN" : v == 2 ? "RECT" : InstrumentModelOf(model).shapeZeroWord;
}

// The type table for a single int-valued argument.
std::string intText(int type, int v) {
    switch (type) {
        case ARG_REPEAT:
            return v ? "REP" : "ONE";
        case ARG_TRIGGER_INPUT:
            return inputText(v);
        case ARG_INTEGER:
            return std::to_string(v);
        case ARG_SHAPE:
            return shapeText(v);
        default:
            return onOff(v);  // ARG_ON_OFF and ARG_SYNC
    }
}

// The pair form: amplitude and phase of harmonic n from `user`, the amplitude in the channel's unit.
// Within a cycle the amplitude's and the phase's writes make the same text: it goes out once.
WriteOutcome sendHarmonicPair(int command, int ch, int n) {
    const double percent = MAP_GetDouble(MAP_USER, VAR_HARMONIC + n - 1, ch);
    const double phase = MAP_GetDouble(MAP_USER, VAR_HARMONIC_PHASE + n - 1, ch);
    const std::string text = harmonicHead(InstrumentModelOf(model).harmonicSet, ch, n) +
                             NumberText(percent * HarmonicFundamental(ch) / kWholeFundamental) + "," +
                             NumberText(phase);
    if (SentThisCycle(CMD_HARMONIC, text)) return WriteOutcome::Sent;
    const WriteOutcome result = sendText(command, text);
    if (result == WriteOutcome::Sent) NoteSentThisCycle(CMD_HARMONIC, text);
    return result;
}

WriteOutcome writeHarmonic(int id, int ch, double value) {
    const int n = id - VAR_HARMONIC + 1;
    if (n == 1) return WriteOutcome::NotSent;  // the fundamental is the channel's amplitude, never a harmonic
    const InstrumentModelRow& row = InstrumentModelOf(model);
    if (row.harmonicOff.volt && value < INSTRUMENT_HARMONIC_SMALLEST) {
        const WriteOutcome off = sendText(CMD_HARMONIC, harmonicHead(row.harmonicOff, ch, n));
        if (off != WriteOutcome::Sent) return off;
        // A harmonic switched off has no phase either; only once the instrument took it. The
        // operator's copy holds the 0 that went out too, or the amplitude would differ for ever.
        double zero = 0;
        MAP_SetVariable(MAP_DEVICE, id, ch, &zero);
        zero = 0;
        MAP_SetVariable(MAP_DEVICE, VAR_HARMONIC_PHASE + n - 1, ch, &zero);
        zero = 0;
        MAP_SetVariable(MAP_USER, id, ch, &zero);
        return WriteOutcome::Sent;
    }
    if (row.harmonicPairs) return sendHarmonicPair(CMD_HARMONIC, ch, n);
    return sendText(CMD_HARMONIC, harmonicHead(row.harmonicSet, ch, n) + NumberText(value));
}

WriteOutcome writeHarmonicPhase(int id, int ch, double value) {
    const int n = id - VAR_HARMONIC_PHASE + 1;
    if (n == 1) return WriteOutcome::NotSent;
    const InstrumentModelRow& row = InstrumentModelOf(model);
    if (row.harmonicPairs) return sendHarmonicPair(CMD_HARMONIC_PHASE, ch, n);
    return sendText(CMD_HARMONIC_PHASE, harmonicHead(row.harmonicPhaseSet, ch, n) + NumberText(value));
}

bool isAmplitude(int id) {
    return id == VAR_DIP_AMPLITUDE || id == VAR_AC_AMPLITUDE || id == VAR_HARM_AMPLITUDE ||
           id == VAR_INTER_AMPLITUDE;
}

bool isPhase(int id) {
    return id == VAR_DIP_PHASE || id == VAR_AC_PHASE || id == VAR_HARM_PHASE || id == VAR_INTER_PHASE;
}

// A single-valued setting held by every fitted unit goes out with the unit's per-channel partner;
// the partner itself goes out with the single value. Empty when `id` is neither.
std::optional<WriteOutcome> writeWithPartner(int id, int command, double value) {
    const std::string v = NumberText(value);
    switch (id) {
        case VAR_MOD_FREQUENCY:
            return sendToFitted(CMD_MOD_DEPTH, [&](int k) {
                return NumberText(MAP_GetDouble(MAP_USER, VAR_MOD_DEPTH, k)) + "," + v;
            });
        case VAR_MOD_DEPTH:
            return send(command, v + "," + NumberText(MAP_GetDouble(MAP_USER, VAR_MOD_FREQUENCY, 0)));
        case VAR_INTER_FREQUENCY2:
            return sendToFitted(CMD_INTER_AMPLITUDE2, [&](int k) {
                return "ON," + NumberText(MAP_GetDouble(MAP_USER, VAR_INTER_AMPLITUDE2, k)) + "," + v;
            });
        case VAR_INTER_AMPLITUDE2:
            return send(command,
                        "ON," + v + "," + NumberText(MAP_GetDouble(MAP_USER, VAR_INTER_FREQUENCY2, 0)));
        case VAR_DIP_AMPLITUDE2:
            return sendDipLine(command, v + "," + dipTimes(VAR_DIP_TIME2, VAR_DIP_TIME5));
        default:
            return std::nullopt;
    }
}

// The start command every fitted unit holds: by the phase angle when synchronised, else by T1.
WriteOutcome writeStart(int sync) {
    return sendToFitted(
        CMD_DIP_ANGLE,
        [&](int k) {
            return sync ? "PHAS," + NumberText(MAP_GetDouble(MAP_USER, VAR_DIP_ANGLE, k))
                        : "DEL," + NumberText(MAP_GetDouble(MAP_USER, VAR_DIP_TIME1, 0));
        },
        sendDipLine);
}

WriteOutcome writeStartDelay() {
    // The delay and the phase angle share one start command: sending the delay now would switch
    // a synchronised instrument to delayed start behind the operator's back. The delay waits in
    // the mirror for the start command that switches synchronisation off, which carries it.
    if (MAP_GetInt(MAP_USER, VAR_DIP_SYNC, 0) != 0) {
        double t1 = MAP_GetDouble(MAP_USER, VAR_DIP_TIME1, 0);
        MAP_SetVariable(MAP_DEVICE, VAR_DIP_TIME1, 0, &t1);
        return WriteOutcome::Held;
    }
    return writeStart(0);
}

// T2..T5 travel with each fitted unit's dip level.
WriteOutcome writeTimesWithLevels() {
    const std::string times = dipTimes(VAR_DIP_TIME2, VAR_DIP_TIME5);
    return sendToFitted(
        CMD_DIP_AMPLITUDE2,
        [&](int k) { return NumberText(MAP_GetDouble(MAP_USER, VAR_DIP_AMPLITUDE2, k)) + "," + times; },
        sendDipLine);
}

WriteOutcome writeNumber(int id, int ch, int command, int type) {
    const InstrumentModelRow& row = InstrumentModelOf(model);
    double value = MAP_GetDouble(MAP_USER, id, ch);
    if (IsDipTimeArgument(type)) {
        if (row.sharedStart && id == VAR_DIP_TIME1) return writeStartDelay();
        if (row.unitCopies) return writeTimesWithLevels();
        return sendDipLine(command, dipTimes(VAR_DIP_TIME1, VAR_DIP_TIME5));
    }
    if (row.unitCopies)
        if (const std::optional<WriteOutcome> result = writeWithPartner(id, command, value)) return *result;
    if (row.sharedStart && id == VAR_DIP_ANGLE) {
        // The other way round from the delay: sent while the dip starts after its delay, the angle
        // would switch the instrument to a synchronised start. It waits in the mirror for the
        // start command that switches synchronisation on, which carries it.
        if (MAP_GetInt(MAP_USER, VAR_DIP_SYNC, 0) == 0) {
            MAP_SetVariable(MAP_DEVICE, VAR_DIP_ANGLE, ch, &value);
            return WriteOutcome::Held;
        }
        return sendDipLine(command, "PHAS," + NumberText(value));
    }
    // The instrument takes the dip/swell level as an absolute value; `user` holds percent.
    if (MAP_ModelRow(model).dipLevelAbsolute && id == VAR_DIP_AMPLITUDE2)
        value = MAP_ConvertChange(MAP_GetDouble(MAP_USER, VAR_DIP_AMPLITUDE, ch), value, 1);
    const std::string v = NumberText(value);
    // The commands that go before or after the value: a refused one shows in the read-back, but
    // an instrument that has gone silent is not sent the rest.
    const int silentBefore = SilentExchanges();
    const auto metSilence = [&] { return SilentExchanges() != silentBefore; };
    // An amplitude no range covers (negative, or beyond the largest) is refused and the instrument
    // keeps its amplitude, on its range: one chosen for the refused value would cut it down to that
    // range's top, or leave it on a coarser one.
    double range = 0;
    if (row.rangeBeforeAmplitude && isAmplitude(id) &&
        GetFlukeRange(value, ch, nullptr, &range, nullptr) == 0) {
        // The instrument takes the lower and upper limit the range must cover and picks the
        // narrowest that does: the chosen range's top as both limits picks that range. The value
        // itself as the lower limit would be refused below the smallest range's lower limit (a
        // current under 0.05 A, zero included).
        const std::string rangeText = NumberText(range) + "," + NumberText(range);
        // The range goes first, or a higher level would not fit. But a range below the present
        // level cuts it to the range's top, and not the harmonics along with it: a unit that has
        // harmonics is given its lower level first (known only for a level this program set).
        const bool harmonics = holdsHarmonics(ch);
        const bool levelFirst = range < levelInUse[ch] && harmonics;
        // Not known (after a connection or a reset): if the mirror's level is above the range, the
        // range may have cut it, and the harmonics go out again for the new level.
        const bool mayHaveCut = levelInUse[ch] < 0 && harmonics && HarmonicFundamental(ch) > range;
        WriteOutcome result = WriteOutcome::Sent;
        if (levelFirst) {
            result = send(command, v);
            if (metSilence()) return WriteOutcome::Failed;
        }
        send(CMD_RANGE + ch, rangeText);
        if (metSilence()) return WriteOutcome::Failed;
        if (!levelFirst) result = send(command, v);
        if (result == WriteOutcome::Sent) {
            levelInUse[ch] = value;
            followLevel(ch, value);
            if (mayHaveCut) sendHarmonicsAgain(ch);
        }
        return result;
    }
    if (row.phaseAdjust && isPhase(id)) {
        send(CMD_PHASE_ADJUST + ch, "ON");
        if (metSilence()) return WriteOutcome::Failed;
        const WriteOutcome result = send(command, v);
        // On the harmonic sheet the adjustment stays on, so that the harmonics follow the phase.
        if (activeTab != TAB_HARMONIC && !metSilence()) send(CMD_PHASE_ADJUST + ch, "OFF");
        return result;
    }
    const WriteOutcome result = send(command, v);
    if (row.rangeBeforeAmplitude && isAmplitude(id) && result == WriteOutcome::Sent) followLevel(ch, value);
    return result;
}

}  // namespace

double UnitLevel(int ch) {
    return ch >= 0 && ch < MAP_CHANNELS ? levelInUse[ch] : kLevelUnknown;
}

void ForgetUnitLevels() {
    levelInUse.fill(kLevelUnknown);
}

namespace {

WriteOutcome writeInt(int id, int ch, int command, int type) {
    const InstrumentModelRow& row = InstrumentModelOf(model);
    const int value = MAP_GetInt(MAP_USER, id, ch);
    if (row.unitCopies && type == ARG_TRIGGER_INPUT)
        return sendToFitted(CMD_DIP_INPUT_UNIT, [&](int) { return inputText(value); });
    if (row.unitCopies && type == ARG_INTEGER)
        return sendToFitted(CMD_DIP_REPETITIONS, [&](int) { return std::to_string(value); });
    if (row.sharedStart && type == ARG_SYNC) return writeStart(value);
    return send(command, intText(type, value));
}

bool isPhaseOfU1(int command) {
    return command == CMD_AC_PHASE || command == CMD_DIP_PHASE || command == CMD_HARM_PHASE ||
           command == CMD_INTER_PHASE;
}

// The name of the set that carries (id, ch), as CommandRefused knows it.
std::string setName(int id, int ch, int command) {
    const InstrumentModelRow& row = InstrumentModelOf(model);
    if (command == CMD_HARMONIC) return harmonicHead(row.harmonicSet, ch, id - VAR_HARMONIC + 1);
    if (command == CMD_HARMONIC_PHASE)
        return harmonicHead(row.harmonicPhaseSet, ch, id - VAR_HARMONIC_PHASE + 1);
    return SetName(command);
}

}  // namespace

bool AmplitudeBeyondEveryRange(int id, int ch) {
    if (!InstrumentModelOf(model).rangeBeforeAmplitude || !isAmplitude(id)) return false;
    return GetFlukeRange(MAP_GetDouble(MAP_USER, id, ch), ch, nullptr, nullptr, nullptr) != 0;
}

std::string VariableSetName(int id, int ch) {
    int type = ARG_NONE;
    const int command = MAP_GetCommand(id, ch, &type);
    return command == CMD_NONE ? std::string() : setName(id, ch, command);
}

WriteOutcome MAP_WriteDevice(int id, int ch) {
    if (!ChannelFitted(ch)) return WriteOutcome::NotSent;
    int type = ARG_NONE;
    const int command = MAP_GetCommand(id, ch, &type);
    if (command == CMD_NONE) return WriteOutcome::NotSent;
    // A per-channel base is U1's own command.
    if (MAP_ModelRow(model).u1PhaseFixed && isPhaseOfU1(command)) return WriteOutcome::NotSent;
    if (AnyCommandRefused()) {
        if (const std::string name = setName(id, ch, command); CommandRefused(name)) {
            NoteRefused(name, {}, id, ch);
            return WriteOutcome::Refused;
        }
    }

    if (command == CMD_HARMONIC) return writeHarmonic(id, ch, MAP_GetDouble(MAP_USER, id, ch));
    if (command == CMD_HARMONIC_PHASE) return writeHarmonicPhase(id, ch, MAP_GetDouble(MAP_USER, id, ch));
    if (type == ARG_NUMBER || IsDipTimeArgument(type)) return writeNumber(id, ch, command, type);
    return writeInt(id, ch, command, type);
}
