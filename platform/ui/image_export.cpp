// Pictures of one graph or canvas for the operator's reports: PNG as on screen, SVG as vector
// drawing (the graph through QCustomPlot's own painter, the canvas through its drawing list).
#include <qcustomplot.h>

#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <string>

#include "platform/ui/ui_internal.h"
#include "platform/ui/userint.h"

using namespace ui;

namespace {

// Saves one control as a picture, with the file name's ending choosing the format: a plot writes
// its own PNG, another widget is grabbed, and for SVG either one is drawn through a painter on an
// SVG generator. The ending is compared with the name's capitals folded but the tail as given, so
// tails must be lower case: "Plot.SVG" matches ".svg".
bool endsWith(const std::string& text, const char* tail) {
    const std::string t = tail;
    if (text.size() < t.size()) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = text[text.size() - t.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != t[i]) return false;
    }
    return true;
}

}  // namespace

int SaveCtrlImage(int panel, int control, const char* path) {
    if (FindPanel(panel) == nullptr) return UIE_BAD_PANEL;
    if (path == nullptr || *path == '\0') return UIE_FILE;
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->widget == nullptr) return UIE_BAD_CONTROL;
    const std::string name = path;
    const bool svg = endsWith(name, ".svg");
    if (!svg && !endsWith(name, ".png")) return UIE_FILE;
    QWidget* w = c->widget;
    // Redrawn before either format reads the plot, also when it is not on show.
    if (c->graph != nullptr) GraphReplot(*c, /*evenHidden=*/true);
    auto* plot = qobject_cast<QCustomPlot*>(w);
    const QString file = QString::fromStdString(name);
    if (!svg) {
        const bool saved =
            plot != nullptr ? plot->savePng(file, w->width(), w->height(), 1.0) : w->grab().save(file, "PNG");
        return saved ? UIE_NO_ERROR : UIE_FILE;
    }
    QSvgGenerator generator;
    generator.setFileName(file);
    generator.setSize(w->size());
    // Same numbers as the size, so one drawing unit is one widget pixel: a 400 x 300 control spans
    // 0 to 400 and 0 to 300.
    generator.setViewBox(QRect(QPoint(0, 0), w->size()));
    QCPPainter painter;
    if (!painter.begin(&generator)) return UIE_FILE;
    if (plot != nullptr) {
        plot->toPainter(&painter, w->width(), w->height());
    } else {
        w->render(&painter);
    }
    return painter.end() ? UIE_NO_ERROR : UIE_FILE;
}
