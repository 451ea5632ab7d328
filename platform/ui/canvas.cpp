// The canvas, which keeps what was drawn so that it can paint it again, and the round lamp.
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>

#include "platform/ui/ui_internal.h"
#include "platform/ui/uitest.h"

namespace ui {
namespace {

class CanvasWidget : public QWidget {
public:
    std::vector<UiTestCanvasOp> ops;
    int penColor = VAL_BLACK, fillColor = VAL_BLACK, penWidth = 1;
    int background = VAL_WHITE;
    QSize design;  // the size the program draws for; a larger canvas shows the drawing scaled up

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        if (background != VAL_TRANSPARENT) p.fillRect(rect(), ToQColor(background));
        if (design.isValid() && (width() > design.width() || height() > design.height())) {
            const double scale = std::min(static_cast<double>(width()) / design.width(),
                                          static_cast<double>(height()) / design.height());
            p.translate((width() - design.width() * scale) / 2, (height() - design.height() * scale) / 2);
            p.scale(scale, scale);
        }
        for (const auto& op : ops) Draw(p, op);
    }

private:
    void Draw(QPainter& p, const UiTestCanvasOp& op) {
        QPen pen(ToQColor(op.penColor), std::max(1, op.penWidth));
        const bool frame = op.drawMode != VAL_DRAW_INTERIOR;
        const bool fill = op.drawMode != VAL_DRAW_FRAME && op.fillColor != VAL_TRANSPARENT;
        p.setPen(frame && op.penColor != VAL_TRANSPARENT ? pen : QPen(Qt::NoPen));
        p.setBrush(fill ? QBrush(ToQColor(op.fillColor)) : QBrush(Qt::NoBrush));
        const QRect r(op.x1, op.y1, op.x2, op.y2);
        switch (op.kind) {
            case UiTestCanvasOp::Line:
                p.setPen(pen);
                p.drawLine(op.x1, op.y1, op.x2, op.y2);
                break;
            case UiTestCanvasOp::Oval:
                p.drawEllipse(r.adjusted(0, 0, -1, -1));
                break;
            case UiTestCanvasOp::Rect:
                p.drawRect(r.adjusted(0, 0, -1, -1));
                break;
            case UiTestCanvasOp::Text: {
                static const Qt::Alignment kAlign[] = {
                    Qt::AlignLeft | Qt::AlignTop,       Qt::AlignLeft | Qt::AlignVCenter,
                    Qt::AlignLeft | Qt::AlignBottom,    Qt::AlignHCenter | Qt::AlignTop,
                    Qt::AlignHCenter | Qt::AlignBottom, Qt::AlignCenter,
                    Qt::AlignRight | Qt::AlignTop,      Qt::AlignRight | Qt::AlignVCenter,
                    Qt::AlignRight | Qt::AlignBottom};
                const int a = op.alignment >= 0 && op.alignment <= 8 ? op.alignment : VAL_CENTER;
                p.setPen(pen);
                p.drawText(r, static_cast<int>(kAlign[a]) | Qt::TextDontClip,
                           QString::fromStdString(op.text));
                break;
            }
            case UiTestCanvasOp::Clear:
                p.fillRect(r, background == VAL_TRANSPARENT ? QColor(0, 0, 0, 0) : ToQColor(background));
                break;
        }
    }
};

class LampWidget : public QWidget {
public:
    bool on = false;
    bool hatched = false;
    int onColor = VAL_GREEN, offColor = look::kLedOff;
    QString text;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        const int d = std::max(4, std::min(width(), height()) - 2);
        const QRectF lamp(1, (height() - d) / 2.0, d, d);
        // The body in the lamp's colour, a soft shine at its top left.
        p.setPen(QPen(ToQColor(look::kDarkEdge), 1));
        p.setBrush(ToQColor(on ? onColor : offColor));
        p.drawEllipse(lamp);
        QRadialGradient shine(lamp.center() - QPointF(d * 0.18, d * 0.18), d * 0.3);
        shine.setColorAt(0, QColor(255, 255, 255, on ? 150 : 60));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shine);
        p.drawEllipse(lamp);
        if (on && hatched) drawStripes(p, lamp);
        if (!text.isEmpty()) {
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRect(d + 6, 0, width() - d - 6, height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }

private:
    // Crisp diagonal stripes inside the body: a lamp that is not lit steadily, whatever its colour.
    static void drawStripes(QPainter& p, const QRectF& lamp) {
        constexpr int kPitch = 4;  // pixels from one stripe to the next
        p.save();
        QPainterPath body;
        body.addEllipse(lamp.adjusted(1, 1, -1, -1));
        p.setClipPath(body);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ToQColor(look::kLampHatch), 1));
        const int size = static_cast<int>(lamp.width()) + 2;
        const int left = static_cast<int>(lamp.left()), top = static_cast<int>(lamp.top());
        for (int k = -size; k < size; k += kPitch) p.drawLine(left + k, top + size, left + k + size, top);
        p.restore();
    }
};

CanvasWidget* AsCanvas(QWidget* w) {
    return dynamic_cast<CanvasWidget*>(w);
}

int Lookup(int panel, int control, CanvasWidget** out) {
    if (FindPanel(panel) == nullptr) return UIE_BAD_PANEL;
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->widget == nullptr) return UIE_BAD_CONTROL;
    *out = AsCanvas(c->widget);
    return *out != nullptr ? UIE_NO_ERROR : UIE_BAD_ATTRIBUTE;
}

UiTestCanvasOp Op(CanvasWidget* c, UiTestCanvasOp::Kind kind, int x1, int y1, int x2, int y2, int mode) {
    return UiTestCanvasOp{kind, x1, y1, x2, y2, c->penColor, c->fillColor, c->penWidth, mode, {}, 0};
}

// Width or height -1 reaches to the canvas edge.
QRect Area(CanvasWidget* c, UiRect r) {
    const int w = r.width < 0 ? c->width() - r.left : r.width;
    const int h = r.height < 0 ? c->height() - r.top : r.height;
    return QRect(r.left, r.top, std::max(0, w), std::max(0, h));
}

// Drawings far out of range would only cost memory in the painter.
bool Sane(UiRect r) {
    constexpr int kLimit = 1 << 20;
    return std::abs(r.left) < kLimit && std::abs(r.top) < kLimit && r.width < kLimit && r.height < kLimit;
}

}  // namespace

QWidget* MakeCanvas() {
    return new CanvasWidget();
}
QWidget* MakeLamp() {
    return new LampWidget();
}

void LampSet(QWidget* w, bool on) {
    if (auto* lamp = dynamic_cast<LampWidget*>(w)) {
        lamp->on = on;
        lamp->update();
    }
}

void LampLook(QWidget* w, int onColor, int offColor, const std::string& label, bool hatched) {
    auto* lamp = dynamic_cast<LampWidget*>(w);
    if (lamp == nullptr) return;
    lamp->onColor = onColor;
    lamp->offColor = offColor;
    lamp->hatched = hatched;
    lamp->text = QString::fromStdString(label);
    lamp->update();
}

bool LampOn(QWidget* w) {
    auto* lamp = dynamic_cast<LampWidget*>(w);
    return lamp != nullptr && lamp->on;
}

void CanvasSetDesignSize(QWidget* w, int width, int height) {
    if (CanvasWidget* c = AsCanvas(w)) c->design = QSize(width, height);
}

void CanvasSetBackground(QWidget* w, int color) {
    if (CanvasWidget* c = AsCanvas(w)) {
        c->background = color;
        c->update();
    }
}

int CanvasPenAttribute(QWidget* w, int attribute, int* value) {
    CanvasWidget* c = AsCanvas(w);
    if (c == nullptr) return UIE_BAD_ATTRIBUTE;
    switch (attribute) {
        case ATTR_PEN_COLOR:
            *value = c->penColor;
            break;
        case ATTR_PEN_FILL_COLOR:
            *value = c->fillColor;
            break;
        case ATTR_PEN_WIDTH:
            *value = c->penWidth;
            break;
        case ATTR_PICT_BGCOLOR:
            *value = c->background;
            break;
        default:
            return UIE_BAD_ATTRIBUTE;
    }
    return UIE_NO_ERROR;
}

int CanvasSetPenAttribute(QWidget* w, int attribute, int value) {
    CanvasWidget* c = AsCanvas(w);
    if (c == nullptr) return UIE_BAD_ATTRIBUTE;
    switch (attribute) {
        case ATTR_PEN_COLOR:
            c->penColor = value;
            break;
        case ATTR_PEN_FILL_COLOR:
            c->fillColor = value;
            break;
        case ATTR_PEN_WIDTH:
            if (value < 1 || value > 255) return UIE_BAD_ATTRIBUTE;
            c->penWidth = value;
            break;
        case ATTR_PICT_BGCOLOR:
            c->background = value;
            c->update();
            break;
        default:
            return UIE_BAD_ATTRIBUTE;
    }
    return UIE_NO_ERROR;
}

std::vector<UiTestCanvasOp> CanvasOps(QWidget* w) {
    CanvasWidget* c = AsCanvas(w);
    return c != nullptr ? c->ops : std::vector<UiTestCanvasOp>{};
}

}  // namespace ui

using namespace ui;

int CanvasClear(int panel, int control, UiRect rect) {
    CanvasWidget* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    const QRect area = Area(c, rect);
    if (area.contains(c->rect())) {
        c->ops.clear();  // nothing under the cleared area needs keeping
    } else {
        c->ops.push_back(Op(c, UiTestCanvasOp::Clear, area.x(), area.y(), area.width(), area.height(), 0));
    }
    c->update();
    return UIE_NO_ERROR;
}

int CanvasDrawLine(int panel, int control, UiPoint start, UiPoint end) {
    CanvasWidget* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (!Sane({start.y, start.x, 0, 0}) || !Sane({end.y, end.x, 0, 0})) return UIE_FAILURE;
    c->ops.push_back(Op(c, UiTestCanvasOp::Line, start.x, start.y, end.x, end.y, VAL_DRAW_FRAME));
    c->update();
    return UIE_NO_ERROR;
}

int CanvasDrawOval(int panel, int control, UiRect rect, int drawMode) {
    CanvasWidget* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (!Sane(rect)) return UIE_FAILURE;
    const QRect a = Area(c, rect);
    c->ops.push_back(Op(c, UiTestCanvasOp::Oval, a.x(), a.y(), a.width(), a.height(), drawMode));
    c->update();
    return UIE_NO_ERROR;
}

int CanvasDrawRect(int panel, int control, UiRect rect, int drawMode) {
    CanvasWidget* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (!Sane(rect)) return UIE_FAILURE;
    const QRect a = Area(c, rect);
    c->ops.push_back(Op(c, UiTestCanvasOp::Rect, a.x(), a.y(), a.width(), a.height(), drawMode));
    c->update();
    return UIE_NO_ERROR;
}

int CanvasDrawText(int panel, int control, const char* text, const char*, UiRect rect, int alignment) {
    CanvasWidget* c = nullptr;
    if (int s = Lookup(panel, control, &c); s < 0) return s;
    if (!Sane(rect)) return UIE_FAILURE;
    const QRect a = Area(c, rect);
    UiTestCanvasOp op = Op(c, UiTestCanvasOp::Text, a.x(), a.y(), a.width(), a.height(), VAL_DRAW_FRAME);
    op.text = text != nullptr ? text : "";
    op.alignment = alignment;
    c->ops.push_back(std::move(op));
    c->update();
    return UIE_NO_ERROR;
}
