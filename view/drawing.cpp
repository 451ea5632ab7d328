// The waveform graph and the phasor diagram handed to the platform's graph and canvas.
#include "view/drawing.h"

#include <algorithm>
#include <cstring>

#include "config/config.h"
#include "i18n/text.h"
#include "map/map.h"
#include "map/tabs.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "view/drawing_numbers.h"
#include "view/panels.h"

namespace {

// The disc of the phasor diagram: its bounding square's corner and side.
constexpr int kDiscCorner = PHASOR_CENTRE - PHASOR_RADIUS;
constexpr int kDiscSide = 2 * PHASOR_RADIUS;
constexpr const char* kLabelFont = "NIAppMetaFont";
constexpr std::size_t kLabelSize = 16;
constexpr double kDegreesPerPeriod = 360.0;
constexpr double kEmptySpan = 1.0;  // a y axis without a curve spans -1..1 of its unit

// The panel of a sheet with drawings (the DC sheet has none), or -1.
int DrawingPanel(int tab) {
    if (tab < TAB_AC || tab >= MAP_TABS) return -1;
    return SheetHandle(tab);
}

double DevicePhase(int tab, int ch) {
    double phase = 0;
    MAP_GetVariable(MAP_DEVICE, MAP_TAB_BLOCKS[tab].phase, ch, &phase);
    return phase;
}

void SetPen(int panel, int attribute, int value) {
    SetCtrlAttribute(panel, PWR_CANVAS, attribute, value);
}

}  // namespace

int GetChannelColor(int channel) {
    return channel >= 0 && channel < CONFIG_CHANNELS ? config.channelColor[channel] : 0;
}

void GetChannelLabel(int channel, char* buffer, std::size_t size) {
    if (channel < 0 || channel >= MAP_CHANNELS || buffer == nullptr || size == 0) return;
    const char* text = GetText(TEXT_CHANNEL_U1 + channel);
    const std::size_t length = std::min(std::strlen(text), size - 1);
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
}

void DrawVectors(int tab) {
    const int panel = DrawingPanel(tab);
    if (panel < 0) return;
    CanvasClear(panel, PWR_CANVAS, VAL_ENTIRE_OBJECT);
    SetPen(panel, ATTR_PEN_COLOR, VAL_WHITE);
    SetPen(panel, ATTR_PEN_FILL_COLOR, PHASOR_DISC_COLOR);
    CanvasDrawOval(panel, PWR_CANVAS, MakeRect(kDiscCorner, kDiscCorner, kDiscSide, kDiscSide),
                   VAL_DRAW_INTERIOR_AND_FRAME);
    SetPen(panel, ATTR_PEN_FILL_COLOR, VAL_TRANSPARENT);

    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        if (!ChannelDrawn(tab, ch)) continue;
        const PhasorPoint tip = PhasorTip(DevicePhase(tab, ch));
        SetPen(panel, ATTR_PEN_COLOR, GetChannelColor(ch));
        SetPen(panel, ATTR_PEN_WIDTH, PHASOR_TIP_WIDTH);
        CanvasDrawLine(panel, PWR_CANVAS, MakePoint(PHASOR_CENTRE, PHASOR_CENTRE), MakePoint(tip.x, tip.y));
        SetPen(panel, ATTR_PEN_WIDTH, 1);
    }
    // A second pass, so that every label lies on top of every line.
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        if (!ChannelDrawn(tab, ch)) continue;
        const PhasorPoint c = PhasorLabelCentre(ch, DevicePhase(tab, ch));
        const UiRect box =
            MakeRect(c.y - PHASOR_LABEL_HALF, c.x - PHASOR_LABEL_HALF, PHASOR_LABEL_BOX, PHASOR_LABEL_BOX);
        SetPen(panel, ATTR_PEN_FILL_COLOR, GetChannelColor(ch));
        SetPen(panel, ATTR_PEN_COLOR, VAL_WHITE);
        CanvasDrawRect(panel, PWR_CANVAS, box, VAL_DRAW_FRAME_AND_INTERIOR);
        char label[kLabelSize] = "";
        GetChannelLabel(ch, label);
        CanvasDrawText(panel, PWR_CANVAS, label, kLabelFont, box, VAL_CENTER);
    }
}

void DrawWaves(int tab) {
    const int panel = DrawingPanel(tab);
    if (panel < 0) return;
    SetCtrlAttribute(panel, PWR_GRAPH_ALL, ATTR_GRID_COLOR, config.gridColor);
    SetCtrlAttribute(panel, PWR_GRAPH_ALL, ATTR_REFRESH_GRAPH, 0);
    // The x axis is named in degrees: one period of samples spans 360 of them.
    SetCtrlAttribute(panel, PWR_GRAPH_ALL, ATTR_XAXIS_GAIN, kDegreesPerPeriod / WAVE_POINTS);
    DeleteGraphPlot(panel, PWR_GRAPH_ALL, -1, VAL_DELAYED_DRAW);
    // The options store only these two; anything else read from a file is drawn thin.
    const int style = config.plotStyle == VAL_FAT_LINE ? VAL_FAT_LINE : VAL_THIN_LINE;
    // One period on the x axis, plotted or not; a y axis without a curve keeps a plain span rather
    // than whatever it showed last.
    SetAxisScalingMode(panel, PWR_GRAPH_ALL, VAL_XAXIS, VAL_MANUAL, 0, WAVE_POINTS);
    bool used[2] = {false, false};  // left (voltages), right (currents)
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) used[ch < MAP_PHASES ? 0 : 1] |= ChannelDrawn(tab, ch) != 0;
    for (const int axis : {VAL_LEFT_YAXIS, VAL_RIGHT_YAXIS}) {
        const bool curve = used[axis == VAL_LEFT_YAXIS ? 0 : 1];
        SetAxisScalingMode(panel, PWR_GRAPH_ALL, axis, curve ? VAL_AUTOSCALE : VAL_MANUAL, -kEmptySpan,
                           kEmptySpan);
    }
    float sample[WAVE_POINTS];
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        if (!ChannelDrawn(tab, ch)) continue;
        ChannelWave(tab, ch, sample);
        // Voltages against the left axis, currents against the right one.
        SetCtrlAttribute(panel, PWR_GRAPH_ALL, ATTR_ACTIVE_YAXIS,
                         ch < MAP_PHASES ? VAL_LEFT_YAXIS : VAL_RIGHT_YAXIS);
        PlotY(panel, PWR_GRAPH_ALL, sample, WAVE_POINTS, style, VAL_NO_POINT, VAL_SOLID, 1,
              GetChannelColor(ch));
    }
    RefreshGraph(panel, PWR_GRAPH_ALL);
}
