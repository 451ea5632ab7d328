// The whole-map passes run on every connection, load and update cycle; keep them cheap.
#include <benchmark/benchmark.h>

#include "map/map.h"

static void CheckAll(benchmark::State& state) {
    model = static_cast<int>(state.range(0));
    MAP_ResetStructure(MAP_USER);
    for (auto _ : state) MAP_CheckAll(MAP_USER);
}
BENCHMARK(CheckAll)->Arg(1)->Arg(3);

// What the update cycle does before it sends anything: compare every variable.
static void CompareAll(benchmark::State& state) {
    model = MODEL_Q417;
    MAP_ResetStructure(MAP_USER);
    MAP_Copy(MAP_USER, MAP_DEVICE);
    for (auto _ : state) {
        int differing = 0;
        for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id)
            for (int ch = 0; MAP_Exist(id, ch); ++ch) differing += MAP_Compare(id, ch) == 2;
        benchmark::DoNotOptimize(differing);
    }
}
BENCHMARK(CompareAll);

BENCHMARK_MAIN();
