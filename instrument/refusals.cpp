// Commands the connected instrument refused: told apart from a lost instrument by the status probe,
// kept for the connection so that no later cycle pays for them again.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "i18n/message.h"
#include "instrument/commands.h"
#include "instrument/instrument_internal.h"
#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/status.h"

namespace {

std::set<std::string> refused;
std::set<std::string> reported;
std::set<std::pair<int, int>> touched;       // variables a refusal left without a confirmed value
std::map<std::pair<int, int>, double> held;  // the value each of them last sent

constexpr std::size_t kTextSize = 200;

std::string commandText(int command, bool query) {
    char set[kTextSize], asked[kTextSize];
    if (DD_command_text(command, set, sizeof set, asked, sizeof asked) != 0) return {};
    return query ? asked : set;
}

bool isVariable(int id, int ch) {
    return id >= MAP_FIRST_ID && id <= MAP_LAST_ID && ch >= 0 && ch < MAP_CHANNELS;
}

}  // namespace

StatusProbe ProbeStatus() {
    StatusProbe probe;
    if (QueryName(CMD_STATUS).empty()) return probe;
    char answer[kSetupAnswerSize];
    // An answer that came too late would pass for the status: the operation-complete query first
    // proves the line in step (its answer is 1), or shows an answer still on its way.
    if (!QueryName(CMD_WAIT_OUTPUT).empty()) {
        const int status = DD_get(instrumentHandle, CMD_WAIT_OUTPUT, answer, sizeof answer);
        NoteStatus(status);
        if (status == ddriver::status::kTimeout || status == ddriver::status::kLineLost) return probe;
        double complete = 0;
        probe.answered = true;
        if (status != 0 || !ParseNumber(answer, sizeof answer, &complete) || complete != 1) return probe;
    }
    const int status = DD_get(instrumentHandle, CMD_STATUS, answer, sizeof answer);
    NoteStatus(status);
    probe.answered = false;
    if (status == ddriver::status::kTimeout || status == ddriver::status::kLineLost) return probe;
    double bits = 0;
    probe.answered = true;
    probe.answer = answer;
    if (ParseNumber(answer, sizeof answer, &bits) && bits >= 0 && bits < 256) {
        probe.bits = static_cast<int>(bits);
        probe.inStep = true;
    }
    return probe;
}

std::string QueryName(int command) {
    return commandText(command, true);
}

std::string SetName(int command) {
    return commandText(command, false);
}

bool AnyCommandRefused() {
    return !refused.empty();
}

bool CommandRefused(const std::string& name) {
    return !name.empty() && refused.count(name) != 0;
}

bool RefusedAfterTimeout(const std::string& name, int id, int ch) {
    // Without a probe, or with a silent one, the time-out is what it always was: silence.
    const StatusProbe probe = ProbeStatus();
    if (!probe.answered) {
        NoteStatus(ddriver::status::kTimeout);
        return false;
    }
    // A status without an error: the instrument is there and took the query, its answer was lost;
    // the variable stays unread and the next cycle asks again.
    if (!(probe.bits & CMD_STATUS_REFUSED)) return false;
    NoteRefused(name, probe.answer, id, ch);
    return true;
}

void NoteRefused(const std::string& name, const std::string& answer, int id, int ch, bool wholeCommand) {
    // The output switch goes out only at the operator's word, never because it compares different.
    if (isVariable(id, ch) && id != VAR_OUTPUT) {
        touched.insert({id, ch});
        MAP_Unconfirm(id, ch);
    }
    if (name.empty()) return;
    if (wholeCommand) refused.insert(name);
    if (!reported.insert(name).second) return;
    const std::string what = name + " (" + QueryName(CMD_STATUS) + " " + answer + ")";
    DD_note(("refused: " + what).c_str());
    Message(TEXT_CALIBRATOR_REFUSED, what);
}

void HoldValue(int id, int ch) {
    if (!isVariable(id, ch)) return;
    touched.insert({id, ch});
    held[{id, ch}] = MAP_GetDouble(MAP_USER, id, ch);
    MAP_Unconfirm(id, ch);
}

bool RefusalTouched(int id, int ch) {
    return touched.count({id, ch}) != 0;
}

bool HeldBack(int id, int ch) {
    const auto it = held.find({id, ch});
    return it != held.end() && it->second == MAP_GetDouble(MAP_USER, id, ch);
}

void UnconfirmRefused() {
    for (const auto& [id, ch] : touched) MAP_Unconfirm(id, ch);
}

void ForgetRefusals() {
    refused.clear();
    reported.clear();
    touched.clear();
    held.clear();
}

int InstrumentRefusedValue(int id, int ch) {
    return RefusalTouched(id, ch) ? 1 : 0;
}
