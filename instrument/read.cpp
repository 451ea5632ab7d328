// The read path: one query per variable, its answer read by the argument type and stored in `device`.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "instrument/commands.h"
#include "instrument/instrument_internal.h"
#include "instrument/models.h"
#include "map/tabs.h"
#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/status.h"

namespace {

// The two ways a dip starts where the delay and the angle share one start command.
constexpr const char* kByDelay = "DEL";
constexpr const char* kByAngle = "PHAS";

// An answer that was lost or could not be read leaves the mirror's value unconfirmed, so that the
// next cycle asks again. The output switch is the exception: it goes out only at the operator's word.
int unread(int id, int ch) {
    if (id != VAR_OUTPUT) MAP_Unconfirm(id, ch);
    return 0;
}

template <typename T>
int stored(int id, int ch, T* value) {
    MAP_SetVariable(MAP_DEVICE, id, ch, value);
    MAP_Confirm(id, ch);
    return 1;
}

std::string harmonicQuery(const KindForms& forms, int ch, int n) {
    char text[96];
    std::snprintf(text, sizeof text, MapIsVoltage(ch) ? forms.volt : forms.curr, PhaseNumber(ch), n);
    return text;
}

// The n-th (0-based) of the comma-separated numbers in answer.
bool nthNumber(const char* answer, std::size_t size, int n, double* value) {
    const char* end = answer + strnlen(answer, size);
    const char* p = answer;
    for (int i = 0; i < n; ++i) {
        p = static_cast<const char*>(std::memchr(p, ',', static_cast<std::size_t>(end - p)));
        if (!p) return false;
        ++p;
    }
    return ParseNumber(p, static_cast<std::size_t>(end - p), value);
}

// The number after a leading word and comma ("DEL,0.5"), the word compared without regard to case.
bool numberAfter(const char* answer, std::size_t size, const char* word, double* value) {
    const std::size_t length = std::strlen(word);
    if (!BeginsWith(answer, word) || answer[length] != ',') return false;
    return ParseNumber(answer + length + 1, size - length - 1, value);
}

// Words of the answer to an int variable. An answer that is none of the words the type knows is not
// read as "off": the variable stays as it was and the read fails.
bool readWord(int type, const char* a, int* value) {
    const InstrumentModelRow& row = InstrumentModelOf(model);
    struct Word {
        const char* text;
        int value;
    };
    auto match = [&](std::initializer_list<Word> words) {
        for (const Word& w : words) {
            if (BeginsWith(a, w.text)) {
                *value = w.value;
                return true;
            }
        }
        return false;
    };
    switch (type) {
        case ARG_ON_OFF:
            return match({{"ON", 1}, {"1", 1}, {"OFF", 0}, {"0", 0}});
        case ARG_REPEAT:
            return match({{"REP", 1}, {"ONE", 0}});
        case ARG_TRIGGER_INPUT:
            for (int v = 0; v < INSTRUMENT_INPUT_WORDS; ++v) {
                if (row.inputWords[v] && BeginsWith(a, row.inputWords[v])) {
                    *value = v;
                    return true;
                }
            }
            return false;
        case ARG_SHAPE:
            return match({{"SIN", 1}, {"RECT", 2}, {"OFF", 0}, {"SQU", 0}});
        case ARG_SYNC:
            if (row.sharedStart) return match({{kByAngle, 1}, {kByDelay, 0}});
            return match({{"ON", 1}, {"1", 1}, {"OFF", 0}, {"0", 0}});
        default:
            return false;
    }
}

// A harmonic amplitude answered in the channel's unit, as percent of the fundamental. Harmonic 1 is
// the fundamental itself. An answer that is what the operator's percentage went out as is that
// percentage (the division would not always give back the same double). Without a fundamental the
// answer says nothing about the percentage: false.
bool percentOfFundamental(int id, int ch, double* value) {
    constexpr double kSameAnswer = 1e-9;  // relative; far below any instrument's resolution
    if (id == VAR_HARMONIC) {
        *value = kWholeFundamental;
        return true;
    }
    const double fundamental = HarmonicFundamental(ch);
    if (!(fundamental > 0)) return false;
    const double operators = MAP_GetDouble(MAP_USER, id, ch);
    const double sent = operators * fundamental / kWholeFundamental;
    if (std::fabs(*value - sent) <= kSameAnswer * std::fabs(sent))
        *value = operators;
    else
        *value = *value * kWholeFundamental / fundamental;
    return true;
}

}  // namespace

int MAP_ReadDevice(int id, int ch) {
    if (!ChannelFitted(ch)) return 0;
    int type = ARG_NONE;
    const int command = MAP_GetCommand(id, ch, &type);
    if (command == CMD_NONE) return 0;

    // The query: a number of the command file, or a complete text of the program's own.
    const InstrumentModelRow& row = InstrumentModelOf(model);
    int query = command;
    std::string text;
    if (command == CMD_HARMONIC) {
        text = harmonicQuery(row.harmonicQuery, ch, id - VAR_HARMONIC + 1);
    } else if (command == CMD_HARMONIC_PHASE) {
        text = harmonicQuery(row.harmonicPhaseQuery, ch, id - VAR_HARMONIC_PHASE + 1);
    } else if (command == CMD_DIP_TIMES && row.sharedStart && id == VAR_DIP_TIME1) {
        query = CMD_DIP_ANGLE;  // shared with the angle
    } else if (command == CMD_DIP_TIMES && row.unitCopies) {
        query = CMD_DIP_TIME2_QUERY + id - VAR_DIP_TIME2;  // each of T2..T5 has its own query
    }
    // The query's name asks the driver for its text: only when a refusal needs it.
    const auto name = [&] { return text.empty() ? QueryName(query) : text; };
    // Asking again what the instrument refused would cost the same time-out again.
    if (AnyCommandRefused()) {
        if (const std::string n = name(); CommandRefused(n)) {
            NoteRefused(n, {}, id, ch);
            return 0;
        }
    }

    char answer[kAnswerSize];
    answer[0] = '\0';
    const int status = text.empty() ? DD_get(instrumentHandle, query, answer, sizeof answer)
                                    : DD_get2(instrumentHandle, query, text.c_str(), answer, sizeof answer);
    if (status != ddriver::status::kTimeout)
        NoteStatus(status);
    else if (RefusedAfterTimeout(name(), id, ch))
        return 0;
    // A query the command file has no text for is no answer that failed: the instrument does not
    // know the variable, and asking again would not change that.
    if (status == ddriver::status::kNoCommand) return 0;
    if (status != 0) return unread(id, ch);
    answer[sizeof answer - 1] = '\0';

    if (MAP_IsIntVariable(id)) {
        int value = 0;
        if (type == ARG_INTEGER) {
            double number = 0;
            if (!ParseNumber(answer, sizeof answer, &number) ||
                number != static_cast<double>(static_cast<long long>(number)) || number < -2147483648.0 ||
                number > 2147483647.0)
                return unread(id, ch);
            value = static_cast<int>(number);
        } else if (!readWord(type, answer, &value)) {
            return unread(id, ch);
        }
        return stored(id, ch, &value);
    }

    double value = 0;
    bool read = false;
    // The delay and the angle share one start command: an answer by the other one is the instrument
    // saying it starts the other way, and the mirror keeps the value it holds.
    if (row.sharedStart && ((id == VAR_DIP_TIME1 && BeginsWith(answer, kByAngle)) ||
                            (id == VAR_DIP_ANGLE && BeginsWith(answer, kByDelay))))
        return 0;
    if (IsDipTimeArgument(type)) {
        if (row.sharedStart && id == VAR_DIP_TIME1)
            read = numberAfter(answer, sizeof answer, kByDelay, &value);
        else if (row.unitCopies)
            read = ParseNumber(answer, sizeof answer, &value);
        else
            read = nthNumber(answer, sizeof answer, type - ARG_DIP_TIME1, &value);
    } else if (row.unitCopies && id == VAR_MOD_FREQUENCY) {
        // The second number of the depth's answer.
        read = nthNumber(answer, sizeof answer, 1, &value);
    } else if (row.sharedStart && id == VAR_DIP_ANGLE) {
        read = numberAfter(answer, sizeof answer, kByAngle, &value);
    } else {
        read = ParseNumber(answer, sizeof answer, &value);
    }
    if (!read) return unread(id, ch);
    if (command == CMD_HARMONIC && row.harmonicPairs && !percentOfFundamental(id, ch, &value)) return 0;
    return stored(id, ch, &value);
}

void MAP_ReadDeviceAll() {
    InstrumentWaitCursor(1);
    const InstrumentHooks& hooks = Hooks();
    if (hooks.progressVisible) hooks.progressVisible(1);
    // A harmonic in the channel's unit is a share of the level the unit holds: the live sheet's
    // level is read before the harmonics (the interharmonic sheet's comes after them in id order).
    int levelFirst = -1;
    if (InstrumentModelOf(model).harmonicPairs)
        for (const MapTabBlock& b : MAP_TAB_BLOCKS)
            if (b.amplitude > VAR_HARMONIC && MAP_Live(b.amplitude)) levelFirst = b.amplitude;
    for (int ch = 0; levelFirst >= 0 && ch < MAP_CHANNELS && MAP_Exist(levelFirst, ch); ++ch)
        MAP_ReadDevice(levelFirst, ch);
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id) {
        for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
            if (!MAP_Exist(id, ch)) break;
            // What the instrument holds for a sheet that is not live belongs to the live one; the
            // operator's settings for that sheet stay.
            if (id == levelFirst) continue;
            if (MAP_Live(id))
                MAP_ReadDevice(id, ch);
            else
                MirrorUser(id, ch);
        }
        if (hooks.progress) hooks.progress(100 * id / (MAP_LAST_ID + 1));
    }
    MAP_Copy(MAP_DEVICE, MAP_USER);
    // Limits that read a partner hold in the operator's copy; a partner that could not be read
    // kept its default there, and what the instrument answered may not fit it.
    MAP_CheckAll(MAP_USER);
    if (hooks.progressVisible) hooks.progressVisible(0);
    InstrumentWaitCursor(0);
}
