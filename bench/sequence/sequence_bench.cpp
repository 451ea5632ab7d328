// The sequence library's timings: applying a point over a paced 115200-baud line against the time
// its bytes need on that line; a whole run on a simulated clock against its settle and dwell plus
// that wire floor; planning and reporting 500 points.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/settings.h"
#include "resources/manual/report_pdf.h"
#include "sequence/report.h"
#include "sequence/runner.h"
#include "sequence/sequence.h"
#include "sim/endpoints/pty_endpoint.h"
#include "sim/instrument.h"

namespace {

constexpr int kBaud = 115200;
constexpr int kPort = 9;
const char* const kModels[] = {"Q417", "F6100"};

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void startOffline() {
    InstrumentHooks hooks;
    hooks.delay = [](double) {};  // the output switch's pause is not part of what is measured
    SetInstrumentHooks(hooks);
    CloseInterface();
    model = MODEL_NONE;
    harmonic_count = 100;
    activeTab = TAB_AC;
    for (int& u : enabledUnits) u = 1;
    MAP_ResetStructure(MAP_USER);
    SWAP_Init();
    MAP_Copy(MAP_USER, MAP_DEVICE);
}

// `points` points on the AC sheet, each a new U1 and U2 amplitude, each settling and dwelling as
// given, one reading each.
std::string sequenceText(int points, double settle, double dwell) {
    std::ostringstream s;
    s << "{\"procedure\": \"bench\", \"nominals\": {\"Udin\": 230}, \"points\": [";
    for (int k = 0; k < points; ++k)
        s << (k ? "," : "") << "{\"name\": \"P" << k << "\", \"sheet\": \"AC\", \"settle\": " << settle
          << ", \"dwell\": " << dwell << ", \"channels\": {\"U1\": {\"amplitude\": \"Udin * "
          << (0.5 + (k % 50) * 0.01) << "\"}, \"U2\": {\"amplitude\": " << (100 + k % 50)
          << "}}, \"readings\": [{\"quantity\": \"U1\", "
          << "\"unit\": \"V\", \"nominal\": \"Udin * " << (0.5 + (k % 50) * 0.01)
          << "\", \"tolerance_percent\": 0.1, \"uncertainty\": 0.01}]}";
    s << "]}";
    return s.str();
}

bool isQuery(const std::string& message) {
    return message.find('?') != std::string::npos;
}
// Bytes each way of the messages the instrument received: what the line carried.
double lineSeconds(sim::Instrument& instrument, const std::vector<std::string>& messages) {
    std::size_t bytes = 0;
    for (const std::string& m : messages) {
        bytes += m.size() + 1;
        if (isQuery(m)) bytes += instrument.execute(m).value_or("").size() + 1;
    }
    return static_cast<double>(bytes) * 10.0 / kBaud;
}

// A paced pseudo-terminal with the simulated calibrator behind it, connected.
struct PacedLine {
    std::shared_ptr<sim::Instrument> instrument;
    std::unique_ptr<sim::PtyEndpoint> pty;
    std::filesystem::path dir;
    std::string error;

    explicit PacedLine(const char* simModel) {
        startOffline();
        instrument = sim::Instrument::Create(simModel);
        dir = std::filesystem::temp_directory_path() / "orvanta_sequence_bench";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / "ttySIM").string();
        sim::EndpointOptions options;
        options.baud = kBaud;
        pty = sim::PtyEndpoint::Start(instrument, path, options, &error);
        if (!pty) return;
        ddriver::UseSettingsText("[rs232]\n" + std::to_string(kPort) + " = serial " + path + "\n");
        const std::string connection = std::to_string(kPort) + "," + std::to_string(kBaud);
        if (OpenInterface(INTERFACE_RS232, connection.c_str(), SYNC_RESET) != 1) error = "no connection";
        char answer[200];
        DD_get2(instrumentHandle, 0, "*IDN?", answer, sizeof answer);  // everything sent has arrived
    }
    ~PacedLine() {
        CloseInterface();
        pty.reset();
        ddriver::UseSettingsText(std::nullopt);
        std::filesystem::remove_all(dir);
    }
};

// The benchmark's sequence loaded and planned; a problem skips the benchmark with its text.
bool loadAndPlan(benchmark::State& state, const std::string& text, Sequence* sequence, SequencePlan* plan) {
    SequenceProblem problem;
    if (SEQ_LoadText(text, "bench.json", ".", sequence, &problem) && SEQ_Plan(*sequence, plan, &problem))
        return true;
    state.SkipWithError(SEQ_ProblemText(problem).c_str());
    return false;
}

// One point applied (the tick that ends the previous point's dwell applies the next), against the
// line time of the messages it sent.
void BM_ApplyPointOverPacedPty(benchmark::State& state) {
    const char* simModel = kModels[state.range(0)];
    state.SetLabel(simModel);
    PacedLine line(simModel);
    if (!line.error.empty()) {
        state.SkipWithError(line.error.c_str());
        return;
    }
    Sequence sequence;
    SequencePlan plan;
    if (!loadAndPlan(state, sequenceText(200, 0, 0), &sequence, &plan)) return;
    ReadingsTable none;
    RunnerOptions options;
    options.readings = &none;
    Runner runner;
    double measured = 0, wire = 0, now = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (runner.state != RUN_SETTLING || runner.point + 1 >= static_cast<int>(plan.points.size()))
            SEQ_Start(&runner, sequence, plan, options, now);
        line.instrument->clearLog();
        state.ResumeTiming();
        const double start = steadySeconds();
        SEQ_Tick(&runner, now += 0.001);  // settle and dwell of no length: the next point goes out
        const double took = steadySeconds() - start;
        state.SetIterationTime(took);
        state.PauseTiming();
        measured += took;
        wire += lineSeconds(*line.instrument, line.instrument->log());
        state.ResumeTiming();
    }
    state.counters["line_s"] = benchmark::Counter(wire, benchmark::Counter::kAvgIterations);
    state.counters["ratio_to_line"] = wire > 0 ? measured / wire : 0;
}
BENCHMARK(BM_ApplyPointOverPacedPty)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The simulated clock: real time for the exchanges, and a wait that passes at once.
double simulatedOffset = 0;
double simulatedClock() {
    return steadySeconds() + simulatedOffset;
}

// 20 points of 1 s settle and 2 s dwell over the paced line, ticked as the headless run ticks, with
// every wait passing at once on the clock: the run's length on that clock against settle and dwell
// plus the wire time of everything it sent.
void BM_WholeRunOnSimulatedClock(benchmark::State& state) {
    const char* simModel = kModels[state.range(0)];
    state.SetLabel(simModel);
    PacedLine line(simModel);
    if (!line.error.empty()) {
        state.SkipWithError(line.error.c_str());
        return;
    }
    Sequence sequence;
    SequencePlan plan;
    if (!loadAndPlan(state, sequenceText(20, 1, 2), &sequence, &plan)) return;
    ReadingsTable none;
    RunnerOptions options;
    options.readings = &none;
    options.clock = simulatedClock;
    double ratio = 0, wire = 0;
    for (auto _ : state) {
        state.PauseTiming();
        line.instrument->clearLog();
        state.ResumeTiming();
        Runner runner;
        const double start = simulatedClock();
        SEQ_Start(&runner, sequence, plan, options, start);
        while (!SEQ_Stopped(runner.state)) {
            const double now = simulatedClock();
            if (runner.phaseEnd > now) simulatedOffset += runner.phaseEnd - now;  // the wait
            SEQ_Tick(&runner, simulatedClock());
        }
        const double took = simulatedClock() - start;
        state.PauseTiming();
        if (runner.state != RUN_FINISHED) {
            state.SkipWithError(("the run stopped: text " + std::to_string(runner.stopText)).c_str());
            break;
        }
        const double floor = lineSeconds(*line.instrument, line.instrument->log());
        wire += floor;
        ratio += took / (plan.total + floor);
        state.ResumeTiming();
    }
    state.counters["run_s"] = plan.total;
    state.counters["line_s"] = benchmark::Counter(wire, benchmark::Counter::kAvgIterations);
    state.counters["ratio_to_floor"] = benchmark::Counter(ratio, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeRunOnSimulatedClock)->DenseRange(0, 1)->Iterations(3)->Unit(benchmark::kMillisecond);

// Loading and planning 500 points for a Q417 (the limit check of every value on a scratch map).
void BM_LoadAndPlan500(benchmark::State& state) {
    startOffline();
    model = MODEL_Q417;
    MAP_ResetStructure(MAP_USER);
    const std::string text = sequenceText(500, 2, 10);
    Sequence sequence;
    SequencePlan plan;
    SequenceProblem problem;
    for (auto _ : state) {
        if (!SEQ_LoadText(text, "bench.json", ".", &sequence, &problem) ||
            !SEQ_Plan(sequence, &plan, &problem))
            state.SkipWithError(SEQ_ProblemText(problem).c_str());
        benchmark::DoNotOptimize(plan.total);
    }
}
BENCHMARK(BM_LoadAndPlan500)->Unit(benchmark::kMillisecond);

void BM_Plan500(benchmark::State& state) {
    startOffline();
    model = MODEL_Q417;
    MAP_ResetStructure(MAP_USER);
    Sequence sequence;
    SequencePlan plan;
    SequenceProblem problem;
    SEQ_LoadText(sequenceText(500, 2, 10), "bench.json", ".", &sequence, &problem);
    for (auto _ : state) {
        if (!SEQ_Plan(sequence, &plan, &problem)) state.SkipWithError(SEQ_ProblemText(problem).c_str());
        benchmark::DoNotOptimize(plan.total);
    }
}
BENCHMARK(BM_Plan500)->Unit(benchmark::kMillisecond);

// The report of 500 read points: CSV and HTML.
SequenceReport report500(Sequence* sequence) {
    SequenceProblem problem;
    SEQ_LoadText(sequenceText(500, 2, 10), "bench.json", ".", sequence, &problem);
    SequenceReport report;
    report.procedure = sequence->procedure;
    report.procedureSha256 = sequence->sha256;
    for (int p = 0; p < 500; ++p) {
        const double value = sequence->points[static_cast<std::size_t>(p)].readings[0].nominal.value * 1.0004;
        report.results.push_back(SEQ_Result(*sequence, p, 0, &value));
    }
    return report;
}

void BM_ReportCsvHtml500(benchmark::State& state) {
    Sequence sequence;
    const SequenceReport report = report500(&sequence);
    for (auto _ : state) {
        const std::string csv = SEQ_ReportCsv(report), html = SEQ_ReportHtml(report, 1);
        benchmark::DoNotOptimize(csv.size() + html.size());
    }
}
BENCHMARK(BM_ReportCsvHtml500)->Unit(benchmark::kMillisecond);

// The same report typeset as a PDF, as the headless run does it (the Qt application it needs made
// for the call).
void BM_ReportPdf500(benchmark::State& state) {
    Sequence sequence;
    const std::string html = SEQ_ReportHtml(report500(&sequence), 1);
    const std::string path = (std::filesystem::temp_directory_path() / "orvanta_bench_report.pdf").string();
    for (auto _ : state)
        if (!TypesetReportPdf(html, path)) state.SkipWithError("no PDF");
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReportPdf500)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
