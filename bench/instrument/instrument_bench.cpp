// How long the full read of a connection takes over a 115200-baud line (the simulator paces both
// directions), against the time its bytes alone need on such a line; and the CPU time one edit's
// update cycle costs the program, with the simulated instrument in-process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/settings.h"
#include "sim/endpoints/pty_endpoint.h"
#include "sim/instrument.h"

namespace {

constexpr int kBaud = 115200;
constexpr int kPort = 9;
const char* const kModels[] = {"Q417", "F6003", "F6100"};

void startOffline() {
    InstrumentHooks hooks;
    hooks.delay = [](double) {};  // the connection's pauses are not part of what is measured
    SetInstrumentHooks(hooks);
    CloseInterface();
    model = MODEL_NONE;
    harmonic_count = 100;
    for (int& u : enabledUnits) u = 1;
    MAP_ResetStructure(MAP_USER);
    MAP_Copy(MAP_USER, MAP_DEVICE);
}

constexpr int kAnyCommand = 0;  // DD_get2 and DD_set2 send the text as it is, whatever the number

bool isQuery(const std::string& message) {
    return message.find('?') != std::string::npos;
}

// Bytes each way of the messages the instrument received: what the line carried.
double lineSeconds(sim::Instrument& instrument, const std::vector<std::string>& messages) {
    std::size_t bytes = 0;
    for (const std::string& m : messages) {
        bytes += m.size() + 1;
        // A query may carry a parameter after its '?' ("...:DIPS? T2"): it is answered all the same.
        if (isQuery(m)) bytes += instrument.execute(m).value_or("").size() + 1;
    }
    return static_cast<double>(bytes) * 10.0 / kBaud;
}

// Seconds the same messages take sent straight through the driver, without the program around
// them: a query waits for its answer, a command does not (waiting would cost a time-out).
double replay(const std::vector<std::string>& messages) {
    char answer[1000];
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& m : messages) {
        if (isQuery(m))
            DD_get2(instrumentHandle, kAnyCommand, m.c_str(), answer, sizeof answer);
        else
            DD_set2(instrumentHandle, kAnyCommand, m.c_str());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A command returns once its bytes are written, while the paced line still carries them; an
// answered query proves the instrument has taken everything sent before it, so that no command of
// the connection lands in the first measured read.
void settle() {
    char answer[1000];
    DD_get2(instrumentHandle, kAnyCommand, "*IDN?", answer, sizeof answer);
}

void BM_FullReadOverPacedPty(benchmark::State& state) {
    const char* simModel = kModels[state.range(0)];
    state.SetLabel(simModel);
    startOffline();
    auto instrument = sim::Instrument::Create(simModel);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "orvanta_instr_bench";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "ttySIM").string();
    sim::EndpointOptions options;
    options.baud = kBaud;
    std::string error;
    auto pty = sim::PtyEndpoint::Start(instrument, path, options, &error);
    if (!pty) {
        state.SkipWithError(("no pseudo-terminal: " + error).c_str());
        return;
    }
    ddriver::UseSettingsText("[rs232]\n" + std::to_string(kPort) + " = serial " + path + "\n");
    const std::string connection = std::to_string(kPort) + "," + std::to_string(kBaud);
    if (OpenInterface(INTERFACE_RS232, connection.c_str(), SYNC_NONE) != 1) {
        state.SkipWithError("no connection");
        return;
    }
    settle();
    double measured = 0, line = 0, replayed = 0;
    for (auto _ : state) {
        instrument->clearLog();
        const auto start = std::chrono::steady_clock::now();
        MAP_ReadDeviceAll();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        state.PauseTiming();
        measured += took.count();
        const std::vector<std::string> messages = instrument->log();
        line += lineSeconds(*instrument, messages);
        replayed += replay(messages);
        state.ResumeTiming();
    }
    state.counters["line_s"] = benchmark::Counter(line, benchmark::Counter::kAvgIterations);
    state.counters["ratio_to_line"] = line > 0 ? measured / line : 0;
    // The same queries sent straight through the driver: what the line and driver cost by themselves.
    state.counters["driver_ratio_to_line"] = line > 0 ? replayed / line : 0;
    CloseInterface();
    pty.reset();
    ddriver::UseSettingsText(std::nullopt);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FullReadOverPacedPty)
    ->DenseRange(0, 2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One amplitude edit: compare the whole map, write, read back, confirm the output state.
void BM_EditCycle(benchmark::State& state) {
    const char* simModel = kModels[state.range(0)];
    state.SetLabel(simModel);
    startOffline();
    sim::ResetBench();
    ddriver::UseSettingsText("[gpib]\ndefault = sim\n");
    sim::PlaceOnBench(kPort, simModel);
    if (OpenInterface(INTERFACE_GPIB, std::to_string(kPort).c_str(), SYNC_NONE) != 1) {
        state.SkipWithError("no connection");
        return;
    }
    sim::Instrument& instrument = sim::Bench(kPort);
    double amplitude = 20;
    long cycles = 0;
    for (auto _ : state) {
        if (++cycles % 1024 == 0) instrument.clearLog();  // the simulator keeps every message
        amplitude = amplitude == 20 ? 21 : 20;
        double v = amplitude;
        MAP_SetVariable(MAP_USER, VAR_AC_AMPLITUDE, 1, &v);
        MAP_UpdateDevice();
    }
    CloseInterface();
    ddriver::UseSettingsText(std::nullopt);
    sim::ResetBench();
}
BENCHMARK(BM_EditCycle)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A 6100 that does not know the frequency query, which the program asks at every connection: a
// connection and then many edit cycles. The unknown query must cost one time-out and one status
// probe per connection, and nothing in the cycles after it.
void BM_UnknownQueryPerConnection(benchmark::State& state) {
    constexpr int kCycles = 50;
    constexpr int kShortTimeout = 1;  // tenths: the refusal's time-out is what dominates
    startOffline();
    sim::ResetBench();
    ddriver::UseSettingsText("[gpib]\ndefault = sim\n");
    DD_timeout(kShortTimeout);
    double unknown = 0, probes = 0;
    for (auto _ : state) {
        sim::Instrument& instrument = sim::PlaceOnBench(kPort, "F6100");
        instrument.removeCommand("SOUR:FREQ", false, true);
        if (OpenInterface(INTERFACE_GPIB, std::to_string(kPort).c_str(), SYNC_NONE) != 1) {
            state.SkipWithError("no connection");
            return;
        }
        for (int c = 0; c < kCycles; ++c) {
            double v = c % 2 ? 21 : 20;
            MAP_SetVariable(MAP_USER, VAR_AC_AMPLITUDE, 1, &v);
            MAP_UpdateDevice();
        }
        for (const std::string& m : instrument.log()) {
            unknown += m == "SOUR:FREQ?" ? 1 : 0;
            probes += m == "*ESR?" ? 1 : 0;
        }
        CloseInterface();
    }
    state.counters["timeouts_per_connection"] =
        benchmark::Counter(unknown, benchmark::Counter::kAvgIterations);
    state.counters["probes_per_connection"] = benchmark::Counter(probes, benchmark::Counter::kAvgIterations);
    DD_timeout(10);
    ddriver::UseSettingsText(std::nullopt);
    sim::ResetBench();
}
BENCHMARK(BM_UnknownQueryPerConnection)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
