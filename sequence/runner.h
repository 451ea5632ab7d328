#pragma once
// The runner: a sequence's plan played on the connected calibrator as a state machine. It has no
// clock of its own: every call takes `now` (seconds, any monotonic origin) and the caller ticks it
// (the runner panel from a timer, the headless run from a loop, tests with simulated time), so a
// two-hour sequence runs in milliseconds under test. Applying a point writes its settings into
// `user` and runs the update cycle (only the differences go out), then switches the outputs on.
//
// The outputs go off on Abort, on Pause, on any error (an instrument that falls silent, a setting
// that does not take, the line lost), when the watchdog finds no Tick for longer than the
// sequence's watchdog time, and after the last point unless the sequence leaves them on.
#include <string>
#include <vector>

#include "sequence/journal.h"
#include "sequence/sequence.h"
#include "sequence/verdict.h"

enum RunnerState : int {
    RUN_IDLE = 0,      // not started
    RUN_SETTLING = 1,  // the point is applied; waiting for the instrument and the unit to settle
    RUN_DWELLING = 2,  // the unit under test measures
    RUN_READING = 3,   // waiting for the point's readings (SEQ_SubmitReading / SEQ_SkipReading)
    RUN_PAUSED = 4,    // outputs off; SEQ_Resume re-applies the current point
    RUN_FINISHED = 5,  // every point done
    RUN_ABORTED = 6,   // the operator aborted; outputs off
    RUN_FAILED = 7,    // an error stopped the run; outputs off; `stopText` says why
};
// True in the states from which no Tick moves on (finished, aborted, failed).
bool SEQ_Stopped(int state);

enum RunnerPointState : int {
    RUN_POINT_PENDING = 0,
    RUN_POINT_ACTIVE = 1,
    RUN_POINT_DONE = 2,
};

// Readings given beforehand (a readings CSV for unattended runs): by point name and quantity.
struct ReadingsEntry {
    std::string point;
    std::string quantity;
    double value = 0;
};
struct ReadingsTable {
    std::vector<ReadingsEntry> entries;
};
// Reads "point,quantity,value" rows (a header row first). False with *problem on a fault.
bool SEQ_LoadReadings(const std::string& path, ReadingsTable* table, SequenceProblem* problem);

struct RunnerOptions {
    std::string journalPath;                  // empty: no journal
    const ReadingsTable* readings = nullptr;  // when set, readings come from it, never from a dialog
    // When set, the time read after a point's exchanges: its settle starts once they are done.
    double (*clock)() = nullptr;
};

// Calls out of the runner, installed by the UI or the headless run. Null ones are skipped, except
// selectSheet, whose fallback parks and brings in the shared harmonic/flicker stretch, sets
// `activeTab` and runs MAP_Activate, as a tab change does.
struct RunnerHooks {
    void (*selectSheet)(int tab) = nullptr;  // make the point's sheet active
    void (*refresh)(int what) = nullptr;     // the sheet shows the point just applied (0)
};
RunnerHooks SEQ_SetRunnerHooks(const RunnerHooks& hooks);

struct Runner {
    // What callers read (never write):
    int state = RUN_IDLE;
    int point = 0;                        // current point (or where a stopped run stopped)
    std::vector<int> pointStates;         // RunnerPointState per point
    std::vector<SequenceResult> results;  // the finished points' rows, in point order
    std::vector<int> submitted;           // per reading of the current point: 1 once given or skipped
    double phaseStart = 0, phaseEnd = 0;  // of settle or dwell
    double started = 0;                   // `now` at the start
    double lastTick = 0;
    int stopText = 0;  // TEXT_SEQ_... why a run failed or was aborted
    std::string stopDetail;
    std::string startedText, finishedText;  // local times for the report
    // The runner's own:
    const Sequence* sequence = nullptr;
    SequencePlan plan;
    RunnerOptions options;
    Journal journal;
    std::vector<SequenceResult> pending;  // the current point's rows so far
};

// Starts at point 0 with a new journal. The instrument must be online. False (and nothing sent)
// when it is offline or the journal cannot be written; stopText says which.
bool SEQ_Start(Runner* runner, const Sequence& sequence, const SequencePlan& plan,
               const RunnerOptions& options, double now);
// The same from point n (0-based): the points before it are not run and have no results.
bool SEQ_StartFrom(Runner* runner, const Sequence& sequence, const SequencePlan& plan,
                   const RunnerOptions& options, int n, double now);
// Resumes a run from its journal (SEQ_JournalRead checked it): the finished points' results are
// taken over and the first unfinished point is applied afresh.
bool SEQ_StartFromJournal(Runner* runner, const Sequence& sequence, const SequencePlan& plan,
                          const RunnerOptions& options, const Journal& journal, double now);
// Advances settle -> dwell -> readings -> next point as `now` passes the phase ends; checks the
// watchdog first. Call it often (the panel: every 100 ms); it never blocks beyond the exchanges of
// applying a point.
void SEQ_Tick(Runner* runner, double now);
// Outputs off; the current point keeps no partial readings.
void SEQ_Pause(Runner* runner, double now);
// From RUN_PAUSED: the current point applied again, its settle and dwell from the start.
void SEQ_Resume(Runner* runner, double now);
// Outputs off; the run ends RUN_ABORTED (its finished points stay in the results and journal).
void SEQ_Abort(Runner* runner);
// From any state but a running settle, dwell or reading wait (pause first): drops the results of
// points n.. and applies point n. False for n outside the points.
bool SEQ_RunFrom(Runner* runner, int n, double now);
// A reading of the current point while RUN_READING; the point finishes when every reading is given
// or skipped. False when not waiting or `reading` is no reading of the point.
bool SEQ_SubmitReading(Runner* runner, int reading, double value, double now);
bool SEQ_SkipReading(Runner* runner, int reading, double now);

// For the progress bar: seconds since the start and an estimate of what is left (the planned settle
// and dwell of the points not done, plus what is left of the current phase).
double SEQ_Elapsed(const Runner& runner, double now);
double SEQ_Remaining(const Runner& runner, double now);
