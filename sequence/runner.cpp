// The runner's state machine. Every way a run can end other than its last point switches the
// outputs off, and so does the last point unless the sequence leaves them on.
#include "sequence/runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/fileio/local_time.h"
#include "sequence/sequence_internal.h"

namespace {

// Shared by all runners. A hook that is not set is skipped: selectSheet then falls back to the
// code below, and apply simply goes without the refresh.
RunnerHooks hooks;

std::string localNow() {
    return LocalTimeText(std::chrono::system_clock::now(), "%Y-%m-%d %H:%M:%S");
}

// As a tab change does: the shared harmonic/flicker stretch parked and brought in, then the mode.
void selectSheet(int tab) {
    if (tab == activeTab) return;
    if (hooks.selectSheet) {
        hooks.selectSheet(tab);
        return;
    }
    // The sheet being left is parked before the new one is brought in, because both use the same
    // stretch of `user`. From harmonic to flicker the other order would save the flicker values as
    // the harmonic ones.
    if (activeTab == TAB_HARMONIC) SWAP_Copy(SWAP_USER_TO_HARMONIC);
    if (activeTab == TAB_FLICKER) SWAP_Copy(SWAP_USER_TO_FLICKER);
    if (tab == TAB_HARMONIC) SWAP_Copy(SWAP_HARMONIC_TO_USER);
    if (tab == TAB_FLICKER) SWAP_Copy(SWAP_FLICKER_TO_USER);
    activeTab = tab;
    MAP_Activate(tab);
}

// The off command goes out on its own, ahead of whatever else still differs: a cycle would send
// those first and, with a silent instrument, never reach the switch.
// The off command goes out on its own, ahead of whatever else still differs: a cycle would send
// those first and, with a silent instrument, never reach the switch. True when the instrument
// answered the read-back; when it did not, the switch is left unconfirmed, so that the next cycle
// sends it again whatever the mirror holds.
bool outputsOff() {
    int off = 0;
    MAP_SetVariable(MAP_USER, VAR_OUTPUT, 0, &off);
    // With no connection both maps are set to off, so that they agree on the switch. The result is
    // false because no instrument answered.
    if (!online) {
        MAP_SetVariable(MAP_DEVICE, VAR_OUTPUT, 0, &off);
        return false;
    }
    // The read-back is asked only when the write was sent; either one failing leaves the switch
    // unconfirmed.
    if (MAP_WriteDevice(VAR_OUTPUT, 0) == WriteOutcome::Sent && MAP_ReadDevice(VAR_OUTPUT, 0)) return true;
    MAP_Unconfirm(VAR_OUTPUT, 0);
    return false;
}

// Writes in the variable's own type, with whole numbers rounded to the nearest, then lets
// MAP_CheckPartner follow up. The planner stores its values by the same steps, so a run leads
// `user` through the same changes that the plan was checked with.
void store(const PlannedWrite& w) {
    if (MAP_IsIntVariable(w.id)) {
        int v = static_cast<int>(std::lround(w.value));
        MAP_SetVariable(MAP_USER, w.id, w.channel, &v);
    } else {
        double v = w.value;
        MAP_SetVariable(MAP_USER, w.id, w.channel, &v);
    }
    MAP_CheckPartner(MAP_USER, w.id, w.channel);
}

// The value the instrument answered for (id, ch), in the unit `user` holds it in.
double held(int id, int ch) {
    // The second dip amplitude needs converting against the first one before it can be compared
    // with `user`, and both come from the device map. Other variables are returned unchanged.
    const double mirror = MAP_GetDouble(MAP_DEVICE, id, ch);
    if (id != VAR_DIP_AMPLITUDE2) return mirror;
    return MAP_ConvertChange(MAP_GetDouble(MAP_DEVICE, VAR_DIP_AMPLITUDE, ch), mirror, 0);
}

// A write the instrument answered with a value of its own resolution: taken. `user` takes the
// instrument's value, so that later cycles do not send it again.
bool heldWithin(const PlannedWrite& w) {
    // A value that was not confirmed, or that the instrument refused, is not accepted however
    // close the numbers are.
    if (!MAP_Confirmed(w.id, w.channel) || InstrumentRefusedValue(w.id, w.channel)) return false;
    const double asked = MAP_GetDouble(MAP_USER, w.id, w.channel), answered = held(w.id, w.channel);
    // The absolute part gives room when the value asked for is 0, where the relative part
    // vanishes. Written as a negated <= so that a NaN on either side counts as not held.
    if (!(std::fabs(answered - asked) <=
          SEQ_RESOLUTION_RELATIVE * std::fabs(asked) + SEQ_RESOLUTION_ABSOLUTE))
        return false;
    store({w.id, w.channel, answered});
    return true;
}

// Sending a point's settings can take time, so the settle phase should start from a fresh reading
// of the clock. Without a clock in the options the caller's `now` has to do.
double timeAfter(const Runner* r, double now) {
    return r->options.clock ? r->options.clock() : now;
}

// Common end for aborts and failures. The outputs go off before the state is changed. Rows of the
// point in progress are dropped, while the results of points already done stay in `results` for
// the report.
void stop(Runner* r, int state, int textId, const std::string& detail) {
    outputsOff();
    r->state = state;
    r->stopText = textId;
    r->stopDetail = detail;
    r->finishedText = localNow();
    r->pending.clear();
}

std::string pointLabel(const Runner* r) {
    return std::to_string(r->point + 1) + " " + r->sequence->points[static_cast<std::size_t>(r->point)].name;
}

// Makes point n the current one: prepares its rows, writes its settings and the output switch into
// `user`, sends them with one update, then checks that the instrument holds each of them. It ends
// either in RUN_SETTLING or in RUN_FAILED, so callers read r->state to learn which.
void apply(Runner* r, int n, double now) {
    r->point = n;
    const PlannedPoint& p = r->plan.points[static_cast<std::size_t>(n)];
    r->pointStates[static_cast<std::size_t>(n)] = RUN_POINT_ACTIVE;
    const std::size_t readings = r->sequence->points[static_cast<std::size_t>(n)].readings.size();
    r->pending.clear();
    // Each row starts as a reading without a value. Submitting replaces the row; skipping, or a
    // table that lacks the reading, leaves it as it stands here.
    for (std::size_t i = 0; i < readings; ++i)
        r->pending.push_back(SEQ_Result(*r->sequence, n, static_cast<int>(i), nullptr));
    r->submitted.assign(readings, 0);
    if (!online) return stop(r, RUN_FAILED, TEXT_SEQ_INSTRUMENT_SILENT, pointLabel(r));
    selectSheet(p.sheet);
    for (const PlannedWrite& w : p.writes) store(w);
    int on = 1;
    MAP_SetVariable(MAP_USER, VAR_OUTPUT, 0, &on);
    MAP_UpdateDevice();
    if (hooks.refresh) hooks.refresh(0);
    // The point counts as taken only with the output on in the device map and equal in both maps.
    // A setting that compares as 2 gets a second chance in heldWithin, which may change `user`;
    // after the first failure the && keeps it from being called again.
    bool taken = online && MAP_GetInt(MAP_DEVICE, VAR_OUTPUT, 0) == 1 && MAP_Compare(VAR_OUTPUT, 0) == 1;
    for (const PlannedWrite& w : p.writes)
        taken = taken && (MAP_Compare(w.id, w.channel) != 2 || heldWithin(w));
    if (!taken) {
        // Switched off first; whether the instrument answers that tells a refusal from silence.
        const bool answers = outputsOff();
        r->state = RUN_FAILED;
        r->stopText = answers ? TEXT_SEQ_SETTING_NOT_TAKEN : TEXT_SEQ_INSTRUMENT_SILENT;
        r->stopDetail = pointLabel(r);
        r->finishedText = localNow();
        return;
    }
    r->state = RUN_SETTLING;
    // Moving lastTick up to the phase start keeps the time spent sending from looking like a stall
    // to the watchdog. With now = 100, a clock that then says 103 and a settle of 5, the phase
    // ends at 108 and the next tick is measured from 103.
    r->phaseStart = timeAfter(r, now);
    r->lastTick = std::max(r->lastTick, r->phaseStart);
    r->phaseEnd = r->phaseStart + p.settle;
}

void insertResults(Runner* r, const std::vector<SequenceResult>& rows) {
    r->results.insert(r->results.end(), rows.begin(), rows.end());
    // Rows are kept by point, then by reading, whatever order they are added in. The HTML report
    // relies on this for its point headings.
    std::stable_sort(r->results.begin(), r->results.end(),
                     [](const SequenceResult& a, const SequenceResult& b) {
                         return a.point != b.point ? a.point < b.point : a.reading < b.reading;
                     });
}

void finishPoint(Runner* r, double now) {
    const std::string finished = localNow();
    for (SequenceResult& row : r->pending) row.finished = finished;
    // The journal record is a copy, taken after the finish time is filled in and before `pending`
    // is cleared.
    const JournalPoint record{r->point, r->pending};
    insertResults(r, r->pending);
    r->pending.clear();
    r->pointStates[static_cast<std::size_t>(r->point)] = RUN_POINT_DONE;
    // The results are already in the runner at this stage, so a journal that cannot be written
    // stops the run but does not lose the point just measured.
    if (!r->journal.path.empty() && !SEQ_JournalAdd(&r->journal, record))
        return stop(r, RUN_FAILED, TEXT_SEQ_JOURNAL_UNWRITABLE, r->journal.path);
    const int next = r->point + 1;
    // The next point is applied at once, with no switching off in between by the runner itself.
    // Only after the last point does outputsOnAtEnd decide about the outputs.
    if (next < static_cast<int>(r->plan.points.size())) return apply(r, next, now);
    if (!r->sequence->outputsOnAtEnd) outputsOff();
    r->state = RUN_FINISHED;
    r->finishedText = finished;
}

bool allSubmitted(const Runner* r) {
    // Also true for a point with no readings, which therefore finishes as soon as its dwell ends.
    return std::all_of(r->submitted.begin(), r->submitted.end(), [](int s) { return s != 0; });
}

// Readings from the table; what it lacks is not read. A point is named by its name or its number.
void readFromTable(Runner* r) {
    // Needs options.readings to be set; SEQ_Tick tests that. The first entry that matches point
    // and quantity wins. For the third point an entry may say its name or "3".
    const SequencePoint& point = r->sequence->points[static_cast<std::size_t>(r->point)];
    const std::string number = std::to_string(r->point + 1);
    for (std::size_t i = 0; i < point.readings.size(); ++i) {
        if (r->submitted[i]) continue;
        for (const ReadingsEntry& e : r->options.readings->entries)
            if ((e.point == point.name || e.point == number) && e.quantity == point.readings[i].quantity) {
                r->pending[i] = SEQ_Result(*r->sequence, r->point, static_cast<int>(i), &e.value);
                break;
            }
        // Set whether or not an entry was found, so a run with a table does not wait for the
        // operator.
        r->submitted[i] = 1;
    }
}

// Common start of both ways to begin a run. It clears the runner completely, then copies the plan
// and options but keeps only a pointer to the sequence, which must outlive the run. On false,
// stopText holds the reason and nothing has been sent.
bool begin(Runner* r, const Sequence& sequence, const SequencePlan& plan, const RunnerOptions& options,
           double now) {
    *r = Runner{};
    r->sequence = &sequence;
    r->plan = plan;
    r->options = options;
    r->pointStates.assign(sequence.points.size(), RUN_POINT_PENDING);
    r->started = r->lastTick = now;
    r->startedText = localNow();
    // Plan and sequence are read with the same point index throughout, so their lengths must
    // agree.
    if (plan.points.size() != sequence.points.size() || plan.points.empty()) {
        r->stopText = TEXT_SEQ_MISSING_FIELD;
        return false;
    }
    if (!online) {
        r->stopText = TEXT_SEQ_OFFLINE;
        return false;
    }
    return true;
}

// The states in which time counts and the outputs are meant to be on. Paused is not one of them.
bool running(int state) {
    return state == RUN_SETTLING || state == RUN_DWELLING || state == RUN_READING;
}

}  // namespace

RunnerHooks SEQ_SetRunnerHooks(const RunnerHooks& h) {
    const RunnerHooks before = hooks;
    hooks = h;
    return before;
}

// Paused is not stopped: SEQ_Resume can still take the run on.
bool SEQ_Stopped(int state) {
    return state == RUN_FINISHED || state == RUN_ABORTED || state == RUN_FAILED;
}

bool SEQ_StartFrom(Runner* r, const Sequence& sequence, const SequencePlan& plan,
                   const RunnerOptions& options, int n, double now) {
    if (!begin(r, sequence, plan, options, now)) return false;
    if (n < 0 || n >= static_cast<int>(plan.points.size())) {
        r->stopText = TEXT_SEQ_BAD_VALUE;
        return false;
    }
    // The journal is opened before the first point is applied, so an unwritable one ends the start
    // before any output is switched on. With an empty path no journal is begun.
    if (!options.journalPath.empty() &&
        !SEQ_JournalBegin(options.journalPath, sequence, r->startedText, &r->journal)) {
        r->stopText = TEXT_SEQ_JOURNAL_UNWRITABLE;
        r->stopDetail = options.journalPath;
        return false;
    }
    apply(r, n, now);
    return r->state != RUN_FAILED;
}

bool SEQ_Start(Runner* r, const Sequence& sequence, const SequencePlan& plan, const RunnerOptions& options,
               double now) {
    return SEQ_StartFrom(r, sequence, plan, options, 0, now);
}

bool SEQ_StartFromJournal(Runner* r, const Sequence& sequence, const SequencePlan& plan,
                          const RunnerOptions& options, const Journal& journal, double now) {
    if (!begin(r, sequence, plan, options, now)) return false;
    r->journal = journal;
    // The path in the options takes precedence over the one the journal came with, so later points
    // are added there. The start text is that of the first run, but r->started remains the present
    // time, and SEQ_Elapsed counts from this restart.
    if (!options.journalPath.empty()) r->journal.path = options.journalPath;
    if (!r->journal.started.empty()) r->startedText = r->journal.started;
    for (const JournalPoint& p : journal.done) {
        insertResults(r, p.results);
        r->pointStates[static_cast<std::size_t>(p.point)] = RUN_POINT_DONE;
    }
    const int first = SEQ_JournalFirstUnfinished(journal, static_cast<int>(sequence.points.size()));
    // Everything was done already: the run is finished without applying a point, and r->point is
    // left on the last one.
    if (first >= static_cast<int>(sequence.points.size())) {
        r->point = first - 1;
        if (!sequence.outputsOnAtEnd) outputsOff();
        r->state = RUN_FINISHED;
        r->finishedText = localNow();
        return true;
    }
    apply(r, first, now);
    return r->state != RUN_FAILED;
}

void SEQ_Tick(Runner* r, double now) {
    if (!running(r->state)) {
        // Keeps the time current while idle, paused or stopped, so that the gap is not taken for a
        // stall later.
        r->lastTick = now;
        return;
    }
    // The operator's own waits (a reading being typed) are no stall: the watchdog guards settle and dwell.
    const double limit = r->sequence->watchdog > 0 ? r->sequence->watchdog : SEQ_WATCHDOG;
    // Must come before lastTick is updated, otherwise the difference would be zero each time.
    if (r->state != RUN_READING && now - r->lastTick > limit)
        return stop(r, RUN_FAILED, TEXT_SEQ_WATCHDOG, "");
    r->lastTick = now;
    // Phases of no length pass in the same tick; a point applied here starts its own phases.
    for (int guard = 0; guard < 4 && running(r->state); ++guard) {
        if (r->state == RUN_SETTLING && now >= r->phaseEnd) {
            r->state = RUN_DWELLING;
            // The dwell starts where the settle was due to end, not at this tick, so late ticks do
            // not lengthen the run. A settle due at 10 with a dwell of 5, first ticked at 12,
            // still ends at 15.
            r->phaseStart = r->phaseEnd;
            r->phaseEnd = r->phaseStart + r->plan.points[static_cast<std::size_t>(r->point)].dwell;
        } else if (r->state == RUN_DWELLING && now >= r->phaseEnd) {
            r->state = RUN_READING;
            if (r->options.readings) readFromTable(r);
            if (allSubmitted(r)) {
                finishPoint(r, now);
                return;
            }
        } else {
            return;
        }
    }
}

// The outputs go off and the current point's readings are dropped, even those already submitted,
// because SEQ_Resume applies the point again from its settling. Points already done are kept.
void SEQ_Pause(Runner* r, double now) {
    if (!running(r->state)) return;
    outputsOff();
    r->state = RUN_PAUSED;
    r->lastTick = now;
    r->pending.clear();
    r->submitted.clear();
}

void SEQ_Resume(Runner* r, double now) {
    if (r->state != RUN_PAUSED) return;
    r->lastTick = now;
    apply(r, r->point, now);
}

void SEQ_Abort(Runner* r) {
    if (!running(r->state) && r->state != RUN_PAUSED) return;
    stop(r, RUN_ABORTED, TEXT_SEQ_ABORTED, "");
}

bool SEQ_RunFrom(Runner* r, int n, double now) {
    // A paused or stopped run may be taken up again from point n, counted from 0; a running one
    // must be paused or aborted first.
    if (!r->sequence || running(r->state) || n < 0 || n >= static_cast<int>(r->plan.points.size()))
        return false;
    if (!online) {
        r->state = RUN_FAILED;
        r->stopText = TEXT_SEQ_OFFLINE;
        return false;
    }
    // The old rows of these points have to go, or the repeated points would appear twice in the
    // report. The connection is tested first, so an offline call keeps them.
    std::erase_if(r->results, [n](const SequenceResult& row) { return row.point >= n; });
    for (std::size_t i = static_cast<std::size_t>(n); i < r->pointStates.size(); ++i)
        r->pointStates[i] = RUN_POINT_PENDING;
    // The journal is cut back in the same way and rewritten before anything is applied, so that it
    // does not list points as done that are about to be repeated.
    if (!r->journal.path.empty()) {
        std::erase_if(r->journal.done, [n](const JournalPoint& p) { return p.point >= n; });
        if (!SEQ_JournalWrite(r->journal)) {
            stop(r, RUN_FAILED, TEXT_SEQ_JOURNAL_UNWRITABLE, r->journal.path);
            return false;
        }
    }
    r->stopText = 0;
    r->stopDetail.clear();
    r->finishedText.clear();
    r->lastTick = now;
    apply(r, n, now);
    return r->state != RUN_FAILED;
}

bool SEQ_SubmitReading(Runner* r, int reading, double value, double now) {
    // Each reading is accepted once, and only while the runner waits for readings.
    if (r->state != RUN_READING || reading < 0 || reading >= static_cast<int>(r->submitted.size()) ||
        r->submitted[static_cast<std::size_t>(reading)])
        return false;
    r->pending[static_cast<std::size_t>(reading)] = SEQ_Result(*r->sequence, r->point, reading, &value);
    r->submitted[static_cast<std::size_t>(reading)] = 1;
    r->lastTick = now;
    // The last reading finishes the point and may apply the next one. True therefore means the
    // value was accepted, not that the run goes on: look at r->state for that.
    if (allSubmitted(r)) finishPoint(r, now);
    return true;
}

bool SEQ_SkipReading(Runner* r, int reading, double now) {
    if (r->state != RUN_READING || reading < 0 || reading >= static_cast<int>(r->submitted.size()) ||
        r->submitted[static_cast<std::size_t>(reading)])
        return false;
    // Only the mark is set. The row without a value that apply() prepared goes into the results.
    r->submitted[static_cast<std::size_t>(reading)] = 1;
    r->lastTick = now;
    if (allSubmitted(r)) finishPoint(r, now);
    return true;
}

double SEQ_Elapsed(const Runner& r, double now) {
    // Pauses are included, since neither SEQ_Pause nor SEQ_Resume moves `started`.
    return r.state == RUN_IDLE ? 0 : now - r.started;
}

// Counts settle and dwell times only, not the operator's time for readings. Settling until 20 at
// now = 17, with a dwell of 10 and one later point of 5 + 5, gives 3 + 10 + 10 = 23. A paused
// point counts in full because resuming repeats it.
double SEQ_Remaining(const Runner& r, double now) {
    if (r.state == RUN_IDLE || SEQ_Stopped(r.state) || r.plan.points.empty()) return 0;
    double left = 0;
    for (std::size_t i = static_cast<std::size_t>(r.point) + 1; i < r.plan.points.size(); ++i)
        if (r.pointStates[i] != RUN_POINT_DONE) left += r.plan.points[i].settle + r.plan.points[i].dwell;
    const PlannedPoint& p = r.plan.points[static_cast<std::size_t>(r.point)];
    if (r.state == RUN_SETTLING) left += std::max(0.0, r.phaseEnd - now) + p.dwell;
    if (r.state == RUN_DWELLING) left += std::max(0.0, r.phaseEnd - now);
    if (r.state == RUN_PAUSED) left += p.settle + p.dwell;
    return left;
}
