// What the operator waits for on the tab sheets, with the program started offscreen as it starts:
// a whole refresh of the harmonic sheet with six channels on (controls, powers, phasors, waves, one
// replot), and one edit end to end (the amplitude field's commit, the update cycle against the
// in-process simulator, the refresh of the AC sheet).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "config/config.h"
#include "instrument/instrument.h"
#include "map/map.h"
#include "platform/ui/easytab.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "shell/program_start.h"
#include "sim/instrument.h"
#include "view/events.h"
#include "view/panels.h"
#include "view/refresh.h"

namespace {

constexpr int kAddress = 7;

// Starts the program once, in a data folder of its own, with English chosen and instant pauses.
void startProgram() {
    static bool started = false;
    if (started) return;
    started = true;
    SetDelayHook([](double) {});
    EnterScratchFolder("sheets_bench");
    if (StartProgram() != 1) std::abort();
}

void show(int tab) {
    EasyTab_SetAttribute(mainHandle, tabCtrl, ATTR_EASY_TAB_ACTIVE_PANEL, SheetHandle(tab));
    activeTab = tab;
}

// The argument is the options' plot style: thin lines (the default) or fat ones.
void BM_RefreshHarmonicSheet(benchmark::State& state) {
    startProgram();
    CloseInterface();
    show(TAB_HARMONIC);
    config.plotStyle = static_cast<int>(state.range(0));
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        int on = 1;
        MAP_SetVariable(MAP_USER, VAR_HARM_ON, ch, &on);
        for (int order = 2; order <= harmonic_count; ++order) {
            double percent = 10.0 / order;
            MAP_SetVariable(MAP_USER, VAR_HARMONIC + order - 1, ch, &percent);
        }
    }
    MAP_UpdateDevice();
    for (auto _ : state) MAP_Refresh(0);
}
BENCHMARK(BM_RefreshHarmonicSheet)
    ->Arg(VAL_THIN_LINE)
    ->Arg(VAL_FAT_LINE)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_OneEditEndToEnd(benchmark::State& state) {
    startProgram();
    sim::PlaceOnBench(kAddress, "F6100");
    if (OpenInterface(INTERFACE_GPIB, std::to_string(kAddress).c_str(), SYNC_RESET) != 1) std::abort();
    show(TAB_AC);
    bool odd = false;
    for (auto _ : state) {
        SetCtrlVal(poweracHandle, PWR_STR_U1, odd ? "230" : "231");
        odd = !odd;
        MAP_Event(poweracHandle, PWR_STR_U1);
    }
    CloseInterface();
}
BENCHMARK(BM_OneEditEndToEnd)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
