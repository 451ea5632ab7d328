// The harmonic editor's spectrum, waveform preview, list and selected-harmonic fields, drawn from
// `user`. Changes nothing in the map.
#include <string>

#include "editors/editor_numbers.h"
#include "editors/frame.h"
#include "editors/harmonic.h"
#include "i18n/text.h"
#include "i18n/text_ids.h"
#include "map/map.h"
#include "platform/ui/userint.h"
#include "view/format.h"

namespace {

constexpr int kSpectrumColor = 0xB4AAA0;  // RGB 180, 170, 160
constexpr int kMarkColor = 0xFF0000;

int panel() {
    return EditorPanel(EDITOR_HARMONIC);
}

bool channelInRange() {
    return selectedHarmChannel >= 0 && selectedHarmChannel < MAP_CHANNELS;
}

std::string row(int n) {
    return FormatHarmonicRow(n, user.harmonic[n - 1][selectedHarmChannel],
                             user.harmonicPhase[n - 1][selectedHarmChannel]);
}

std::string fixed(double value, int digits) {
    std::string text;
    FormatDouble(value, text, digits);
    return text;
}

}  // namespace

void FillHarmonicList() {
    if (!channelInRange()) return;
    ClearListCtrl(panel(), EDITHARM_LST_HARMONIC);
    for (int n = 1; n <= harmonic_count && n <= MAP_HARMONICS; ++n)
        InsertListItem(panel(), EDITHARM_LST_HARMONIC, -1, row(n).c_str(), 0);
}

void UpdateHarmonic() {
    if (!channelInRange() || selectedHarmonic < 1 || selectedHarmonic > harmonic_count) return;
    ReplaceListItem(panel(), EDITHARM_LST_HARMONIC, selectedHarmonic - 1, row(selectedHarmonic).c_str(), 0);
    SetCtrlVal(panel(), EDITHARM_LBL_HARMONIC, std::to_string(selectedHarmonic) + ".");
}

void DrawHarmonic() {
    if (!channelInRange() || selectedHarmonic < 1 || selectedHarmonic > harmonic_count) return;
    const int p = panel();
    float harmonica[SPECTRUM_POINTS] = {};
    double phase[SPECTRUM_POINTS] = {};
    for (int n = 1; n < SPECTRUM_POINTS; ++n) {
        harmonica[n] = static_cast<float>(user.harmonic[n - 1][selectedHarmChannel]);
        phase[n] = user.harmonicPhase[n - 1][selectedHarmChannel];
    }
    for (int graph : {EDITHARM_GRAPH_HARMONIC, EDITHARM_GRAPH_SAMPLE}) {
        SetCtrlAttribute(p, graph, ATTR_REFRESH_GRAPH, 0);
        DeleteGraphPlot(p, graph, -1, VAL_DELAYED_DRAW);
    }
    const int bars = harmonic_count + 1;
    PlotY(p, EDITHARM_GRAPH_HARMONIC, harmonica, bars, VAL_VERTICAL_BAR, VAL_NO_POINT, VAL_SOLID, 1,
          kSpectrumColor);
    if (selectedGraph != 0) {
        float mark[SPECTRUM_POINTS] = {};
        mark[selectedHarmonic] = harmonica[selectedHarmonic];
        PlotY(p, EDITHARM_GRAPH_HARMONIC, mark, bars, VAL_VERTICAL_BAR, VAL_NO_POINT, VAL_SOLID, 1,
              kMarkColor);
        PlotPoint(p, EDITHARM_GRAPH_HARMONIC, selectedHarmonic, harmonica[selectedHarmonic], VAL_SOLID_CIRCLE,
                  kMarkColor);
    }
    float sample[PREVIEW_POINTS];
    HarmonicPreview(harmonica, phase, harmonic_count, sample);
    PlotY(p, EDITHARM_GRAPH_SAMPLE, sample, PREVIEW_POINTS, VAL_THIN_LINE, VAL_NO_POINT, VAL_SOLID, 1,
          EditorGraphColor());
    RefreshGraph(p, EDITHARM_GRAPH_HARMONIC);
    RefreshGraph(p, EDITHARM_GRAPH_SAMPLE);

    SetCtrlVal(p, EDITHARM_STR_HARMONIC, fixed(harmonica[selectedHarmonic], 3));
    if (selectedHarmonic == 1) {
        // The fundamental's phase is never sent: it is what the instrument reports, shown and not
        // edited.
        SetCtrlAttribute(p, EDITHARM_STR_ANGLE, ATTR_DIMMED, 1);
        SetCtrlVal(p, EDITHARM_STR_ANGLE, fixed(device.harmonicPhase[0][selectedHarmChannel], 3));
    } else {
        SetCtrlAttribute(p, EDITHARM_STR_ANGLE, ATTR_DIMMED, 0);
        SetCtrlVal(p, EDITHARM_STR_ANGLE, fixed(phase[selectedHarmonic], 3));
    }
    double frequency = 0;
    MAP_GetVariable(MAP_USER, VAR_HARM_FREQUENCY, 0, &frequency);
    SetCtrlVal(p, EDITHARM_LBL_FREQUENCY,
               "(" + fixed(selectedHarmonic * frequency, 0) + " " + GetText(TEXT_UNIT_HERTZ) + ")");
}
