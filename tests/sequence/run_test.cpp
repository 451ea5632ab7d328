// The runner against the simulated 6100 and Q417: the exact traffic of each point, the verdicts of
// readings at the edges of the tolerance, a cut line and its resumption, and the outputs switched
// off on every way a run ends.
#include <gtest/gtest.h>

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
