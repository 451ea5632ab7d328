// The harmonic sheet redraws its six waveforms on every refresh; the transform must stay well
// ahead of the plain loop of sines it replaces.
#include <benchmark/benchmark.h>

#include <chrono>

#include "map/map.h"
#include "tests/view/plain_wave.h"
#include "view/drawing_numbers.h"

namespace {

// Six channels on, 100 harmonics each, every harmonic present.
void HarmonicSheet() {
    model = MODEL_F6100;
    harmonic_count = MAP_HARMONICS;
    for (int& u : enabledUnits) u = 1;
    MAP_ResetStructure(MAP_USER);
    const plainwave::Content content;
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        double amplitude = ch < 3 ? 230.0 : 5.0;
        double phase = 120.0 * (ch % 3);
        int on = 1;
        MAP_SetVariable(MAP_USER, VAR_HARM_AMPLITUDE, ch, &amplitude);
        MAP_SetVariable(MAP_USER, VAR_HARM_PHASE, ch, &phase);
        MAP_SetVariable(MAP_USER, VAR_HARM_ON, ch, &on);
        for (int h = 1; h <= MAP_HARMONICS; ++h) {
            double percent = content.percent[h - 1], harmonicPhase = content.phase[h - 1];
            MAP_SetVariable(MAP_USER, VAR_HARMONIC + h - 1, ch, &percent);
            MAP_SetVariable(MAP_USER, VAR_HARMONIC_PHASE + h - 1, ch, &harmonicPhase);
        }
    }
    MAP_Copy(MAP_USER, MAP_DEVICE);
}

float sample[MAP_CHANNELS][WAVE_POINTS];

void Transform() {
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) ChannelWave(TAB_HARMONIC, ch, sample[ch]);
}

// The same map reads, then one sine per harmonic and sample.
void PlainLoop() {
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        double amplitude = 0, phase = 0, percent[MAP_HARMONICS] = {}, harmonicPhase[MAP_HARMONICS] = {};
        MAP_GetVariable(MAP_DEVICE, VAR_HARM_AMPLITUDE, ch, &amplitude);
        MAP_GetVariable(MAP_DEVICE, VAR_HARM_PHASE, ch, &phase);
        for (int h = 1; h <= harmonic_count; ++h) {
            MAP_GetVariable(MAP_USER, VAR_HARMONIC + h - 1, ch, &percent[h - 1]);
            MAP_GetVariable(MAP_USER, VAR_HARMONIC_PHASE + h - 1, ch, &harmonicPhase[h - 1]);
        }
        plainwave::HarmonicWave(amplitude, WaveTurns(phase), percent, harmonicPhase, harmonic_count,
                                sample[ch]);
    }
}

double SecondsPerRun(void (*run)(), int runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        run();
        benchmark::DoNotOptimize(sample);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
}

void HarmonicSheetTransform(benchmark::State& state) {
    HarmonicSheet();
    for (auto _ : state) {
        Transform();
        benchmark::DoNotOptimize(sample);
        benchmark::ClobberMemory();
    }
    state.counters["plain_over_transform"] = SecondsPerRun(PlainLoop, 5) / SecondsPerRun(Transform, 50);
}
BENCHMARK(HarmonicSheetTransform)->Unit(benchmark::kMicrosecond);

void HarmonicSheetPlainLoop(benchmark::State& state) {
    HarmonicSheet();
    for (auto _ : state) {
        PlainLoop();
        benchmark::DoNotOptimize(sample);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(HarmonicSheetPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
