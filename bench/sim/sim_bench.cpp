// What a simulated exchange costs: building a model, and one set plus its query through a Link
// (a full read of the map is about two thousand such queries).
#include <benchmark/benchmark.h>

#include "sim/instrument.h"
#include "sim/link.h"

namespace {

void CreateInstrument(benchmark::State& state, const char* model) {
    for (auto _ : state) benchmark::DoNotOptimize(sim::Instrument::Create(model));
}
BENCHMARK_CAPTURE(CreateInstrument, Q417, "Q417");
BENCHMARK_CAPTURE(CreateInstrument, F6100, "F6100");

void SetAndQuery(benchmark::State& state, const char* model, const char* set, const char* query) {
    auto instrument = sim::Instrument::Create(model);
    sim::Link link(instrument);
    const std::string traffic = std::string(set) + "\n" + query + "\n";
    for (auto _ : state) {
        link.write(traffic.data(), traffic.size());
        benchmark::DoNotOptimize(link.read(1000));
        instrument->clearLog();
    }
}
BENCHMARK_CAPTURE(SetAndQuery, Q417Harmonic, "Q417", "PHAR:VOLT2:HARM3 12.5", "PHAR:VOLT2:HARM3?");
BENCHMARK_CAPTURE(SetAndQuery, F6100Harmonic, "F6100", "PHAS2:VOLT:MHAR:HARM7 3.5,0",
                  "PHAS2:VOLT:MHAR:HARM7:AMPL?");

}  // namespace

BENCHMARK_MAIN();
