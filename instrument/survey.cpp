// "Check the instrument": every command of the model's command file once, each followed by the
// status probe, with the outputs off.
#include "instrument/survey.h"

#include <chrono>
#include <string>

#include "instrument/commands.h"
#include "instrument/driver_problems.h"
#include "instrument/instrument_internal.h"
#include "instrument/models.h"
#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/status.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kTextSize = 400;

// Sets without a value that leave the instrument as it was: remote control, emptying the status.
bool changesNothing(int command, const InstrumentModelRow& row) {
    return command == CMD_IDENTIFY || command == CMD_CLEAR_AT_CONNECT || command == CMD_CLEAR_AFTER_RESET ||
           (row.remote && command == CMD_REMOTE);
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The message a set sends with `argument`, as the driver builds it.
std::string setMessage(std::string set, const std::string& argument) {
    const std::size_t at = set.find("%s");
    if (at != std::string::npos) return set.replace(at, 2, argument);
    return argument.empty() ? set : set + " " + argument;
}

// The header of a set without its argument place.
std::string setHeader(std::string set) {
    const std::size_t at = set.find("%s");
    if (at != std::string::npos) set.erase(at);
    return trimmed(set);
}

// What the status says, in words a reader of the report knows from the instrument's manual.
std::string statusWords(const std::string& probe, const StatusProbe& status) {
    std::string text = probe + " " + trimmed(status.answer);
    const char* classes[] = {"", ""};
    if (status.bits & CMD_STATUS_COMMAND_ERROR) classes[0] = "command error";
    if (status.bits & CMD_STATUS_EXECUTION_ERROR) classes[1] = "execution error";
    std::string words;
    for (const char* c : classes)
        if (*c) words += (words.empty() ? "" : ", ") + std::string(c);
    return words.empty() ? text : text + " (" + words + ")";
}

class Surveyor {
public:
    explicit Surveyor(Survey& survey) : s_(survey), row_(InstrumentModelOf(survey.model)) {}

    // Sends one message (a query when `answer` is given) and probes after it.
    SurveyRow exchange(int command, bool query, const std::string& text, const std::string& argument = {}) {
        SurveyRow r;
        r.command = command;
        r.query = query;
        r.sent = query ? text : setMessage(text, argument);
        if (gone_) {
            r.error = SURVEY_GONE;
            return r;
        }
        const Clock::time_point start = Clock::now();
        char answer[kAnswerSize];
        answer[0] = '\0';
        int status = query ? DD_get(instrumentHandle, command, answer, sizeof answer)
                           : DD_set(instrumentHandle, command, argument.empty() ? nullptr : argument.c_str());
        if (query) r.answer = trimmed(answer);
        if (command == CMD_OUTPUT && !query && status == 0) {
            // The switch takes its time; the probe must not be taken for an answer to it.
            DD_timeout(kOutputSwitchTimeout);
            status = DD_get(instrumentHandle, CMD_WAIT_OUTPUT, answer, sizeof answer);
            DD_timeout(kUsualTimeout);
        }
        settle(r, status);
        r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        return r;
    }

    // Every command of the file: its query, then its set with the value just read.
    void run() {
        int total = 0;
        for (int c = DD_next_command(-1); c >= 0; c = DD_next_command(c)) ++total;
        int done = 0;
        for (int c = DD_next_command(-1); c >= 0; c = DD_next_command(c)) {
            char set[kTextSize], query[kTextSize];
            DD_command_text(c, set, sizeof set, query, sizeof query);
            std::string value;
            bool answered = false;
            if (*query) {
                const SurveyRow r = exchange(c, true, query);
                answered = r.verdict == SurveyVerdict::Accepted;
                value = r.answer;
                s_.rows.push_back(r);
            }
            // The output switch opens the survey and the return to local control ends it.
            if (*set && c != CMD_OUTPUT && c != CMD_LOCAL)
                s_.rows.push_back(setRow(c, set, query, answered, value));
            if (Hooks().progress) Hooks().progress(100 * ++done / (total + 1));
        }
    }

private:
    SurveyRow setRow(int c, const std::string& set, const std::string& query, bool answered,
                     const std::string& value) {
        if (gone_) return notSent(c, set, SURVEY_GONE);
        if (changesNothing(c, row_)) return exchange(c, false, set);
        // Only the value the instrument reported under the same header goes back to it.
        if (!query.empty() && query == setHeader(set) + "?")
            return answered ? exchange(c, false, set, value) : notSent(c, set, SURVEY_NO_VALUE);
        // A complete text (a reset, a mode, one with its words already in it) would change the
        // instrument; one that takes a value has none to take.
        const bool complete = query.empty() || setHeader(set).find(' ') != std::string::npos;
        return notSent(c, set, complete ? SURVEY_CHANGES_STATE : SURVEY_NO_VALUE);
    }

    static SurveyRow notSent(int c, const std::string& set, const char* why) {
        SurveyRow r;
        r.command = c;
        r.sent = set;
        r.error = why;
        return r;
    }

    void settle(SurveyRow& r, int status) {
        if (status == ddriver::status::kLineLost) {
            r.verdict = SurveyVerdict::NoAnswer;
            gone_ = true;
            return;
        }
        // The probe itself is not probed.
        const bool probed = !s_.probe.empty() && r.command != CMD_STATUS;
        const StatusProbe p = probed ? ProbeStatus() : StatusProbe{};
        if (probed && !p.answered) {
            r.verdict = SurveyVerdict::NoAnswer;
            gone_ = true;
            return;
        }
        if (probed && (p.bits & CMD_STATUS_REFUSED)) {
            r.verdict = SurveyVerdict::Refused;
            r.error = statusWords(s_.probe, p);
        } else if (status == ddriver::status::kTimeout) {
            // Silent to the message, yet there and without an error: the answer was lost.
            r.verdict = SurveyVerdict::NoAnswer;
            if (probed) r.error = statusWords(s_.probe, p);
        } else if (status != 0) {
            r.verdict = SurveyVerdict::Refused;
            r.error = "driver status " + std::to_string(status);
        } else {
            r.verdict = SurveyVerdict::Accepted;
        }
    }

    Survey& s_;
    const InstrumentModelRow& row_;
    bool gone_ = false;
};

void closeLine() {
    DD_close(instrumentHandle);
    instrumentHandle = -1;
}

}  // namespace

Survey SurveyInstrument(int type, const char* connection) {
    Survey s;
    CloseInterface();
    ForgetSilence();
    if (OpenLine(type, connection) != 0) {
        ReportDriverProblems();
        instrumentHandle = -1;
        return s;
    }
    InstrumentDelay(1.0);
    DD_driver_file(INSTRUMENT_IDENTIFY_FILE);
    if (type == INTERFACE_RS232) DD_set(instrumentHandle, CMD_IDENTIFY, "");
    char answer[kSetupAnswerSize];
    answer[0] = '\0';
    if (ReportDriverProblems() == 0 && DD_get(instrumentHandle, CMD_IDENTIFY, answer, sizeof answer) == 0) {
        s.identification = trimmed(answer);
        s.model = IdentifiedModel(answer);
    }
    const InstrumentModelRow& row = InstrumentModelOf(s.model);
    if (s.model == MODEL_NONE || DD_driver_file(row.commandFile) != 0) {
        ReportDriverProblems();
        if (type == INTERFACE_RS232 && !s.identification.empty()) DD_set(instrumentHandle, CMD_LOCAL, "");
        closeLine();
        return s;
    }
    s.found = true;
    char path[kTextSize], sha[kTextSize];
    DD_driver_file_info(path, sizeof path, sha, sizeof sha);
    s.commandFile = path;
    s.checksum = sha;
    s.probe = QueryName(CMD_STATUS);

    const InstrumentHooks& hooks = Hooks();
    if (hooks.progressVisible) hooks.progressVisible(1);
    Surveyor surveyor(s);
    // What the status held before the survey is no answer to its first command.
    if (!s.probe.empty()) ProbeStatus();
    s.rows.push_back(surveyor.exchange(CMD_OUTPUT, false, SetName(CMD_OUTPUT), "OFF"));
    surveyor.run();
    for (const SurveyRow& r : s.rows)
        if (r.command == CMD_FITTED && r.query && row.optionWords) s.options = r.answer;
    // The survey sent the remote command with the rest: the front panel gets its control back.
    if (const std::string local = SetName(CMD_LOCAL); !local.empty())
        s.rows.push_back(surveyor.exchange(CMD_LOCAL, false, local));
    if (hooks.progressVisible) hooks.progressVisible(0);
    closeLine();
    return s;
}
