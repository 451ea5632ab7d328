// One set and one query, as the update cycle does for every changed variable: in-process, and over
// a pseudo-terminal paced like a 115200 baud line, measured against the time the bytes need on
// the wire (the "wire" counters; the target is a ratio within 1.3).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/settings.h"
#include "sim/endpoints/pty_endpoint.h"
#include "sim/instrument.h"

namespace {

// Returns the mean real time of one round trip, in seconds.
double roundTrip(benchmark::State& state, int handle) {
    char answer[200];
    std::size_t answerBytes = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (DD_set(handle, 19, "50.5") != 0 || DD_get(handle, 19, answer, sizeof answer) != 0) {
            state.SkipWithError("exchange failed");
            break;
        }
        answerBytes = std::char_traits<char>::length(answer) + 1;
    }
    // "SOUR:FREQ 50.5\n", "SOUR:FREQ?\n" and the answer with its terminator.
    state.counters["bytes"] = static_cast<double>(15 + 11 + answerBytes);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return state.iterations() > 0 ? elapsed.count() / static_cast<double>(state.iterations()) : 0.0;
}

void BM_RoundTripInProcess(benchmark::State& state) {
    sim::ResetBench();
    ddriver::UseSettingsText("[gpib]\ndefault = sim F6100\n");
    int handle = -1;
    if (DD_init_gpib(3, &handle) != 0 || DD_driver_file("DD_F6100.ini") != 0) {
        state.SkipWithError("cannot open the simulator");
        return;
    }
    roundTrip(state, handle);
    DD_close(handle);
    ddriver::UseSettingsText(std::nullopt);
}
BENCHMARK(BM_RoundTripInProcess);

void BM_RoundTripPty(benchmark::State& state) {
    const int baud = static_cast<int>(state.range(0));
    const auto dir = std::filesystem::temp_directory_path() / "orvanta_dd_bench";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "ttySIM").string();
    sim::EndpointOptions options;
    options.baud = baud;
    std::string error;
    auto pty = sim::PtyEndpoint::Start(sim::Instrument::Create("F6100"), path, options, &error);
    int handle = -1;
    ddriver::UseSettingsText("[rs232]\n4 = serial " + path + "\n");
    if (!pty || DD_init_rs232(4, baud, 1.0, 0, 8, 1, 0, 0, 0, &handle) != 0 ||
        DD_driver_file("DD_F6100.ini") != 0) {
        state.SkipWithError(("cannot open the pseudo-terminal: " + error).c_str());
        return;
    }
    const double perTrip = roundTrip(state, handle);
    const double bytes = state.counters["bytes"];
    const double wireSeconds = bytes * 10.0 / baud;
    state.counters["wire_us"] = wireSeconds * 1e6;
    // Mean real time of one iteration over the wire time: 1.0 would be a perfect line.
    state.counters["wire_ratio"] = perTrip / wireSeconds;
    DD_close(handle);
    pty.reset();
    ddriver::UseSettingsText(std::nullopt);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RoundTripPty)->Arg(115200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
