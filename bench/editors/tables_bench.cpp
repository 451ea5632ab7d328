// The flicker editor recomputes the severity on every edit, and the dip/swell editor its envelope;
// both are pure arithmetic and must stay far below what the operator could notice (under 1 us).
#include <benchmark/benchmark.h>

#include "editors/flicker_tables.h"
#include "editors/ramp_envelope.h"

// One severity, at rates spread over every segment of both columns.
static void Severity(benchmark::State& state) {
    const double rates[] = {0.5, 1.5, 5, 20, 80, 500, 3000, 6000};
    int i = 0;
    for (auto _ : state) {
        const double cpm = rates[i++ & 7];
        benchmark::DoNotOptimize(FLICK_Severity(1.0, cpm, 230.0));
    }
}
BENCHMARK(Severity);

static void Envelope(benchmark::State& state) {
    RampSettings s{230, 50, {0.1, 0.02, 0.2, 0.02, 0.1}, false, false};
    for (auto _ : state) {
        s.level += 1e-9;
        benchmark::DoNotOptimize(RampEnvelopeOf(s));
    }
}
BENCHMARK(Envelope);

BENCHMARK_MAIN();
