// One field commit in the dip/swell and flicker editors, as the operator makes it: the value
// stored for the group, shown again, and the envelope or the severity redrawn (target: median
// under 5 ms offscreen).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "config/config.h"
#include "editors/flicker.h"
#include "editors/frame.h"
#include "editors/ramp.h"
#include "map/map.h"
#include "platform/ui/easytab.h"
#include "platform/ui/userint.h"
#include "shell/shell.h"

namespace {

void StartProgram() {
    static bool started = false;
    if (started) return;
    started = true;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto dir = std::filesystem::temp_directory_path() / "orvanta_editor_commit_bench";
    std::filesystem::create_directories(dir);
    std::filesystem::current_path(dir);
    // A language stored as by an earlier run, so that start-up does not ask for one.
    config = ConfigDefaults();
    config.language = LANGUAGE_ENGLISH;
    SaveConfig();
    char arg0[] = "editor_commit_bench";
    char* argv[] = {arg0, nullptr};
    StartUp(1, argv);
}

// Commits `text` in a field as Enter would.
void commit(int editor, int control, const std::string& text, CtrlCallbackPtr callback) {
    const int panel = EditorPanel(editor);
    SetCtrlVal(panel, control, text);
    callback(panel, control, EVENT_COMMIT, nullptr, 0, 0);
}

void RampTimeCommit(benchmark::State& state) {
    StartProgram();
    activeTab = TAB_DIP_SWELL;
    EditRamp(0);
    int i = 0;
    for (auto _ : state) commit(EDITOR_RAMP, EDITRAMP_STR_TIME3, (++i & 1) ? "0.2" : "0.3", RampCB);
}
BENCHMARK(RampTimeCommit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FlickerChangeCommit(benchmark::State& state) {
    StartProgram();
    activeTab = TAB_FLICKER;
    EditFlick(0);
    int i = 0;
    for (auto _ : state) commit(EDITOR_FLICKER, EDITFLICK_STR_DEPTH, (++i & 1) ? "1" : "2", FlickerCB);
}
BENCHMARK(FlickerChangeCommit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
