// The runner against the simulated 6100 and Q417: the exact traffic of each point, the verdicts of
// readings at the edges of the tolerance, a cut line and its resumption, and the outputs switched
// off on every way a run ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "i18n/text_ids.h"
#include "sequence/journal.h"
#include "sequence/report.h"
#include "tests/sequence/sequence_fixture.h"

namespace {

using seqtest::SequenceBench;
using Log = std::vector<std::string>;

constexpr int kPoints = 20;
constexpr double kTolerance = 0.25, kUncertainty = 0.125;  // exact in binary: the edges are exact

// Point k (1..20) sets U1 on the AC sheet to 100 + 5 k V, held 2 s and read once.
double amplitudeOf(int k) {
    return 100 + 5 * k;
}
std::string twentyPoints(const char* rule = "guarded") {
    std::ostringstream s;
    s << "{\n  \"procedure\": \"U1 magnitude\",\n  \"version\": \"1\",\n  \"decision_rule\": \"" << rule
      << "\",\n  \"nominals\": {\"Ustep\": 5},\n  \"points\": [\n";
    for (int k = 1; k <= kPoints; ++k)
        s << "    {\"name\": \"P" << k << "\", \"sheet\": \"AC\", \"settle\": 1, \"dwell\": 2,\n"
          << "     \"channels\": {\"U1\": {\"amplitude\": \"100 + " << k << " * Ustep\"}},\n"
          << "     \"readings\": [{\"quantity\": \"U1\", \"unit\": \"V\", \"nominal\": \"100 + " << k
          << " * Ustep\", \"tolerance\": " << kTolerance << ", \"uncertainty\": " << kUncertainty << "}]}"
          << (k < kPoints ? ",\n" : "\n");
    s << "  ]\n}\n";
    return s.str();
}

// The reading of point k lies on an edge of a band: limit - U (Pass), limit (Conditional Pass),
// limit + U (Conditional Fail), beyond (Fail), on either side of the nominal.
struct Edge {
    double offset;
    int guarded;
    int simple;
};
constexpr Edge kEdges[] = {
    {kTolerance - kUncertainty, SEQ_PASS, SEQ_PASS},
    {-(kTolerance - kUncertainty), SEQ_PASS, SEQ_PASS},
    {kTolerance + kUncertainty, SEQ_CONDITIONAL_FAIL, SEQ_FAIL},
    {-(kTolerance + kUncertainty), SEQ_CONDITIONAL_FAIL, SEQ_FAIL},
    {kTolerance, SEQ_CONDITIONAL_PASS, SEQ_PASS},
    {kTolerance + 2 * kUncertainty, SEQ_FAIL, SEQ_FAIL},
    {0, SEQ_PASS, SEQ_PASS},
};
const Edge& edgeOf(int k) {
    return kEdges[(k - 1) % std::size(kEdges)];
}
double readingOf(int k) {
    return amplitudeOf(k) + edgeOf(k).offset;
}
ReadingsTable readingsTable() {
    ReadingsTable t;
    for (int k = 1; k <= kPoints; ++k) t.entries.push_back({"P" + std::to_string(k), "U1", readingOf(k)});
    return t;
}

std::string number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// What the instrument receives for a new U1 amplitude: the difference alone, read back, and the
// cycle's closing look at the output switch.
struct ModelTraffic {
    const char* sim;
    Log (*amplitude)(double volts);
    Log outputOn;
    Log outputOff;
};
const ModelTraffic kModels[] = {
    {"F6100",
     [](double v) {
         double range = 0;
         GetFlukeRange(v, 0, nullptr, &range, nullptr);
         return Log{"SOUR:PHAS1:VOLT:RANG " + number(range) + "," + number(range),
                    "SOUR:PHAS1:VOLT:MHAR:AMPL " + number(v), "SOUR:PHAS1:VOLT:MHAR:AMPL?", "OUTP:STAT?"};
     },
     {"OUTP:STAT ON", "*OPC?", "OUTP:STAT?", "OUTP:STAT?"},
     {"OUTP:STAT OFF", "OUTP:STAT?"}},
    {"Q417",
     [](double v) {
         return Log{"PAC:VOLT1 " + number(v), "PAC:VOLT1?", "OUTP:STAT?"};
     },
     {"OUTP:STAT ON", "*OPC?", "OUTP:STAT?", "OUTP:STAT?"},
     {"OUTP:STAT OFF", "OUTP:STAT?"}},
};

class Run : public SequenceBench {
protected:
    // Ticks every half second of simulated time until the run stops or leaves `state`s; the traffic
    // of each applied point is collected by point.
    void play(Runner* r, double* t, std::vector<Log>* perPoint = nullptr, int until = -1) {
        for (int guard = 0; guard < 10000 && !SEQ_Stopped(r->state); ++guard) {
            if (until >= 0 && r->state == RUN_READING && r->point == until) return;
            *t += 0.5;
            SEQ_Tick(r, *t);
            if (perPoint && !traffic().empty()) {
                Log& log = (*perPoint)[static_cast<std::size_t>(r->point)];
                const Log now = traffic();
                log.insert(log.end(), now.begin(), now.end());
                instrument().clearLog();
            }
        }
    }
    static std::string withoutTimes(std::string csv) {
        // The last column is the local time a point finished.
        std::string out;
        std::istringstream in(csv);
        for (std::string line; std::getline(in, line);) out += line.substr(0, line.rfind(',')) + "\n";
        return out;
    }
};

TEST_F(Run, TwentyPointsSendOnlyTheirDifferencesAndGetTheirVerdicts) {
    for (const ModelTraffic& m : kModels) {
        SCOPED_TRACE(m.sim);
        reset();
        connect(m.sim);
        Sequence s;
        SequencePlan plan;
        load("twenty.json", twentyPoints(), &s, &plan);
        const ReadingsTable table = readingsTable();
        RunnerOptions options;
        options.readings = &table;
        options.journalPath = folder() + "/journal.jsonl";
        Runner r;
        ASSERT_TRUE(SEQ_Start(&r, s, plan, options, 0));
        std::vector<Log> perPoint(kPoints);
        perPoint[0] = traffic();
        instrument().clearLog();
        double t = 0;
        play(&r, &t, &perPoint);
        ASSERT_EQ(r.state, RUN_FINISHED);
        for (int k = 1; k <= kPoints; ++k) {
            Log expected = m.amplitude(amplitudeOf(k));
            if (k == 1) {
                expected.pop_back();  // the output goes on in the same cycle, and is looked at there
                expected.insert(expected.end(), m.outputOn.begin(), m.outputOn.end());
            }
            if (k == kPoints) expected.insert(expected.end(), m.outputOff.begin(), m.outputOff.end());
            EXPECT_EQ(perPoint[static_cast<std::size_t>(k - 1)], expected) << "point " << k;
        }
        EXPECT_EQ(MAP_GetInt(MAP_DEVICE, VAR_OUTPUT, 0), 0);
        // Settle and dwell on the simulated clock: 20 x 3 s.
        EXPECT_EQ(plan.total, 60.0);

        // One CSV row per reading, in point order, with the verdict of its edge.
        const std::string csv = SEQ_ReportCsv(SEQ_MakeReport(r, s));
        std::istringstream lines(csv);
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line,
                  "point,name,quantity,unit,nominal,reading,error,tolerance,uncertainty,verdict,settings,"
                  "finished\r");
        constexpr const char* kWords[] = {"Pass", "Conditional Pass", "Conditional Fail", "Fail", "Not read"};
        for (int k = 1; k <= kPoints; ++k) {
            ASSERT_TRUE(std::getline(lines, line));
            const std::string start = std::to_string(k) + ",P" + std::to_string(k) + ",U1,V," +
                                      number(amplitudeOf(k)) + "," + number(readingOf(k)) + "," +
                                      number(edgeOf(k).offset) + ",0.25,0.125," + kWords[edgeOf(k).guarded] +
                                      ",sheet AC; U1.amplitude " + number(amplitudeOf(k)) + ",";
            EXPECT_EQ(line.rfind(start, 0), 0u) << line;
        }
        EXPECT_FALSE(std::getline(lines, line));
    }
}

TEST_F(Run, SimpleAcceptanceGivesPassOrFail) {
    connect("Q417");
    Sequence s;
    SequencePlan plan;
    load("simple.json", twentyPoints("simple"), &s, &plan);
    const ReadingsTable table = readingsTable();
    RunnerOptions options;
    options.readings = &table;
    Runner r;
    ASSERT_TRUE(SEQ_Start(&r, s, plan, options, 0));
    double t = 0;
    play(&r, &t);
    ASSERT_EQ(r.results.size(), static_cast<std::size_t>(kPoints));
    for (int k = 1; k <= kPoints; ++k)
        EXPECT_EQ(r.results[static_cast<std::size_t>(k - 1)].verdict, edgeOf(k).simple);
}

}  // namespace

namespace {

// Time-outs the driver logged while `run` ran.
template <typename Run>
int timeOutsDuring(const std::string& folder, Run run) {
    const std::string path = folder + "/traffic.log";
    std::filesystem::remove(path);
    EXPECT_EQ(DD_log(path.c_str()), 0);
    run();
    DD_log(nullptr);
    std::ifstream log(path);
    int count = 0;
    for (std::string line; std::getline(log, line);)
        if (line.find("time-out") != std::string::npos) ++count;
    return count;
}

// The line is cut while point 6 dwells: point 7's cycle meets the silence, the off command follows
// at once with no time-out of its own, the journal holds six points, and a resumed run gives the
// report of an uninterrupted one.
TEST_F(Run, ACutLineStopsWithTheOutputsOffAndTheRunResumesToTheSameReport) {
    struct Case {
        const char* sim;
        Log cut;       // point 7's cycle up to the silence, then the off command and its read-back
        int timeOuts;  // of the cycle and of the read-back (a 6100's query is followed by a probe)
    } cases[] = {
        {"F6100",
         {"SOUR:PHAS1:VOLT:RANG 360,360", "SOUR:PHAS1:VOLT:MHAR:AMPL 135", "SOUR:PHAS1:VOLT:MHAR:AMPL?",
          "*OPC?", "OUTP:STAT OFF", "OUTP:STAT?", "*OPC?"},
         2 + 2},
        {"Q417", {"PAC:VOLT1 135", "PAC:VOLT1?", "OUTP:STAT OFF", "OUTP:STAT?"}, 1 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sim);
        const ReadingsTable table = readingsTable();
        RunnerOptions options;
        options.readings = &table;

        reset();
        connect(c.sim);
        Sequence s;
        SequencePlan plan;
        load("twenty.json", twentyPoints(), &s, &plan);
        Runner whole;
        ASSERT_TRUE(SEQ_Start(&whole, s, plan, options, 0));
        double t = 0;
        play(&whole, &t);
        ASSERT_EQ(whole.state, RUN_FINISHED);
        const std::string uninterrupted = withoutTimes(SEQ_ReportCsv(SEQ_MakeReport(whole, s)));

        reset();
        connect(c.sim);
        options.journalPath = folder() + "/journal.jsonl";
        Runner r;
        ASSERT_TRUE(SEQ_Start(&r, s, plan, options, 0));
        t = 0;
        for (int guard = 0; guard < 1000 && !(r.state == RUN_DWELLING && r.point == 5); ++guard)
            SEQ_Tick(&r, t += 0.5);
        ASSERT_EQ(r.point, 5);
        DD_timeout(2);  // a fifth of a second: the time-outs are counted, not waited for
        instrument().injectFault(sim::Fault::noAnswer().always());
        instrument().clearLog();
        seqtest::messages.clear();
        EXPECT_EQ(timeOutsDuring(folder(), [&] { play(&r, &t); }), c.timeOuts);
        EXPECT_EQ(r.state, RUN_FAILED);
        EXPECT_EQ(r.stopText, TEXT_SEQ_INSTRUMENT_SILENT);
        EXPECT_EQ(r.point, 6);
        EXPECT_EQ(traffic(), c.cut);
        EXPECT_EQ(MAP_GetInt(MAP_USER, VAR_OUTPUT, 0), 0);

        Journal journal;
        SequenceProblem problem;
        ASSERT_TRUE(SEQ_JournalRead(options.journalPath, s, &journal, &problem)) << SEQ_ProblemText(problem);
        EXPECT_EQ(journal.done.size(), 6u);
        EXPECT_EQ(SEQ_JournalFirstUnfinished(journal, kPoints), 6);

        // The line mended: the resumed run applies point 7 afresh and goes to the end.
        instrument().clearFaults();
        instrument().clearLog();
        Runner resumed;
        ASSERT_TRUE(SEQ_StartFromJournal(&resumed, s, plan, options, journal, t));
        EXPECT_EQ(resumed.point, 6);
        EXPECT_EQ(traffic().front().rfind(c.sim[0] == 'Q' ? "PAC:VOLT1 135" : "SOUR:PHAS1:VOLT:RANG", 0), 0u);
        play(&resumed, &t);
        ASSERT_EQ(resumed.state, RUN_FINISHED);
        EXPECT_EQ(withoutTimes(SEQ_ReportCsv(SEQ_MakeReport(resumed, s))), uninterrupted);
        ASSERT_TRUE(SEQ_JournalRead(options.journalPath, s, &journal, &problem));
        EXPECT_EQ(journal.done.size(), static_cast<std::size_t>(kPoints));
    }
}

// A sequence file changed since its journal began is refused, and nothing is sent.
TEST_F(Run, AChangedSequenceIsNotResumed) {
    connect("Q417");
    Sequence s;
    SequencePlan plan;
    load("twenty.json", twentyPoints(), &s, &plan);
    Journal journal;
    ASSERT_TRUE(SEQ_JournalBegin(folder() + "/journal.jsonl", s, "today", &journal));
    // One character more: the tolerance of a point was widened after the run began.
    std::string text = twentyPoints();
    text.replace(text.find("\"tolerance\": 0.25"), 17, "\"tolerance\": 0.255");
    Sequence changed;
    load("twenty.json", text, &changed, &plan);
    SequenceProblem problem;
    EXPECT_FALSE(SEQ_JournalRead(folder() + "/journal.jsonl", changed, &journal, &problem));
    EXPECT_EQ(problem.textId, TEXT_SEQ_CHANGED_SINCE_JOURNAL);
    EXPECT_EQ(problem.line, 1);
    EXPECT_TRUE(traffic().empty());
}

// The same for a point table changed since the journal began: its points are the sequence's too.
TEST_F(Run, AChangedPointTableIsNotResumed) {
    connect("Q417");
    write("table.csv", "name,sheet,channels.U1.amplitude\nA,AC,100\n");
    const std::string text = R"({"procedure": "p", "point_table": "table.csv"})";
    Sequence s;
    SequencePlan plan;
    load("tabled.json", text, &s, &plan);
    Journal journal;
    ASSERT_TRUE(SEQ_JournalBegin(folder() + "/journal.jsonl", s, "today", &journal));
    SequenceProblem problem;
    ASSERT_TRUE(SEQ_JournalRead(folder() + "/journal.jsonl", s, &journal, &problem))
        << SEQ_ProblemText(problem);
    write("table.csv", "name,sheet,channels.U1.amplitude\nA,AC,110\n");
    load("tabled.json", text, &s, &plan);
    EXPECT_FALSE(SEQ_JournalRead(folder() + "/journal.jsonl", s, &journal, &problem));
    EXPECT_EQ(problem.textId, TEXT_SEQ_CHANGED_SINCE_JOURNAL);
    EXPECT_EQ(problem.field, "point_table_sha256");
}

// Every way a run ends but its last point leaves the outputs off, and so does the last point
// unless the sequence leaves them on.
TEST_F(Run, TheOutputsGoOffOnEveryWayARunEnds) {
    struct Case {
        const char* what;
        const char* extra;  // added to the sequence's top level
        void (*act)(Runner* r, double* t, sim::Instrument& instrument);
        int state;
        int stopText;
        int outputAfter;
    } cases[] = {
        {"finished", "", [](Runner*, double*, sim::Instrument&) {}, RUN_FINISHED, 0, 0},
        {"finished, left on", "\"leave_outputs_on\": true,", [](Runner*, double*, sim::Instrument&) {},
         RUN_FINISHED, 0, 1},
        {"aborted", "", [](Runner* r, double*, sim::Instrument&) { SEQ_Abort(r); }, RUN_ABORTED,
         TEXT_SEQ_ABORTED, 0},
        {"paused", "", [](Runner* r, double* t, sim::Instrument&) { SEQ_Pause(r, *t); }, RUN_PAUSED, 0, 0},
        {"watchdog", "\"watchdog\": 5,", [](Runner* r, double* t, sim::Instrument&) { SEQ_Tick(r, *t += 6); },
         RUN_FAILED, TEXT_SEQ_WATCHDOG, 0},
        {"refused", "",
         [](Runner* r, double* t, sim::Instrument& instrument) {
             instrument.injectFault(sim::Fault::refuse().on("PAC:VOLT1 110"));
             for (int i = 0; i < 20 && r->state != RUN_FAILED; ++i) SEQ_Tick(r, *t += 0.5);
         },
         RUN_FAILED, TEXT_SEQ_SETTING_NOT_TAKEN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset();
        connect("Q417");
        std::string text = twentyPoints();
        text.insert(text.find("\"nominals\""), c.extra);
        Sequence s;
        SequencePlan plan;
        load("ends.json", text, &s, &plan);
        const ReadingsTable table = readingsTable();
        RunnerOptions options;
        options.readings = &table;
        Runner r;
        ASSERT_TRUE(SEQ_Start(&r, s, plan, options, 0));
        double t = 0;
        SEQ_Tick(&r, t += 1.5);  // point 1 dwells
        ASSERT_EQ(r.state, RUN_DWELLING);
        instrument().clearLog();
        c.act(&r, &t, instrument());
        if (c.state == RUN_FINISHED) play(&r, &t);
        EXPECT_EQ(r.state, c.state);
        EXPECT_EQ(r.stopText, c.stopText);
        EXPECT_EQ(MAP_GetInt(MAP_DEVICE, VAR_OUTPUT, 0), c.outputAfter);
        const Log log = traffic();
        const bool offSent = std::find(log.begin(), log.end(), "OUTP:STAT OFF") != log.end();
        EXPECT_EQ(offSent, c.outputAfter == 0);
    }
}

// Pause and Resume re-apply the point; Run from N drops the results from N on and goes on there.
TEST_F(Run, PauseResumeAndRunFromN) {
    connect("Q417");
    Sequence s;
    SequencePlan plan;
    load("twenty.json", twentyPoints(), &s, &plan);
    Runner r;
    ASSERT_TRUE(SEQ_Start(&r, s, plan, {}, 0));
    double t = 0;
    SEQ_Tick(&r, t += 3.5);
    ASSERT_EQ(r.state, RUN_READING);
    EXPECT_FALSE(SEQ_SubmitReading(&r, 1, 1.0, t));  // no such reading
    EXPECT_TRUE(SEQ_SubmitReading(&r, 0, readingOf(1), t));
    EXPECT_FALSE(SEQ_SubmitReading(&r, 0, readingOf(1), t));  // point 2 settles: no reading asked
    EXPECT_EQ(r.point, 1);
    SEQ_Pause(&r, t);
    EXPECT_EQ(r.state, RUN_PAUSED);
    EXPECT_FALSE(SEQ_RunFrom(&r, 25, t));
    // The instrument is told the point again: its amplitude had stayed, the output goes back on.
    instrument().clearLog();
    SEQ_Resume(&r, t += 100);
    EXPECT_EQ(r.state, RUN_SETTLING);
    EXPECT_EQ(traffic(), (Log{"OUTP:STAT ON", "*OPC?", "OUTP:STAT?", "OUTP:STAT?"}));
    SEQ_Tick(&r, t += 3.5);
    ASSERT_TRUE(SEQ_SkipReading(&r, 0, t));
    EXPECT_EQ(r.results.size(), 2u);
    EXPECT_EQ(r.results[1].verdict, SEQ_NOT_READ);
    SEQ_Pause(&r, t);
    ASSERT_TRUE(SEQ_RunFrom(&r, 1, t));
    EXPECT_EQ(r.results.size(), 1u);
    EXPECT_EQ(r.point, 1);
    EXPECT_EQ(r.pointStates[2], RUN_POINT_PENDING);
    EXPECT_NEAR(SEQ_Remaining(r, t), 19 * 3.0, 1e-9);
}

// A run needs a calibrator: offline nothing starts.
TEST_F(Run, OfflineNothingStarts) {
    Sequence s;
    SequencePlan plan;
    load("twenty.json", twentyPoints(), &s, &plan);
    Runner r;
    EXPECT_FALSE(SEQ_Start(&r, s, plan, {}, 0));
    EXPECT_EQ(r.stopText, TEXT_SEQ_OFFLINE);
    EXPECT_EQ(r.state, RUN_IDLE);
}

}  // namespace
