#pragma once
// Verification sequences: the file model, loading with messages that name the file, the line and
// the field, and the planner that turns a loaded sequence into the writes of each point for the
// connected model. Standard C++ only; single-threaded (the user-interface thread).
#include <string>
#include <vector>

// ---- Problems ------------------------------------------------------------------------------------
// What was wrong with a sequence, a point table, a readings table or a journal: the operator reads
// SEQ_ProblemText. `line` counts from 1; 0 when the problem belongs to no line (a missing file).
struct SequenceProblem {
    std::string file;
    int line = 0;
    std::string field;   // "points[3].channels.U1.amplitude", a CSV column, or empty
    int textId = 0;      // TEXT_SEQ_... of i18n/text_ids.h
    std::string detail;  // appended after the text: the value, the key, the parser's words
};
// "file:line: field: text detail" in the operator's language.
std::string SEQ_ProblemText(const SequenceProblem& problem);

// ---- The file model ----------------------------------------------------------------------------
// A number as typed: a literal or an expression over the nominals (sequence/expression.h).
struct SequenceNumber {
    std::string text;  // as in the file, for the report
    double value = 0;  // evaluated at load
};

enum SequenceToleranceKind : int {
    SEQ_TOLERANCE_ABSOLUTE = 0,  // in the reading's unit
    SEQ_TOLERANCE_RELATIVE = 1,  // percent of the nominal
};

struct SequenceReading {
    std::string quantity;  // "U1 rms", "f", "Pst L1"
    std::string unit;      // "V", "Hz", "%", ""
    SequenceNumber nominal;
    int toleranceKind = SEQ_TOLERANCE_ABSOLUTE;
    double tolerance = 0;    // as typed: absolute, or percent of the nominal
    double uncertainty = 0;  // expanded (k = 2), in the reading's unit
    int line = 0;
};
// The tolerance limit in the reading's unit (|nominal| x percent / 100 for a relative one).
double SEQ_ToleranceLimit(const SequenceReading& reading);

// One setting of the map that a point asks for: a variable of map/map_ids.h on a channel (0 for a
// global), with where it was typed.
struct SequenceSetting {
    int id = 0;
    int channel = 0;
    double value = 0;
    std::string field;  // "points[2].channels.U1.harmonics.3.amplitude"
    int line = 0;
};

struct SequencePoint {
    std::string name;
    int sheet = 0;                          // MapTab
    std::string preset;                     // resolved path inside the data folder; empty for none
    std::vector<SequenceSetting> settings;  // overrides, in file order
    double settle = 0;                      // seconds between the point applied and the dwell
    double dwell = 0;                       // seconds the point is held before its readings are taken
    std::vector<SequenceReading> readings;
    std::string note;  // kept for the report; no effect on the run
    int line = 0;      // of the point's object (or the CSV row)
    std::string file;  // the sequence file or the point table it came from
};

enum SequenceDecisionRule : int {
    SEQ_RULE_SIMPLE = 0,   // simple acceptance: Pass / Fail at the tolerance limit
    SEQ_RULE_GUARDED = 1,  // guard band = expanded uncertainty: Pass, Conditional Pass/Fail, Fail
};

// What the report's header takes from the file; the runner panel may change them before a run.
struct SequenceReportFields {
    std::string title, laboratory, customer, unit, unitId, environment, operatorName;
};

struct SequenceNominal {
    std::string name;
    double value = 0;
};

struct Sequence {
    std::string path;              // as given
    std::string sha256;            // of the file's bytes, lower-case hex
    std::string pointTable;        // the point table's path as resolved; empty for none
    std::string pointTableSha256;  // of its bytes: a journal holds both hashes
    std::string procedure;         // "name"
    std::string version;
    int model = 0;  // MapModel the procedure is for; MODEL_NONE (0) for any
    std::vector<SequenceNominal> nominals;
    int decisionRule = SEQ_RULE_SIMPLE;
    bool outputsOnAtEnd = false;  // "leave_outputs_on": the last point's outputs stay live
    double watchdog = 0;          // seconds without a Tick before outputs go off; 0: SEQ_WATCHDOG
    SequenceReportFields report;
    std::vector<std::string> notes;  // kept for the report; no effect on the run
    std::vector<SequencePoint> points;
};

inline constexpr double SEQ_WATCHDOG = 10.0;  // seconds, when the file names none
inline constexpr int SEQ_MAX_POINTS = 10000;

// Reads and checks the sequence at `path` (and the point table it names). Preset paths resolve
// inside `dataFolder` only. Structure, keys, types, expressions and presets are checked here; the
// model's limits by SEQ_Plan. False with *problem filled on the first fault.
bool SEQ_Load(const std::string& path, const std::string& dataFolder, Sequence* sequence,
              SequenceProblem* problem);
// The same from text already read (tests; `path` names it in messages and is hashed from `text`).
bool SEQ_LoadText(const std::string& text, const std::string& path, const std::string& dataFolder,
                  Sequence* sequence, SequenceProblem* problem);

// The SHA-256 of a file's bytes as lower-case hex; empty when it cannot be read.
std::string SEQ_FileSha256(const std::string& path);
std::string SEQ_Sha256(const std::string& bytes);

// ---- The plan ----------------------------------------------------------------------------------
// One write into `user` before the update cycle.
struct PlannedWrite {
    int id = 0;
    int channel = 0;
    double value = 0;
};
struct PlannedPoint {
    int sheet = 0;
    std::vector<PlannedWrite> writes;  // the preset's sheet variables, then the overrides
    double settle = 0, dwell = 0;
    double start = 0;  // seconds from the run's start when settle begins, wire time aside
};
struct SequencePlan {
    std::vector<PlannedPoint> points;
    double total = 0;  // sum of settle and dwell
};
// Checks every value against the limits of the connected `model` (MAP_CheckLimit, on a scratch
// copy of `user` that is put back) and builds each point's writes. A sequence for another model
// than the connected one is refused. False with *problem on the first fault: nothing is sent.
bool SEQ_Plan(const Sequence& sequence, SequencePlan* plan, SequenceProblem* problem);

// The words of a sheet in files ("DC", "AC", "harmonic", "interharmonic", "dip", "flicker").
const char* SEQ_SheetName(int sheet);
// The settings of a point as one line of text for the report: "U1 amplitude 230; U1 phase 0; ...".
std::string SEQ_SettingsText(const SequencePoint& point);
