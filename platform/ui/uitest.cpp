// Test helpers: operator input through the same paths as real input, and read-back of the screen.
#include <qcustomplot.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>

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
    switch (c->kind) {
        case CtrlKind::Command:
            return c->buttonColor >= 0 ? c->buttonColor : 0xE6E9EE;
        case CtrlKind::Toggle: {
            int v = 0;
            GetCtrlVal(panel, control, &v);
            if (v) return c->onColor >= 0 ? c->onColor : 0x9FB6D6;
            if (c->offColor >= 0) return c->offColor;
            return c->buttonColor >= 0 ? c->buttonColor : 0xE6E9EE;
        }
        case CtrlKind::Led:
            return LampOn(c->widget) ? c->onColor : c->offColor;
        case CtrlKind::Numeric:
            if (c->isColor) return c->pickedColor;
            return c->textBg >= 0 ? c->textBg : VAL_TRANSPARENT;
        default:
            return c->textBg >= 0 ? c->textBg : VAL_TRANSPARENT;
    }
}

int UiTest_TextColor(int panel, int control) {
    int v = -1;
    const int attribute =
        Live(panel, control) != nullptr && (FindCtrl(panel, control)->kind == CtrlKind::Command ||
                                            FindCtrl(panel, control)->kind == CtrlKind::Toggle)
            ? ATTR_LABEL_COLOR
            : ATTR_TEXT_COLOR;
    GetCtrlAttribute(panel, control, attribute, &v);
    return v;
}

bool UiTest_HasFocus(int panel, int control) {
    return GetActiveCtrl(panel) == control;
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
