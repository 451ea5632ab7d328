/*
 * Lets an operator load a measurement sequence, start, pause, resume or abort it, and see each
 * point's progress and verdict. All state sits in one RunPanel, `g`, and a phase derived from it
 * decides which buttons are enabled. Calls that start or drive a run go through inRunner, which
 * holds back messages, and then normally through afterRunnerCall, which redraws the panel, writes
 * the report of a stopped run and shows the held messages. Two timers drive a run: the fast one
 * also opens the reading dialogs, and the slow one takes over when the fast one is blocked. While
 * a run is under way or paused, the main panel's controls stay dimmed, and they are given back
 * when it stops.
 */
#include "shell/sequence_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <utility>
#include <vector>

#include "config/config.h"
#include "editors/frame.h"
#include "i18n/message.h"
#include "map/map.h"
#include "platform/ui/easytab.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "sequence/journal.h"
#include "sequence/report.h"
#include "sequence/runner.h"
#include "sequence/sequence.h"
#include "shell/language.h"
#include "shell/message_dialogs.h"
#include "shell/reading_dialog.h"
#include "shell/shell.h"
#include "shell/template_dialog.h"
#include "view/refresh.h"

namespace fs = std::filesystem;

// Negative until LoadSequencePanel has succeeded; code that can run without the panel tests for
// that first.
int sequenceHandle = -1;

namespace {

constexpr const char* kUir = "Orvanta.uir";
// The runner is ticked this often; settle and dwell times are whole seconds or more.
constexpr double kTickInterval = 0.1;
// The watchdog looks this often, and hands the runner a tick when none reached it for this long.
constexpr double kWatchInterval = 1.0;
constexpr double kWatchQuiet = 2.0;

// What the panel offers depends on where the run stands.
enum Phase : unsigned {
    PHASE_EMPTY = 1u << 0,    // no sequence loaded
    PHASE_READY = 1u << 1,    // loaded, not started
    PHASE_RUNNING = 1u << 2,  // settling, dwelling or waiting for readings
    PHASE_PAUSED = 1u << 3,   // outputs off, the point to be applied again
    PHASE_STOPPED = 1u << 4,  // finished, aborted or failed; its report written
};
// The phases in which no run holds the instrument, so files and folders may be changed.
constexpr unsigned kIdle = PHASE_EMPTY | PHASE_READY | PHASE_STOPPED;

// The controls the phase enables; the others of the table are dimmed.
struct EnabledIn {
    int control;
    unsigned phases;
};
constexpr EnabledIn kEnabled[] = {
    {SEQUENCE_CMD_OPEN, kIdle},
    {SEQUENCE_CMD_TEMPLATE, kIdle},
    {SEQUENCE_CMD_READINGS, kIdle},
    {SEQUENCE_CMD_JOURNAL, PHASE_READY | PHASE_STOPPED},
    {SEQUENCE_CMD_REPORT_DIR, kIdle},
    {SEQUENCE_CMD_START, PHASE_READY | PHASE_STOPPED},
    {SEQUENCE_CMD_PAUSE, PHASE_RUNNING},
    {SEQUENCE_CMD_RESUME, PHASE_PAUSED},
    {SEQUENCE_CMD_ABORT, PHASE_RUNNING | PHASE_PAUSED},
    {SEQUENCE_STR_FROM, PHASE_READY | PHASE_PAUSED | PHASE_STOPPED},
    {SEQUENCE_CMD_RUN_FROM, PHASE_READY | PHASE_PAUSED | PHASE_STOPPED},
    {SEQUENCE_CMD_CLOSE, kIdle},
};

// The runner's state as the panel names it.
struct StateText {
    int state;
    int text;
    bool namesPoint;  // the point and what is left of its phase follow
};
constexpr StateText kStateTexts[] = {
    {RUN_IDLE, TEXT_RUN_STATE_IDLE, false},        {RUN_SETTLING, TEXT_RUN_STATE_SETTLING, true},
    {RUN_DWELLING, TEXT_RUN_STATE_DWELLING, true}, {RUN_READING, TEXT_RUN_STATE_READING, true},
    {RUN_PAUSED, TEXT_RUN_STATE_PAUSED, false},    {RUN_FINISHED, TEXT_RUN_STATE_FINISHED, false},
    {RUN_ABORTED, TEXT_RUN_STATE_ABORTED, false},  {RUN_FAILED, TEXT_RUN_STATE_FAILED, false},
};

// Indexed directly by the runner's point state, so the order must follow the values asserted
// below.
constexpr int kPointStateTexts[] = {TEXT_RUN_POINT_PENDING, TEXT_RUN_POINT_ACTIVE, TEXT_RUN_POINT_DONE};
static_assert(RUN_POINT_PENDING == 0 && RUN_POINT_ACTIVE == 1 && RUN_POINT_DONE == 2);

// A finished point is shown by its worst reading: a reading left out counts below any pass.
struct VerdictText {
    int verdict;
    int text;
    int rank;
};
// The rank alone orders the verdicts: a point with one pass (0), one unread reading (2) and one
// conditional fail (3) is shown as a conditional fail.
constexpr VerdictText kVerdicts[] = {
    {SEQ_PASS, TEXT_VERDICT_PASS, 0},         {SEQ_CONDITIONAL_PASS, TEXT_VERDICT_CONDITIONAL_PASS, 1},
    {SEQ_NOT_READ, TEXT_VERDICT_NOT_READ, 2}, {SEQ_CONDITIONAL_FAIL, TEXT_VERDICT_CONDITIONAL_FAIL, 3},
    {SEQ_FAIL, TEXT_VERDICT_FAIL, 4},
};

// The report fields the operator may type before a run; the file gives their first values.
struct ReportField {
    int control;
    std::string SequenceReportFields::*field;
};
constexpr ReportField kReportFields[] = {
    {SEQUENCE_STR_LABORATORY, &SequenceReportFields::laboratory},
    {SEQUENCE_STR_CUSTOMER, &SequenceReportFields::customer},
    {SEQUENCE_STR_UNIT, &SequenceReportFields::unit},
    {SEQUENCE_STR_UNIT_ID, &SequenceReportFields::unitId},
    {SEQUENCE_STR_ENVIRONMENT, &SequenceReportFields::environment},
    {SEQUENCE_STR_OPERATOR, &SequenceReportFields::operatorName},
};

// Controls of the main panel that would reach the instrument behind the runner's back; a run holds
// them dimmed. OFF stays: during a run it stops the run (UpdateCB).
constexpr int kHeldMainCtrls[] = {MAIN_CMD_OPEN, MAIN_CMD_PRESET, MAIN_CMD_OPTIONS, MAIN_CMD_OUTPUT_ON};

// List columns (in the list's column units, which grow with the font): number, name, sheet,
// planned time, state or verdict.
constexpr int kColNumber = 22, kColName = 30, kColSheet = 210, kColTime = 300, kColState = 312;

struct RunPanel {
    Sequence sequence;
    bool loaded = false;
    // After SequenceOpen only the total is filled in, for the time display; plan() fills the rest
    // before a run starts.
    SequencePlan plan;
    ReadingsTable readings;
    std::string readingsPath;  // empty: readings typed in the dialog
    std::string folder;        // report and journal; empty until chosen
    Runner runner;
    bool started = false;    // the runner has been started since the sequence was loaded
    bool reportDone = true;  // the stopped run's report is written
    bool inRunner = false;   // a SEQ_ call is under way
    bool asking = false;     // the reading dialog is open
    double lastTick = 0;     // Timer() when a tick last reached the runner
    int tickTimer = -1, watchTimer = -1;
    // True while the main panel is dimmed for a run; the saved dimming states below are meaningful
    // only then.
    bool held = false;
    int heldDimmed[std::size(kHeldMainCtrls)] = {};
    int tabsDimmed = 0;
};
RunPanel g;

// Messages raised inside a runner call wait until it has returned: no modal dialog may sit inside
// the runner with the outputs live.
std::vector<std::pair<int, std::string>> g_deferred;
void deferMessage(int textId, const std::string& extra) {
    g_deferred.emplace_back(textId, extra);
}

// Runs one call into the runner with messages diverted to g_deferred and g.inRunner set, which
// keeps the timers and SequenceStop from entering the runner a second time. The result is kept in
// a variable, so the call must return something; callers wrapping a void function return 0.
template <typename Call>
auto inRunner(Call call) {
    const MessageSink before = SetMessageSink(deferMessage);
    g.inRunner = true;
    const auto result = call();
    g.inRunner = false;
    SetMessageSink(before);
    // Every runner call counts as a sign of life for the watchdog, not just a tick.
    g.lastTick = Timer();
    return result;
}

void showDeferredMessages() {
    std::vector<std::pair<int, std::string>> messages;
    // The queue is emptied into a local list before the first dialog opens: a timer may call the
    // runner while a dialog is up and add messages, which would otherwise disturb this loop.
    messages.swap(g_deferred);
    for (const auto& [textId, extra] : messages) Message(textId, extra);
}

// Rounds to whole seconds and shows negative times as zero: 3725.4 becomes 3725 and reads 1:02:05.
std::string clockText(double seconds) {
    const long total = std::lround(std::max(0.0, seconds));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return buffer;
}

std::string secondsText(double seconds) {
    return ReadingNumberText(seconds) + " s";
}

// Worked out afresh from g at each call, so there is no stored phase to keep in step. The order
// matters: the runner's state counts only once a sequence is loaded and a run has been started.
unsigned phase() {
    if (!g.loaded) return PHASE_EMPTY;
    if (!g.started) return PHASE_READY;
    switch (g.runner.state) {
        case RUN_SETTLING:
        case RUN_DWELLING:
        case RUN_READING:
            return PHASE_RUNNING;
        case RUN_PAUSED:
            return PHASE_PAUSED;
        case RUN_IDLE:
            return PHASE_READY;
        default:
            return PHASE_STOPPED;
    }
}

// A point counts as pending before a start, and also when the runner holds no state for it.
int pointState(int p) {
    if (!g.started || p >= static_cast<int>(g.runner.pointStates.size())) return RUN_POINT_PENDING;
    return g.runner.pointStates[static_cast<std::size_t>(p)];
}

std::string pointVerdict(int p) {
    const VerdictText* worst = nullptr;
    for (const SequenceResult& r : g.runner.results) {
        if (r.point != p) continue;
        for (const VerdictText& v : kVerdicts)
            if (v.verdict == r.verdict && (worst == nullptr || v.rank > worst->rank)) worst = &v;
    }
    // A finished point without any results has no verdict, so it is shown simply as done.
    return worst != nullptr ? PanelText(worst->text) : PanelText(TEXT_RUN_POINT_DONE);
}

std::string pointRow(int p) {
    const SequencePoint& point = g.sequence.points[static_cast<std::size_t>(p)];
    const int state = pointState(p);
    const std::string status = state == RUN_POINT_DONE ? pointVerdict(p) : PanelText(kPointStateTexts[state]);
    char head[48];
    // Each column begins with an escape code giving its position and justification: ESC, p, three
    // digits and a letter. Point 0 thus starts with "p022r1" for the right-aligned number and
    // "p030l" for the name that follows.
    std::snprintf(head, sizeof head, "\033p%03dr%d\033p%03dl", kColNumber, p + 1, kColName);
    auto column = [](int at, char align) {
        char code[8];
        // The code is six characters plus the terminator for the three-digit columns used here,
        // which fits the buffer of eight.
        std::snprintf(code, sizeof code, "\033p%03d%c", at, align);
        return std::string(code);
    };
    return head + point.name + column(kColSheet, 'l') + SEQ_SheetName(point.sheet) + column(kColTime, 'r') +
           secondsText(point.settle + point.dwell) + column(kColState, 'l') + status;
}

// Builds one row per point, with the point's index as the item value. showRun only replaces rows
// in place, so this must have run for the current sequence first.
void fillList() {
    ClearListCtrl(sequenceHandle, SEQUENCE_LST_POINTS);
    if (!g.loaded) return;
    for (int p = 0; p < static_cast<int>(g.sequence.points.size()); ++p)
        InsertListItem(sequenceHandle, SEQUENCE_LST_POINTS, -1, pointRow(p).c_str(), p);
}

void showFiles() {
    const int h = sequenceHandle;
    if (!g.loaded) {
        SetCtrlVal(h, SEQUENCE_LBL_FILE, PanelText(TEXT_RUN_NO_SEQUENCE));
    } else {
        std::string title = g.sequence.procedure;
        if (!g.sequence.version.empty()) title += " " + g.sequence.version;
        SetCtrlVal(h, SEQUENCE_LBL_FILE, title + "  (" + fs::path(g.sequence.path).filename().string() + ")");
    }
    SetCtrlVal(h, SEQUENCE_LBL_READINGS,
               g.readingsPath.empty()
                   ? std::string(PanelText(TEXT_RUN_READINGS_TYPED))
                   : PanelText(TEXT_RUN_READINGS_FROM) + fs::path(g.readingsPath).filename().string());
    SetCtrlVal(h, SEQUENCE_LBL_REPORT_DIR,
               g.folder.empty() ? std::string(PanelText(TEXT_RUN_NO_REPORT_FOLDER))
                                : PanelText(TEXT_RUN_REPORT_TO) + g.folder);
}

std::string stateText(double now) {
    const Runner& r = g.runner;
    const int state = g.started ? r.state : RUN_IDLE;
    for (const StateText& s : kStateTexts) {
        if (s.state != state) continue;
        std::string text = PanelText(s.text);
        // The runner keeps the reason for a failure as a text id and a detail, and both follow the
        // state name.
        if (state == RUN_FAILED) text += std::string(PanelText(r.stopText)) + r.stopDetail;
        if (s.namesPoint && r.point < static_cast<int>(g.sequence.points.size())) {
            text += std::to_string(r.point + 1) + "/" + std::to_string(g.sequence.points.size()) + " " +
                    g.sequence.points[static_cast<std::size_t>(r.point)].name;
            // A point waiting for readings has no end time to count down to. In the timed phases,
            // runner point 1 of 8 with 45 seconds left gives "2/8", the point's name and
            // "(0:00:45)".
            if (state != RUN_READING) text += " (" + clockText(r.phaseEnd - now) + ")";
        }
        return text;
    }
    return {};
}

// Rewrites the panel from the runner.
void showRun() {
    const int h = sequenceHandle;
    if (h < 0) return;
    const double now = Timer();
    const unsigned at = phase();
    for (const EnabledIn& e : kEnabled)
        SetCtrlAttribute(h, e.control, ATTR_DIMMED, (e.phases & at) != 0 ? 0 : 1);
    for (int p = 0; g.loaded && p < static_cast<int>(g.sequence.points.size()); ++p)
        ReplaceListItem(h, SEQUENCE_LST_POINTS, p, pointRow(p).c_str(), p);
    const double elapsed = g.started ? SEQ_Elapsed(g.runner, now) : 0.0;
    // Before a start there is no runner to ask, so the planned total stands in as the time
    // remaining.
    const double remaining = g.started ? SEQ_Remaining(g.runner, now) : (g.loaded ? g.plan.total : 0.0);
    const double whole = elapsed + remaining;
    // With 30 s elapsed and 90 s remaining this gives 25. The test avoids dividing by zero when a
    // sequence has no planned time.
    int percent = whole > 0 ? static_cast<int>(100.0 * elapsed / whole) : 0;
    // The conversion to int cuts off fractions and an empty plan gives 0, so a finished run is set
    // to 100 outright.
    if (at == PHASE_STOPPED && g.runner.state == RUN_FINISHED) percent = 100;
    SetCtrlVal(h, SEQUENCE_SLIDE_PROGRESS, std::clamp(percent, 0, 100));
    SetCtrlVal(h, SEQUENCE_LBL_ELAPSED, PanelText(TEXT_RUN_ELAPSED) + clockText(elapsed));
    SetCtrlVal(h, SEQUENCE_LBL_REMAINING, PanelText(TEXT_RUN_REMAINING) + clockText(remaining));
    SetCtrlVal(h, SEQUENCE_LBL_STATE, g.loaded ? stateText(now) : std::string());
    // The selection follows the current point only until the run stops; after that the operator's
    // own selection is left alone.
    if (g.started && g.runner.point < static_cast<int>(g.sequence.points.size()) && at != PHASE_STOPPED)
        SetCtrlIndex(h, SEQUENCE_LST_POINTS, g.runner.point);
}

// ---- The main panel while a run holds the instrument -------------------------------------------

void holdMainPanel(bool hold) {
    // A repeated hold must do nothing: it would save the dimming this function has just set, and
    // the release would then leave the controls dimmed for good.
    if (hold == g.held || mainHandle < 0) return;
    g.held = hold;
    for (std::size_t i = 0; i < std::size(kHeldMainCtrls); ++i) {
        if (hold) GetCtrlAttribute(mainHandle, kHeldMainCtrls[i], ATTR_DIMMED, &g.heldDimmed[i]);
        // The release puts back what was saved instead of enabling everything, so a control that
        // was dimmed before the run is dimmed again after it.
        SetCtrlAttribute(mainHandle, kHeldMainCtrls[i], ATTR_DIMMED, hold ? 1 : g.heldDimmed[i]);
    }
    // The sheets stay in view with the point's values, but take no edits and no tab change.
    if (hold) GetCtrlAttribute(mainHandle, tabCtrl, ATTR_DIMMED, &g.tabsDimmed);
    SetCtrlAttribute(mainHandle, tabCtrl, ATTR_DIMMED, hold ? 1 : g.tabsDimmed);
}

void startTimers() {
    // A negative id means no timer, so calling this for a run whose timers already exist adds no
    // second pair.
    if (g.tickTimer < 0)
        g.tickTimer = NewTimer(
            kTickInterval, [](int, void*) { SequenceTick(); }, nullptr);
    if (g.watchTimer < 0)
        g.watchTimer = NewTimer(
            kWatchInterval, [](int, void*) { SequenceWatch(); }, nullptr);
}

void stopTimers() {
    DiscardTimer(g.tickTimer);
    DiscardTimer(g.watchTimer);
    // Resetting the ids is what allows startTimers to create new timers for the next run.
    g.tickTimer = g.watchTimer = -1;
}

SequenceReportFields typedFields() {
    // Starting from the file's fields means that a field without a control, or every field if the
    // panel is not loaded, keeps the value from the file.
    SequenceReportFields fields = g.sequence.report;
    if (sequenceHandle < 0) return fields;
    for (const ReportField& f : kReportFields) GetCtrlVal(sequenceHandle, f.control, fields.*f.field);
    return fields;
}

// A run that has stopped: the main panel given back, the report written.
void finishRun() {
    if (g.reportDone || !SEQ_Stopped(g.runner.state)) return;
    // Set before anything that can open a dialog, so that a further call arriving meanwhile
    // returns at once and the report is not written twice.
    g.reportDone = true;
    stopTimers();
    holdMainPanel(false);
    MAP_Refresh(0);
    SequenceReport report = SEQ_MakeReport(g.runner, g.sequence);
    // The controls are read when the run stops, so text typed while it was under way still reaches
    // the report.
    report.fields = typedFields();
    std::string failed;
    const bool written = SEQ_WriteReport(g.folder, report, config.language, &failed);
    if (sequenceHandle >= 0)
        SetCtrlVal(sequenceHandle, SEQUENCE_LBL_REPORT,
                   written ? PanelText(TEXT_SEQ_REPORT_WRITTEN) + g.folder : std::string());
    if (!written) Message(TEXT_SEQ_REPORT_UNWRITABLE, failed);
    if (g.runner.state == RUN_FAILED) Message(g.runner.stopText, g.runner.stopDetail);
}

// After every runner call: the panel redrawn, the messages raised meanwhile shown, a stopped run
// finished.
void afterRunnerCall() {
    // The panel is redrawn before finishRun and the held messages can open dialogs, so the
    // operator sees the new state behind them.
    showRun();
    finishRun();
    showDeferredMessages();
}

// ---- Readings ----------------------------------------------------------------------------------

ReadingQuestion question(int p, const SequenceReading& asked) {
    ReadingQuestion q;
    q.point = std::to_string(p + 1) + "/" + std::to_string(g.sequence.points.size()) + ": " +
              g.sequence.points[static_cast<std::size_t>(p)].name;
    q.quantity = asked.quantity;
    q.unit = asked.unit;
    q.nominal = asked.nominal.value;
    q.limit = SEQ_ToleranceLimit(asked);
    // A negative value tells the dialog that the tolerance is not a relative one.
    q.relativeTolerance = asked.toleranceKind == SEQ_TOLERANCE_RELATIVE ? asked.tolerance : -1.0;
    q.uncertainty = asked.uncertainty;
    return q;
}

// One dialog per reading the runner still waits for, in the point's order.
void askReadings() {
    const int p = g.runner.point;
    const std::vector<SequenceReading>& readings = g.sequence.points[static_cast<std::size_t>(p)].readings;
    for (int i = 0; i < static_cast<int>(readings.size()); ++i) {
        // Submitting a reading can move the runner on or stop it. The loop then ends, and a later
        // tick starts again with the readings of whichever point is waiting.
        if (g.runner.state != RUN_READING || g.runner.point != p) return;
        // Readings already marked as submitted are passed over, so a second round for the same
        // point asks only for what is still open.
        if (i < static_cast<int>(g.runner.submitted.size()) &&
            g.runner.submitted[static_cast<std::size_t>(i)] != 0)
            continue;
        double value = 0;
        // Keeps SequenceTick out while the dialog is up; it would otherwise open another dialog on
        // top. SequenceWatch does not look at this flag.
        g.asking = true;
        const int answer = AskReading(question(p, readings[static_cast<std::size_t>(i)]), &value);
        g.asking = false;
        // The watchdog keeps the runner ticking meanwhile; it may have stopped the run.
        if (g.runner.state != RUN_READING || g.runner.point != p) return;
        if (answer == READING_ABORT) {
            inRunner([] {
                SEQ_Abort(&g.runner);
                return 0;
            });
        } else {
            inRunner([&] {
                // Any answer other than a taken value or an abort skips the reading, so the runner
                // gets a reply for it and does not go on waiting.
                return answer == READING_TAKEN ? SEQ_SubmitReading(&g.runner, i, value, Timer())
                                               : SEQ_SkipReading(&g.runner, i, Timer());
            });
        }
        afterRunnerCall();
    }
}

// ---- Files --------------------------------------------------------------------------------------

std::string fileFilter(int text, const char* patterns) {
    return std::string(PanelText(text)) + " (" + patterns + ")";
}

std::string dataFolder() {
    return fs::current_path().string();
}

// Returns 1 when a folder was chosen. Cancel returns 0 and keeps the former folder, and start()
// then gives up if there was none.
int chooseFolder() {
    std::string folder;
    if (DirSelectPopup(g.folder.empty() ? dataFolder() : g.folder, PanelText(TEXT_RUN_CHOOSE_FOLDER),
                       folder) != VAL_DIRECTORY_SELECTED)
        return 0;
    g.folder = folder;
    showFiles();
    return 1;
}

void chooseReadings() {
    std::string path;
    // Cancel goes back to readings typed at each point.
    if (FileSelectPopup(dataFolder(), fileFilter(TEXT_RUN_READINGS_FILES, "*.csv"),
                        PanelText(TEXT_RUN_READINGS_FILE), VAL_LOAD_BUTTON, path) == VAL_NO_FILE_SELECTED) {
        g.readings = ReadingsTable{};
        g.readingsPath.clear();
        showFiles();
        return;
    }
    // Loaded into a local table first, so a file with a problem leaves the present readings in
    // force.
    ReadingsTable table;
    SequenceProblem problem;
    if (!SEQ_LoadReadings(path, &table, &problem)) {
        Message(0, SEQ_ProblemText(problem));
        return;
    }
    g.readings = std::move(table);
    g.readingsPath = path;
    showFiles();
}

// ---- Starting -------------------------------------------------------------------------------------

// The plan for the connected model; a value it cannot take is reported and nothing is sent.
bool plan() {
    SequenceProblem problem;
    if (!online) {
        Message(TEXT_SEQ_OFFLINE);
        return false;
    }
    if (!SEQ_Plan(g.sequence, &g.plan, &problem)) {
        Message(0, SEQ_ProblemText(problem));
        return false;
    }
    return true;
}

RunnerOptions runOptions(const std::string& journal) {
    RunnerOptions options;
    options.journalPath = journal;
    // The runner is given a pointer to the panel's own table, which must stay unchanged during a
    // run; the readings button is dimmed for that time. A null pointer means the operator is asked
    // at each point.
    options.readings = g.readingsPath.empty() ? nullptr : &g.readings;
    options.clock = Timer;  // a point's settle starts once its exchanges are done
    return options;
}

// The main panel held, then the runner started by `start`; a start refused gives everything back.
template <typename Start>
void begin(Start startRun) {
    // Open sheet editors are closed first, since the sheets take no edits once the main panel is
    // held.
    HideSheetEditors(activeTab);
    holdMainPanel(true);
    g.runner = Runner{};
    g.started = true;
    g.reportDone = false;
    SetCtrlVal(sequenceHandle, SEQUENCE_LBL_REPORT, "");
    const bool ok = inRunner(startRun);
    if (!ok) {
        // Clearing the flag returns the panel to the ready phase, while g.runner keeps the
        // refusal's text for the message below.
        g.started = false;
        g.reportDone = true;
        holdMainPanel(false);
        showRun();
        showDeferredMessages();
        Message(g.runner.stopText, g.runner.stopDetail);
        return;
    }
    // The timers come before afterRunnerCall because the run may already have stopped inside the
    // start call. finishRun then discards them; in the reverse order they would go on running for
    // a stopped run.
    startTimers();
    afterRunnerCall();
}

// A new run from point `first` (0-based), with a new journal in the report folder.
void start(int first) {
    // The plan comes first, so an offline instrument or an unsuitable value is reported before the
    // operator is asked for a folder or about replacing a journal.
    if (!g.loaded || !plan()) return;
    if (g.folder.empty() && chooseFolder() == 0) return;
    const std::string journal = (fs::path(g.folder) / SEQ_JOURNAL_NAME).string();
    // With an error code the check does not throw, and a path that cannot be examined counts as
    // having no journal.
    std::error_code ec;
    if (fs::exists(journal, ec) && Confirm(TEXT_RUN_REPLACE_JOURNAL) == 0) return;
    begin([&] { return SEQ_StartFrom(&g.runner, g.sequence, g.plan, runOptions(journal), first, Timer()); });
}

void resumeFromJournal() {
    if (!g.loaded) return;
    std::string path;
    if (FileSelectPopup(g.folder.empty() ? dataFolder() : g.folder,
                        fileFilter(TEXT_RUN_JOURNAL_FILES, "*.jsonl"), PanelText(TEXT_RUN_JOURNAL),
                        VAL_LOAD_BUTTON, path) == VAL_NO_FILE_SELECTED)
        return;
    // The journal is read against the loaded sequence, and the run goes on with this same file as
    // its journal. The folder it lies in becomes the report folder, but only after both the
    // journal and the plan have been accepted.
    Journal journal;
    SequenceProblem problem;
    if (!SEQ_JournalRead(path, g.sequence, &journal, &problem)) {
        Message(0, SEQ_ProblemText(problem));
        return;
    }
    if (!plan()) return;
    g.folder = fs::path(path).parent_path().string();
    showFiles();
    begin([&] {
        return SEQ_StartFromJournal(&g.runner, g.sequence, g.plan, runOptions(path), journal, Timer());
    });
}

// Takes the typed point number in three cases: a ready sequence gets a fresh run with a new
// journal, while a paused or stopped one carries on with its existing runner.
void runFrom() {
    std::string typed;
    GetCtrlVal(sequenceHandle, SEQUENCE_STR_FROM, typed);
    double number = 0;
    const int points = static_cast<int>(g.sequence.points.size());
    // The number is parsed as a double, so the floor test turns away entries such as 2.5. With 8
    // points, 1 to 8 are accepted and 3 becomes index 2.
    if (!ParseReading(typed, &number) || number != std::floor(number) || number < 1 || number > points) {
        Message(TEXT_RUN_NO_SUCH_POINT, typed);
        return;
    }
    if (phase() == PHASE_READY) {
        start(static_cast<int>(number) - 1);
        return;
    }
    const bool wasStopped = SEQ_Stopped(g.runner.state);
    // A stopped run has already given back the main panel and written its report. Both are taken
    // up again here, so that the next stop releases the panel and writes a new report; a paused
    // run still holds the panel and needs none of this.
    if (wasStopped) {
        if (!plan()) return;
        HideSheetEditors(activeTab);
        holdMainPanel(true);
        g.reportDone = false;
        SetCtrlVal(sequenceHandle, SEQUENCE_LBL_REPORT, "");
    }
    const bool ok = inRunner([&] { return SEQ_RunFrom(&g.runner, static_cast<int>(number) - 1, Timer()); });
    // A refused restart of a stopped run puts things back as they were, and reportDone keeps the
    // call below from writing its report again.
    if (!ok && wasStopped) {
        g.reportDone = true;
        holdMainPanel(false);
    }
    // A paused run still has its timers and this adds none; for a stopped run they are created
    // anew.
    if (ok) startTimers();
    afterRunnerCall();
}

void runnerCall(void (*call)(Runner*, double)) {
    inRunner([&] {
        call(&g.runner, Timer());
        return 0;
    });
    afterRunnerCall();
}

void showPanelTexts() {
    SetPanelLanguage(DIALOG_SEQUENCE, sequenceHandle);
    showFiles();
    fillList();
    showRun();
}

}  // namespace

int LoadSequencePanel() {
    int visible = 0;
    // A handle can outlive its panel, so it counts only if the panel still answers for an
    // attribute. Otherwise everything is reset and loaded again.
    if (sequenceHandle >= 0 && GetPanelAttribute(sequenceHandle, ATTR_VISIBLE, &visible) >= 0)
        return sequenceHandle;
    // A program started afresh in the same process (tests) starts with a panel of its own.
    stopTimers();
    // The timers had to be discarded before this line, because their ids are kept in g and would
    // be lost.
    g = RunPanel{};
    const int panel = LoadPanel(mainHandle > 0 ? mainHandle : 0, kUir, SEQUENCE);
    if (panel < 0) return panel;
    sequenceHandle = panel;
    // Through these hooks the runner can change sheets and refresh the view without knowing the
    // panels.
    RunnerHooks hooks;
    hooks.selectSheet = SelectTab;
    hooks.refresh = MAP_Refresh;
    SEQ_SetRunnerHooks(hooks);
    showPanelTexts();
    return panel;
}

int SequenceOpen(const std::string& path) {
    if (LoadSequencePanel() < 0 || SequenceRunning() != 0) return 0;
    // Loaded into a local first, so a file with a problem leaves the former sequence and its
    // results untouched.
    Sequence sequence;
    SequenceProblem problem;
    if (!SEQ_Load(path, dataFolder(), &sequence, &problem)) {
        Message(0, SEQ_ProblemText(problem));
        return 0;
    }
    g.sequence = std::move(sequence);
    g.loaded = true;
    g.started = false;
    g.runner = Runner{};
    g.plan = SequencePlan{};
    // Two points with 60 + 120 s and 30 + 90 s give a total of 300 s, shown as 0:05:00 remaining
    // until a run starts.
    for (const SequencePoint& p : g.sequence.points) g.plan.total += p.settle + p.dwell;
    for (const ReportField& f : kReportFields)
        SetCtrlVal(sequenceHandle, f.control, g.sequence.report.*f.field);
    SetCtrlVal(sequenceHandle, SEQUENCE_STR_FROM, "1");
    SetCtrlVal(sequenceHandle, SEQUENCE_LBL_REPORT, "");
    showFiles();
    fillList();
    showRun();
    return 1;
}

// A paused run counts as running: it still holds the main panel and can be resumed.
int SequenceRunning() {
    return (phase() & (PHASE_RUNNING | PHASE_PAUSED)) != 0 ? 1 : 0;
}

void SequenceStop() {
    // Nothing happens when this is reached from inside a runner call, since the runner must not be
    // entered again before it returns.
    if (SequenceRunning() == 0 || g.inRunner) return;
    runnerCall([](Runner* runner, double) { SEQ_Abort(runner); });
}

int SequenceMayQuit() {
    if (SequenceRunning() == 0) return 1;
    // Holds back the fast tick so no reading dialog opens over the question; the watchdog still
    // drives the run meanwhile.
    g.asking = true;
    const int quit = Confirm(TEXT_RUN_CONFIRM_QUIT);
    g.asking = false;
    return quit;
}

void SequenceTick() {
    if (g.inRunner || g.asking || SequenceRunning() == 0) return;
    inRunner([] {
        SEQ_Tick(&g.runner, Timer());
        return 0;
    });
    afterRunnerCall();
    // Reading dialogs are opened only from this timer, after the held messages have been shown,
    // and only if no readings file supplies the values.
    if (g.runner.state == RUN_READING && g.readingsPath.empty()) askReadings();
}

void SequenceWatch() {
    // The asking flag is deliberately absent here, so a run goes on behind an open dialog. Looking
    // every second for two quiet seconds, the watchdog steps in about two to three seconds after
    // the last runner call.
    if (g.inRunner || SequenceRunning() == 0 || Timer() - g.lastTick < kWatchQuiet) return;
    inRunner([] {
        SEQ_Tick(&g.runner, Timer());
        return 0;
    });
    afterRunnerCall();
}

void SetSequenceLanguage() {
    if (sequenceHandle >= 0) showPanelTexts();
}

// Serves two panels: a commit on the main panel loads and shows the sequence panel, and one on the
// sequence panel itself is dispatched by control.
int SequenceCB(int panel, int control, int event, void*, int, int) {
    if (event != EVENT_COMMIT) return 0;
    if (panel == mainHandle) {
        if (LoadSequencePanel() >= 0) DisplayPanel(sequenceHandle);
        return 0;
    }
    if (panel != sequenceHandle) return 0;
    switch (control) {
        case SEQUENCE_CMD_OPEN: {
            std::string path;
            if (FileSelectPopup(dataFolder(), fileFilter(TEXT_RUN_SEQUENCE_FILES, "*.json"),
                                PanelText(TEXT_RUN_OPEN), VAL_LOAD_BUTTON, path) != VAL_NO_FILE_SELECTED)
                SequenceOpen(path);
            break;
        }
        case SEQUENCE_CMD_TEMPLATE: {
            std::string path;
            if (NewSequenceFromTemplate(&path) == 1) SequenceOpen(path);
            break;
        }
        case SEQUENCE_CMD_READINGS:
            chooseReadings();
            break;
        case SEQUENCE_CMD_JOURNAL:
            resumeFromJournal();
            break;
        case SEQUENCE_CMD_REPORT_DIR:
            chooseFolder();
            break;
        case SEQUENCE_CMD_START:
            start(0);
            break;
        case SEQUENCE_CMD_PAUSE:
            runnerCall(SEQ_Pause);
            break;
        case SEQUENCE_CMD_RESUME:
            runnerCall(SEQ_Resume);
            break;
        case SEQUENCE_CMD_ABORT:
            SequenceStop();
            break;
        case SEQUENCE_CMD_RUN_FROM:
            runFrom();
            break;
        case SEQUENCE_CMD_CLOSE:
            // The panel is only hidden, so its handle, the sequence and the results are all there
            // when it is shown again. The button is dimmed while a run is under way or paused.
            HidePanel(sequenceHandle);
            break;
        default:
            break;
    }
    return 0;
}
