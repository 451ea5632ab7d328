// The harmonic editor redraws its preview on every keystroke; keep it cheap.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "editors/editor_numbers.h"
#include "editors/frame.h"
#include "editors/harmonic.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "shell/program_start.h"

namespace {

// Every one of the 100 harmonics present, phases all round the circle.
struct Spectrum {
    float harmonica[SPECTRUM_POINTS] = {};
    double phase[SPECTRUM_POINTS] = {};
    Spectrum() {
        for (int n = 1; n < SPECTRUM_POINTS; ++n) {
            harmonica[n] = n == 1 ? 70.0f : static_cast<float>(30.0 / n + 0.5 * (n % 7));
            phase[n] = std::fmod(n * 37.5, 360.0);
        }
    }
};

void PreviewPlain(benchmark::State& state) {
    const Spectrum s;
    float sample[PREVIEW_POINTS];
    for (auto _ : state) {
        HarmonicPreviewPlain(s.harmonica, s.phase, MAP_HARMONICS, sample);
        benchmark::DoNotOptimize(sample);
    }
}
BENCHMARK(PreviewPlain)->Unit(benchmark::kMicrosecond);

void PreviewTable(benchmark::State& state) {
    const Spectrum s;
    float sample[PREVIEW_POINTS];
    for (auto _ : state) {
        HarmonicPreview(s.harmonica, s.phase, MAP_HARMONICS, sample);
        benchmark::DoNotOptimize(sample);
    }
}
BENCHMARK(PreviewTable)->Unit(benchmark::kMicrosecond);

// The program started offscreen in a scratch folder, the harmonic editor open on U1 with a full
// spectrum of small harmonics and the focus on its graph.
void openEditorOnce() {
    static bool started = false;
    if (started) return;
    started = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnterScratchFolder("editors_bench");
    if (StartProgram() != 1) std::abort();
    for (int c = 0; c < MAP_CHANNELS; ++c) user.harm.group[c] = c;
    for (int n = 2; n <= MAP_HARMONICS; ++n) {
        user.harmonic[n - 1][0] = 2.0;
        user.harmonicPhase[n - 1][0] = n * 3.0;
    }
    EditHarmonic(0);
    HarmonicCB(EditorPanel(EDITOR_HARMONIC), EDITHARM_GRAPH_HARMONIC, EVENT_GOT_FOCUS, nullptr, 0, 0);
    MoveHarmonic(VAL_RIGHT_ARROW_VKEY);
}

void MoveHarmonicUp(benchmark::State& state) {
    openEditorOnce();
    int steps = 0;
    for (auto _ : state) {
        MoveHarmonic(VAL_UP_ARROW_VKEY);
        if (++steps == 20) {
            // Back down, so that the fundamental never runs out.
            state.PauseTiming();
            user.harmonic[1][0] = 2.0;
            steps = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(MoveHarmonicUp)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
