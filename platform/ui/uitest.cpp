// Test helpers: operator input through the same paths as real input, and read-back of the screen.
#include <qcustomplot.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <algorithm>
#include <map>
#include <optional>

#include "platform/ui/uitest_internal.h"

using namespace ui;

namespace {

Ctrl* Live(int panel, int control) {
    Ctrl* c = FindCtrl(panel, control);
    return c != nullptr && c->widget != nullptr ? c : nullptr;
}

// What the operator cannot reach, the test cannot either.
bool Reachable(const Ctrl& c, int panel) {
    Panel* p = FindPanel(panel);
    return p != nullptr && c.visible && !c.dimmed && !c.indicator && p->widget != nullptr &&
           p->widget->isEnabled();
}

// A control's widget as it draws itself, without the panel behind it; text without smoothing, so
// that its pixels carry its colour unblended. Drawn a second time with the text squeezed to almost
// no width, which tells text pixels from the rest. The widget is left as it was.
struct Drawing {
    QImage withText, withoutText;
};

QImage Render(QWidget* w) {
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

Drawing Draw(const Ctrl& c) {
    Programmatic quiet;
    QWidget* w = c.widget;
    const QFont font = w->font();
    QFont crisp = font;
    crisp.setStyleStrategy(QFont::NoAntialias);
    w->setFont(crisp);
    Drawing d;
    d.withText = Render(w);
    crisp.setStretch(1);  // as tall as before, so that rows and lines keep their places
    w->setFont(crisp);
    d.withoutText = Render(w);
    w->setFont(font);
    return d;
}

// The colour most of the pixels that pass have.
template <typename Pass>
std::optional<QRgb> MostCommon(const QImage& image, Pass pass) {
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (pass(x, y)) ++count[image.pixel(x, y)];
    const auto top = std::max_element(count.begin(), count.end(),
                                      [](const auto& a, const auto& b) { return a.second < b.second; });
    if (top == count.end()) return std::nullopt;
    return top->first;
}

}  // namespace

void UiTest_Reset() {
    EnsureApp();
    std::vector<int> handles;
    for (auto& [h, p] : Panels())
        if (p->parent == 0) handles.push_back(h);
    for (int h : handles) DiscardPanel(h);
    while (!Panels().empty()) DiscardPanel(Panels().begin()->first);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResetEvents();
    ResetTimers();
    g_testMode = true;
    g_virtualTime = 0.0;
    SetDelayHook(nullptr);
    SetClockHook(nullptr);
}

double UiTest_VirtualTime() {
    return g_virtualTime;
}

int UiTest_Type(int panel, int control, const std::string& text) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return UIE_BAD_CONTROL;
    if (!Reachable(*c, panel)) return UIE_FAILURE;
    if (auto* e = qobject_cast<QLineEdit*>(c->widget.data())) {
        e->setText(QString::fromStdString(text));
        e->setModified(true);
    } else if (auto* b = qobject_cast<QPlainTextEdit*>(c->widget.data())) {
        b->setPlainText(QString::fromStdString(text));
    } else {
        return UIE_BAD_ATTRIBUTE;
    }
    SendCtrlEvent(panel, control, EVENT_VAL_CHANGED);
    return UIE_NO_ERROR;
}

int UiTest_TypeAndCommit(int panel, int control, const std::string& text) {
    const int s = UiTest_Type(panel, control, text);
    if (s < 0) return s;
    return UiTest_Commit(panel, control);
}

int UiTest_LeaveField(int panel, int control) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return UIE_BAD_CONTROL;
    auto* e = qobject_cast<QLineEdit*>(c->widget.data());
    if (e == nullptr) return UIE_BAD_ATTRIBUTE;
    emit e->editingFinished();
    return UIE_NO_ERROR;
}

int UiTest_Click(int panel, int control) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return UIE_BAD_CONTROL;
    auto* b = qobject_cast<QAbstractButton*>(c->widget.data());
    if (b == nullptr) return UIE_BAD_ATTRIBUTE;
    if (!Reachable(*c, panel)) return UIE_FAILURE;
    b->click();  // toggles a checkable button and emits clicked, as a mouse click does
    return UIE_NO_ERROR;
}

int UiTest_SelectIndex(int panel, int control, int index) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return UIE_BAD_CONTROL;
    if (!Reachable(*c, panel)) return UIE_FAILURE;
    if (auto* l = qobject_cast<QListWidget*>(c->widget.data())) {
        if (index < 0 || index >= l->count()) return UIE_BAD_INDEX;
        l->setCurrentRow(index);
        return UIE_NO_ERROR;
    }
    if (auto* r = qobject_cast<QComboBox*>(c->widget.data())) {
        if (index < 0 || index >= r->count()) return UIE_BAD_INDEX;
        r->setCurrentIndex(index);
        return UIE_NO_ERROR;
    }
    return UIE_BAD_ATTRIBUTE;
}

int UiTest_PickColor(int panel, int control, int color) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return UIE_BAD_CONTROL;
    if (!c->isColor) return UIE_BAD_ATTRIBUTE;
    if (!Reachable(*c, panel)) return UIE_FAILURE;
    ColorPickedByOperator(panel, control, color);
    return UIE_NO_ERROR;
}

int UiTest_Commit(int panel, int control) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return UIE_BAD_CONTROL;
    if (!Reachable(*c, panel)) return UIE_FAILURE;
    if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data()); b != nullptr && !c->isColor) {
        b->click();
        return UIE_NO_ERROR;
    }
    if (auto* e = qobject_cast<QLineEdit*>(c->widget.data())) e->setModified(false);
    UserCommit(panel, control);
    return UIE_NO_ERROR;
}

int UiTest_Key(int panel, int control, int key) {
    if (Live(panel, control) == nullptr) return UIE_BAD_CONTROL;
    return SendCtrlEvent(panel, control, EVENT_KEYPRESS, key, 0);
}

int UiTest_Focus(int panel, int control) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return UIE_BAD_CONTROL;
    FindPanel(panel)->activeCtrl = control;
    SendCtrlEvent(panel, control, EVENT_GOT_FOCUS);
    return UIE_NO_ERROR;
}

int UiTest_ClickTab(int panel, int tabControl, int index) {
    Ctrl* c = Live(panel, tabControl);
    if (c == nullptr || !c->isTab) return UIE_BAD_CONTROL;
    if (index < 0 || index >= static_cast<int>(c->tab->sheets.size())) return UIE_BAD_INDEX;
    TabClick(panel, tabControl, index);
    return UIE_NO_ERROR;
}

int UiTest_Close(int panel) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    p->widget->close();
    return UIE_NO_ERROR;
}

void UiTest_QueueText(int resourceId, int control, const std::string& text) {
    Script().push_back({ScriptStep::Text, resourceId, control, text, 0});
}

void UiTest_QueueSelect(int resourceId, int control, int index) {
    Script().push_back({ScriptStep::Select, resourceId, control, {}, index});
}

void UiTest_QueueCommit(int resourceId, int control) {
    Script().push_back({ScriptStep::Commit, resourceId, control, {}, 0});
}

int UiTest_QueuedSteps() {
    return static_cast<int>(Script().size());
}

std::vector<UiTestColumn> UiTest_ListRow(int panel, int control, int index) {
    std::string label;
    if (GetLabelFromIndex(panel, control, index, label) < 0) return {};
    return ListColumns(label);
}

std::string UiTest_Text(int panel, int control) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return {};
    QWidget* w = c->widget;
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    if (auto* b = qobject_cast<QPlainTextEdit*>(w)) return b->toPlainText().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
    if (auto* r = qobject_cast<QComboBox*>(w)) return r->currentText().toStdString();
    return c->label;
}

bool UiTest_Visible(int panel, int control) {
    Ctrl* c = Live(panel, control);
    return c != nullptr && c->visible && !c->widget->isHidden();
}

bool UiTest_Enabled(int panel, int control) {
    Ctrl* c = Live(panel, control);
    Panel* p = FindPanel(panel);
    return c != nullptr && p != nullptr && c->widget->isEnabled() && !p->dimmed;
}

int UiTest_BackColor(int panel, int control) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return -1;
    if (!UiTest_Visible(panel, control)) return VAL_TRANSPARENT;
    const Drawing d = Draw(*c);
    // An LED fills its lamp only; beside it there is at most its label.
    const bool lampOnly = c->kind == CtrlKind::Led;
    const auto fill = MostCommon(
        d.withoutText, [&](int x, int y) { return !lampOnly || qAlpha(d.withoutText.pixel(x, y)) == 255; });
    if (!fill || qAlpha(*fill) == 0) return VAL_TRANSPARENT;
    return static_cast<int>(*fill & 0xFFFFFF);
}

bool UiTest_Striped(int panel, int control) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr || c->kind != CtrlKind::Led || !UiTest_Visible(panel, control)) return false;
    const QImage image = Draw(*c).withoutText;
    int body = 0, stripes = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) != 255) continue;
            ++body;
            if (static_cast<int>(pixel & 0xFFFFFF) == look::kLampHatch) ++stripes;
        }
    }
    // Stripes cover a good part of the body; a plain lamp has none of their colour.
    return body > 0 && stripes * 10 >= body;
}

int UiTest_TextColor(int panel, int control) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr || !UiTest_Visible(panel, control)) return -1;
    const Drawing d = Draw(*c);
    // Crisp text is opaque. Where only the squeezed text was, the full drawing shows what lies
    // under the text: far fewer pixels than the text covers.
    const auto text = MostCommon(d.withText, [&](int x, int y) {
        const QRgb shown = d.withText.pixel(x, y);
        return shown != d.withoutText.pixel(x, y) && qAlpha(shown) == 255;
    });
    return text ? static_cast<int>(*text & 0xFFFFFF) : -1;
}

bool UiTest_HasFocus(int panel, int control) {
    return GetActiveCtrl(panel) == control;
}

bool UiTest_TextFits(int panel, int control) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return false;
    QWidget* w = c->widget;
    // The size hint is the text with the padding and border the style puts around it.
    if (qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<QLabel*>(w) != nullptr)
        return w->sizeHint().width() <= w->width();
    return true;
}

std::vector<UiTestPlot> UiTest_Plots(int panel, int control) {
    std::vector<UiTestPlot> out;
    const GraphState* g = GraphOf(panel, control);
    if (g == nullptr) return out;
    for (const auto& p : g->plots)
        out.push_back({p.handle, p.style, p.pointStyle, p.lineStyle, p.color, p.yAxis, p.x, p.y});
    return out;
}

bool UiTest_GraphShows(int panel, int control, int plot) {
    const GraphState* g = GraphOf(panel, control);
    if (g == nullptr) return false;
    for (const auto& p : g->plots)
        if (p.handle == plot) return p.graph->visible();
    return false;
}

std::vector<UiTestCanvasOp> UiTest_CanvasOps(int panel, int control) {
    Ctrl* c = Live(panel, control);
    return c != nullptr ? CanvasOps(c->widget) : std::vector<UiTestCanvasOp>{};
}

int UiTest_ActiveSheet(int panel, int tabControl) {
    Ctrl* c = Live(panel, tabControl);
    if (c == nullptr || !c->isTab) return -1;
    return c->tab->active;
}

std::string UiTest_TabLabel(int panel, int tabControl, int index) {
    Ctrl* c = Live(panel, tabControl);
    if (c == nullptr || !c->isTab || index < 0 || index >= c->tab->bar->count()) return {};
    return c->tab->bar->tabText(index).toStdString();
}

UiTestFont UiTest_Font(int panel, int control) {
    Ctrl* c = Live(panel, control);
    if (c == nullptr) return {};
    const QFont font = c->isTab ? c->tab->bar->font() : c->widget->font();
    const QStringList families = font.families();
    const QString family = families.isEmpty() ? font.family() : families.first();
    return {family.toStdString(), font.pixelSize(), font.bold()};
}

int UiTest_CursorShape() {
    return CurrentCursor();
}
