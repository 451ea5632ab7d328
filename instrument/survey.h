#pragma once
// The survey behind "Check the instrument": every command of the connected model's command file
// sent once, each followed by the status probe, so that a lab can tell which commands its
// calibrator accepts. Nothing changes in the instrument: the outputs go off first and stay off,
// a set goes out only with the value the instrument has just reported for it, and a set with
// nothing to report (a reset, a mode) is not sent.
#include <string>
#include <vector>

enum class SurveyVerdict {
    Accepted,  // answered, or taken, and the status shows no error
    Refused,   // the status after it shows a command or an execution error
    NoAnswer,  // a query got no answer: the instrument fell silent, or (its status clean) the answer was lost
    NotSent,   // not sent; `error` says why
};

struct SurveyRow {
    int command = 0;
    bool query = false;  // a query, else a set
    std::string sent;    // the text as it went out
    std::string answer;  // the query's answer
    SurveyVerdict verdict = SurveyVerdict::NotSent;
    std::string error;   // the status after a refusal; the reason a set was not sent
    double seconds = 0;  // the exchange and its probe
};

// Why a set was not sent.
inline constexpr const char* SURVEY_NO_VALUE = "no query reports its value";
inline constexpr const char* SURVEY_CHANGES_STATE = "it would change the instrument's state";
inline constexpr const char* SURVEY_GONE = "the instrument had stopped answering";

struct Survey {
    bool found = false;           // a known model answered the identification
    int model = 0;                // MapModel
    std::string identification;   // the answer to the identification query
    std::string options;          // the option words, where the model has them
    std::string commandFile;      // the path it was read from
    std::string checksum;         // SHA-256 of the command file
    std::string probe;            // the status query, empty where the model has none
    std::vector<SurveyRow> rows;  // in command order, the query before the set
};

// Opens the line (type and connection as OpenInterface takes them), identifies the model and
// surveys it; closes the line at the end. Any open connection is closed first. The progress hook
// follows the commands.
Survey SurveyInstrument(int type, const char* connection);
