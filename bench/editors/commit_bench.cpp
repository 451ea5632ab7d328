// One field commit in the dip/swell and flicker editors, as the operator makes it: the value
// stored for the group, shown again, and the envelope or the severity redrawn (target: median
// under 5 ms offscreen).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "editors/flicker.h"
#include "editors/frame.h"
#include "editors/ramp.h"
#include "map/map.h"
#include "platform/ui/easytab.h"
#include "platform/ui/userint.h"
#include "shell/program_start.h"

namespace {

// The program started once, offscreen, in a data folder of its own.
void startOnce() {
    static bool started = false;
    if (started) return;
    started = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    EnterScratchFolder("editor_commit_bench");
    if (StartProgram() != 1) std::abort();
}

// Commits `text` in a field as Enter would.
void commit(int editor, int control, const std::string& text, CtrlCallbackPtr callback) {
    const int panel = EditorPanel(editor);
    SetCtrlVal(panel, control, text);
    callback(panel, control, EVENT_COMMIT, nullptr, 0, 0);
}

void RampTimeCommit(benchmark::State& state) {
    startOnce();
    activeTab = TAB_DIP_SWELL;
    EditRamp(0);
    int i = 0;
    for (auto _ : state) commit(EDITOR_RAMP, EDITRAMP_STR_TIME3, (++i & 1) ? "0.2" : "0.3", RampCB);
}
BENCHMARK(RampTimeCommit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FlickerChangeCommit(benchmark::State& state) {
    startOnce();
    activeTab = TAB_FLICKER;
    EditFlick(0);
    int i = 0;
    for (auto _ : state) commit(EDITOR_FLICKER, EDITFLICK_STR_DEPTH, (++i & 1) ? "1" : "2", FlickerCB);
}
BENCHMARK(FlickerChangeCommit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
