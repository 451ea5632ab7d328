// Graphs on QCustomPlot: plots against the left or right y axis, line and bar styles, markers,
// axis names, manual or automatic ranges, the x-axis gain, and drawing only on refresh when the
// automatic refresh is off.
#include <qcustomplot.h>

#include <cmath>

#include "platform/ui/ui_internal.h"

namespace ui {
namespace {

// A graph that is not on show draws nothing: every panel and tab sheet is built with its graphs at
// start, and drawing them all into paint buffers then costs more than the rest of the start. What
// a hidden graph would have drawn is drawn when it is shown.
class GraphWidget final : public QCustomPlot {
public:
    // A new plot has the size of a window of its own and a replot queued: with a viewport of one
    // pixel that replot, and any other while hidden, fills no window-sized buffers. Shown, it takes
    // its size.
    GraphWidget() { setViewport(QRect(0, 0, 1, 1)); }

    bool stale = false;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QCustomPlot::resizeEvent(event);  // fits the buffers to the new size and draws
        stale = false;
    }
    void showEvent(QShowEvent* event) override {
        QCustomPlot::showEvent(event);
        if (!stale) return;
        stale = false;
        setViewport(rect());
        replot(rpQueuedRefresh);
    }
};

QCustomPlot* Plot(Ctrl& c) {
    return qobject_cast<QCustomPlot*>(c.widget.data());
}

QCPScatterStyle Marker(int pointStyle, const QColor& color) {
    QCPScatterStyle::ScatterShape shape = QCPScatterStyle::ssNone;
    bool solid = false;
    switch (pointStyle) {
        case VAL_EMPTY_SQUARE:
            shape = QCPScatterStyle::ssSquare;
            break;
        case VAL_EMPTY_CIRCLE:
            shape = QCPScatterStyle::ssCircle;
            break;
        case VAL_CROSS:
            shape = QCPScatterStyle::ssPlus;
            break;
        case VAL_X:
            shape = QCPScatterStyle::ssCross;
            break;
        case VAL_SOLID_CIRCLE:
            shape = QCPScatterStyle::ssDisc;
            solid = true;
            break;
        case VAL_SOLID_SQUARE:
            shape = QCPScatterStyle::ssSquare;
            solid = true;
            break;
        case VAL_SOLID_DIAMOND:
            shape = QCPScatterStyle::ssDiamond;
            solid = true;
            break;
        default:
            return QCPScatterStyle(QCPScatterStyle::ssNone);
    }
    return QCPScatterStyle(shape, QPen(color, 1.5), solid ? QBrush(color) : QBrush(Qt::NoBrush), 7);
}

void StyleGraph(PlotData& p) {
    const QColor color = ToQColor(p.color);
    // Thin lines at 1 px take the painter's fast path; anything wider is stroked as a polygon, which
    // costs the harmonic sheet several milliseconds per refresh.
    QPen pen(color, p.style == VAL_FAT_LINE ? 3.0 : (p.style == VAL_VERTICAL_BAR ? 2.0 : 1.0));
    if (p.lineStyle == VAL_DASH) pen.setStyle(Qt::DashLine);
    if (p.lineStyle == VAL_DOT) pen.setStyle(Qt::DotLine);
    p.graph->setPen(pen);
    switch (p.style) {
        case VAL_VERTICAL_BAR:
            p.graph->setLineStyle(QCPGraph::lsImpulse);
            break;
        case VAL_SCATTER:
            p.graph->setLineStyle(QCPGraph::lsNone);
            break;
        default:
            p.graph->setLineStyle(QCPGraph::lsLine);
            break;
    }
    QCPScatterStyle marker = Marker(p.pointStyle, color);
    if (p.style == VAL_SCATTER && marker.isNone()) marker = Marker(VAL_SOLID_CIRCLE, color);
    p.graph->setScatterStyle(marker);
}

void SetData(GraphState& g, PlotData& p) {
    QVector<double> xs(static_cast<int>(p.x.size())), ys(static_cast<int>(p.y.size()));
    for (std::size_t i = 0; i < p.x.size(); ++i) xs[static_cast<int>(i)] = p.x[i] * g.xGain + g.xOffset;
    for (std::size_t i = 0; i < p.y.size(); ++i) ys[static_cast<int>(i)] = p.y[i];
    p.graph->setData(xs, ys, true);
}

template <typename T>
int AddPlot(int panel, int control, const T* x, const T* y, int count, int style, int pointStyle,
            int lineStyle, int color) {
    if (FindPanel(panel) == nullptr) return UIE_BAD_PANEL;
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->widget == nullptr) return UIE_BAD_CONTROL;
    if (c->graph == nullptr) return UIE_BAD_ATTRIBUTE;
    if (y == nullptr || count < 0) return UIE_FAILURE;
    GraphState& g = *c->graph;
    QCustomPlot* plot = Plot(*c);
    PlotData p;
    p.handle = g.nextPlot++;
    p.style = style;
    p.pointStyle = pointStyle;
    p.lineStyle = lineStyle;
    p.color = color;
    p.yAxis = g.activeY;
    p.x.resize(static_cast<std::size_t>(count));
    p.y.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        p.x[static_cast<std::size_t>(i)] = x != nullptr ? static_cast<double>(x[i]) : i;
        p.y[static_cast<std::size_t>(i)] = static_cast<double>(y[i]);
    }
    p.graph = plot->addGraph(plot->xAxis, p.yAxis == VAL_RIGHT_YAXIS ? plot->yAxis2 : plot->yAxis);
    StyleGraph(p);
    SetData(g, p);
    // With the automatic refresh off a plot appears only at the next refresh.
    p.graph->setVisible(g.autoRefresh);
    g.plots.push_back(std::move(p));
    if (g.autoRefresh) GraphReplot(*c);
    return g.plots.back().handle;
}

void ApplyRange(QCPAxis* axis, const AxisState& a, double gain, double offset) {
    if (a.mode == VAL_MANUAL) {
        double lo = a.min * gain + offset, hi = a.max * gain + offset;
        if (lo > hi) std::swap(lo, hi);
        if (hi - lo < 1e-12) hi = lo + 1.0;
        axis->setRange(lo, hi);
        return;
    }
    bool found = false;
    const QCPRange r = [&] {
        QCPRange range;
        for (QCPAbstractPlottable* p : axis->plottables()) {
            if (!p->visible()) continue;
            bool ok = false;
            const QCPRange pr =
                axis->orientation() == Qt::Horizontal ? p->getKeyRange(ok) : p->getValueRange(ok);
            if (!ok) continue;
            if (!found)
                range = pr;
            else
                range.expand(pr);
            found = true;
        }
        return range;
    }();
    if (!found) return;
    QCPRange range = r;
    if (range.size() < 1e-12)
        range = QCPRange(range.lower - 1, range.upper + 1);
    else if (axis->orientation() == Qt::Vertical) {
        const double margin = range.size() * 0.05;
        range = QCPRange(range.lower - margin, range.upper + margin);
    }
    axis->setRange(range);
}

}  // namespace

QWidget* MakeGraph(Ctrl& c) {
    c.graph = std::make_unique<GraphState>();
    if (c.def != nullptr && c.def->color >= 0) c.graph->plotBg = c.def->color;
    auto* plot = new GraphWidget();
    plot->setFocusPolicy(Qt::StrongFocus);
    plot->setBackground(Qt::transparent);
    plot->setAttribute(Qt::WA_OpaquePaintEvent, false);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis, plot->yAxis2}) {
        axis->setBasePen(QPen(QColor(0x6B, 0x72, 0x7B)));
        axis->setTickPen(QPen(QColor(0x6B, 0x72, 0x7B)));
        axis->setSubTickPen(QPen(QColor(0x9A, 0xA0, 0xA8)));
        axis->setTickLabelColor(QColor(0x30, 0x36, 0x3E));
        axis->setLabelColor(QColor(0x30, 0x36, 0x3E));
    }
    plot->axisRect()->setAutoMargins(QCP::msAll);
    plot->setNotAntialiasedElements(QCP::aeNone);
    c.widget = plot;
    GraphApply(c);
    return plot;
}

void GraphApply(Ctrl& c) {
    QCustomPlot* plot = Plot(c);
    if (plot == nullptr || c.graph == nullptr) return;
    GraphState& g = *c.graph;
    plot->axisRect()->setBackground(QBrush(ToQColor(g.plotBg)));
    const QPen grid(ToQColor(g.gridColor), 1, Qt::DotLine);
    plot->xAxis->grid()->setPen(grid);
    plot->yAxis->grid()->setPen(grid);
    plot->xAxis->grid()->setVisible(g.xGrid);
    plot->yAxis->grid()->setVisible(g.yGrid);
    plot->xAxis->grid()->setZeroLinePen(grid);
    plot->yAxis->grid()->setZeroLinePen(grid);
    plot->xAxis->setLabel(QString::fromStdString(g.xName));
    plot->yAxis->setLabel(QString::fromStdString(g.yName[0]));
    plot->yAxis2->setLabel(QString::fromStdString(g.yName[1]));
    bool right = !g.yName[1].empty();
    for (const auto& p : g.plots) right = right || p.yAxis == VAL_RIGHT_YAXIS;
    plot->yAxis2->setVisible(right);
}

void GraphReplot(Ctrl& c, bool evenHidden) {
    QCustomPlot* plot = Plot(c);
    if (plot == nullptr || c.graph == nullptr) return;
    GraphState& g = *c.graph;
    GraphApply(c);
    ApplyRange(plot->xAxis, g.axis[VAL_XAXIS], g.xGain, g.xOffset);
    if (g.xDivisions > 0 && g.axis[VAL_XAXIS].mode == VAL_MANUAL) {
        auto ticker = QSharedPointer<QCPAxisTickerFixed>::create();
        ticker->setTickStep(plot->xAxis->range().size() / g.xDivisions);
        ticker->setScaleStrategy(QCPAxisTickerFixed::ssNone);
        plot->xAxis->setTicker(ticker);
    } else if (plot->xAxis->ticker().dynamicCast<QCPAxisTickerFixed>()) {
        plot->xAxis->setTicker(QSharedPointer<QCPAxisTicker>::create());
    }
    ApplyRange(plot->yAxis, g.axis[VAL_LEFT_YAXIS], 1.0, 0.0);
    ApplyRange(plot->yAxis2, g.axis[VAL_RIGHT_YAXIS], 1.0, 0.0);
    if (!plot->isVisible() && !evenHidden) {
        static_cast<GraphWidget*>(plot)->stale = true;
        return;
    }
    static_cast<GraphWidget*>(plot)->stale = false;
    plot->setViewport(plot->rect());
    plot->replot(QCustomPlot::rpImmediateRefresh);
}

int GraphSetAttribute(Ctrl& c, int attribute, double value) {
    GraphState& g = *c.graph;
    const int iv = std::isfinite(value) ? static_cast<int>(value) : 0;
    switch (attribute) {
        case ATTR_GRID_COLOR:
            g.gridColor = iv;
            break;
        case ATTR_PLOT_BGCOLOR:
            g.plotBg = iv;
            break;
        case ATTR_XGRID_VISIBLE:
            g.xGrid = iv != 0;
            break;
        case ATTR_YGRID_VISIBLE:
            g.yGrid = iv != 0;
            break;
        case ATTR_REFRESH_GRAPH:
            g.autoRefresh = iv != 0;
            return UIE_NO_ERROR;
        case ATTR_ACTIVE_YAXIS:
            if (iv != VAL_LEFT_YAXIS && iv != VAL_RIGHT_YAXIS) return UIE_BAD_ATTRIBUTE;
            g.activeY = iv;
            return UIE_NO_ERROR;
        case ATTR_XDIVISIONS:
            if (iv < 0) return UIE_BAD_ATTRIBUTE;
            g.xDivisions = iv;
            break;
        case ATTR_XAXIS_GAIN:
        case ATTR_XAXIS_OFFSET:
            if (!std::isfinite(value) || (attribute == ATTR_XAXIS_GAIN && value == 0.0))
                return UIE_BAD_ATTRIBUTE;
            (attribute == ATTR_XAXIS_GAIN ? g.xGain : g.xOffset) = value;
            for (auto& p : g.plots) SetData(g, p);
            break;
        default:
            return UIE_BAD_ATTRIBUTE;
    }
    if (g.autoRefresh)
        GraphReplot(c);
    else
        GraphApply(c);
    return UIE_NO_ERROR;
}

int GraphGetAttribute(Ctrl& c, int attribute, double* value) {
    const GraphState& g = *c.graph;
    switch (attribute) {
        case ATTR_GRID_COLOR:
            *value = g.gridColor;
            break;
        case ATTR_PLOT_BGCOLOR:
            *value = g.plotBg;
            break;
        case ATTR_XGRID_VISIBLE:
            *value = g.xGrid;
            break;
        case ATTR_YGRID_VISIBLE:
            *value = g.yGrid;
            break;
        case ATTR_REFRESH_GRAPH:
            *value = g.autoRefresh;
            break;
        case ATTR_ACTIVE_YAXIS:
            *value = g.activeY;
            break;
        case ATTR_XAXIS_GAIN:
            *value = g.xGain;
            break;
        case ATTR_XDIVISIONS:
            *value = g.xDivisions;
            break;
        case ATTR_XAXIS_OFFSET:
            *value = g.xOffset;
            break;
        case ATTR_NUM_PLOTS:
            *value = static_cast<double>(g.plots.size());
            break;
        default:
            return UIE_BAD_ATTRIBUTE;
    }
    return UIE_NO_ERROR;
}

int GraphSetText(Ctrl& c, int attribute, const std::string& value) {
    GraphState& g = *c.graph;
    if (attribute == ATTR_XNAME)
        g.xName = value;
    else if (attribute == ATTR_YNAME)
        g.yName[g.activeY == VAL_RIGHT_YAXIS ? 1 : 0] = value;
    else
        return UIE_BAD_ATTRIBUTE;
    GraphApply(c);
    if (g.autoRefresh) GraphReplot(c);
    return UIE_NO_ERROR;
}

int GraphGetText(Ctrl& c, int attribute, std::string& value) {
    const GraphState& g = *c.graph;
    if (attribute == ATTR_XNAME)
        value = g.xName;
    else if (attribute == ATTR_YNAME)
        value = g.yName[g.activeY == VAL_RIGHT_YAXIS ? 1 : 0];
    else
        return UIE_BAD_ATTRIBUTE;
    return UIE_NO_ERROR;
}

}  // namespace ui

using namespace ui;

int PlotY(int panel, int control, const float* y, int count, int plotStyle, int pointStyle, int lineStyle,
          int, int color) {
    return AddPlot<float>(panel, control, nullptr, y, count, plotStyle, pointStyle, lineStyle, color);
}

int PlotY(int panel, int control, const double* y, int count, int plotStyle, int pointStyle, int lineStyle,
          int, int color) {
    return AddPlot<double>(panel, control, nullptr, y, count, plotStyle, pointStyle, lineStyle, color);
}

int PlotXY(int panel, int control, const float* x, const float* y, int count, int plotStyle, int pointStyle,
           int lineStyle, int, int color) {
    if (x == nullptr) return UIE_FAILURE;
    return AddPlot<float>(panel, control, x, y, count, plotStyle, pointStyle, lineStyle, color);
}

int PlotXY(int panel, int control, const double* x, const double* y, int count, int plotStyle, int pointStyle,
           int lineStyle, int, int color) {
    if (x == nullptr) return UIE_FAILURE;
    return AddPlot<double>(panel, control, x, y, count, plotStyle, pointStyle, lineStyle, color);
}

int PlotPoint(int panel, int control, double x, double y, int pointStyle, int color) {
    return AddPlot<double>(panel, control, &x, &y, 1, VAL_SCATTER, pointStyle, VAL_SOLID, color);
}

int DeleteGraphPlot(int panel, int control, int plot, int refresh) {
    if (FindPanel(panel) == nullptr) return UIE_BAD_PANEL;
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->widget == nullptr) return UIE_BAD_CONTROL;
    if (c->graph == nullptr) return UIE_BAD_ATTRIBUTE;
    GraphState& g = *c->graph;
    QCustomPlot* qp = Plot(*c);
    bool found = false;
    for (auto it = g.plots.begin(); it != g.plots.end();) {
        if (plot == -1 || it->handle == plot) {
            qp->removeGraph(it->graph);
            it = g.plots.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    if (!found && plot != -1) return UIE_BAD_PLOT;
    if (g.autoRefresh || refresh == VAL_IMMEDIATE_DRAW) GraphReplot(*c);
    return UIE_NO_ERROR;
}

int RefreshGraph(int panel, int control) {
    if (FindPanel(panel) == nullptr) return UIE_BAD_PANEL;
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->widget == nullptr) return UIE_BAD_CONTROL;
    if (c->graph == nullptr) return UIE_BAD_ATTRIBUTE;
    for (auto& p : c->graph->plots) p.graph->setVisible(true);
    GraphReplot(*c);
    return UIE_NO_ERROR;
}

int SetAxisScalingMode(int panel, int control, int axis, int mode, double min, double max) {
    if (FindPanel(panel) == nullptr) return UIE_BAD_PANEL;
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->widget == nullptr) return UIE_BAD_CONTROL;
    if (c->graph == nullptr) return UIE_BAD_ATTRIBUTE;
    if (axis < VAL_XAXIS || axis > VAL_RIGHT_YAXIS || (mode != VAL_MANUAL && mode != VAL_AUTOSCALE))
        return UIE_BAD_ATTRIBUTE;
    if (mode == VAL_MANUAL && (!std::isfinite(min) || !std::isfinite(max) || min > max))
        return UIE_BAD_ATTRIBUTE;
    AxisState& a = c->graph->axis[axis];
    a.mode = mode;
    if (mode == VAL_MANUAL) {
        a.min = min;
        a.max = max;
    }
    if (c->graph->autoRefresh) GraphReplot(*c);
    return UIE_NO_ERROR;
}

int GetAxisScalingMode(int panel, int control, int axis, int* mode, double* min, double* max) {
    if (FindPanel(panel) == nullptr) return UIE_BAD_PANEL;
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->widget == nullptr) return UIE_BAD_CONTROL;
    if (c->graph == nullptr || axis < VAL_XAXIS || axis > VAL_RIGHT_YAXIS) return UIE_BAD_ATTRIBUTE;
    const AxisState& a = c->graph->axis[axis];
    if (mode != nullptr) *mode = a.mode;
    if (min != nullptr) *min = a.min;
    if (max != nullptr) *max = a.max;
    return UIE_NO_ERROR;
}

// Read-back for the test helpers.
namespace ui {
const GraphState* GraphOf(int panel, int control) {
    Ctrl* c = FindCtrl(panel, control);
    return c != nullptr ? c->graph.get() : nullptr;
}
}  // namespace ui
