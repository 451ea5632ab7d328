// Panels: loading from the resource, showing, hiding, discarding, attributes, callbacks binding
// and the PNG snapshot.
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <set>

#include "platform/ui/ui_internal.h"

namespace ui {
namespace {

int g_nextHandle = 1;
std::vector<UirCallback> g_bindings;
std::set<std::string> g_reportedNames;

bool IsOurResourceFile(const char* file) {
    if (file == nullptr) return false;
    std::string name(file);
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name == "orvanta.uir";
}

const UirCallback* Binding(const char* name) {
    if (name == nullptr || *name == '\0') return nullptr;
    for (const auto& b : g_bindings)
        if (b.name != nullptr && std::string(b.name) == name) return &b;
    if (g_reportedNames.insert(name).second)
        std::fprintf(stderr, "orvanta ui: callback \"%s\" is not bound\n", name);
    return nullptr;
}

QWidget* ParentWidget(int parent) {
    Panel* p = FindPanel(parent);
    return p != nullptr ? p->widget.data() : nullptr;
}

// Child windows count their position from the parent's client area.
void PlaceWindow(Panel& p) {
    PanelWidget* w = p.widget;
    if (w == nullptr || p.sheetOf != 0) return;
    QWidget* parent = ParentWidget(p.parent);
    QRect area;
    if (parent != nullptr) {
        area = QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    } else {
        area = QRect(0, 0, 1280, 800);
    }
    const int x = p.left == VAL_AUTO_CENTER ? area.x() + (area.width() - w->width()) / 2 : area.x() + p.left;
    const int y = p.top == VAL_AUTO_CENTER ? area.y() + (area.height() - w->height()) / 2 : area.y() + p.top;
    w->setGeometry(x, y, w->width(), w->height());  // places the client area, as ATTR_LEFT/TOP read it
}

// Where a panel's client area lies: sheets relative to the panel holding the tabs, child windows
// relative to their parent's client area, top-level windows on the screen.
QPoint PanelPos(const Panel& p) {
    if (p.sheetOf != 0) {
        Panel* owner = FindPanel(p.sheetOf);
        if (owner != nullptr && owner->widget != nullptr)
            return p.widget->mapTo(owner->widget.data(), QPoint(0, 0));
        return p.widget->pos();
    }
    const QPoint global =
        p.widget->isHidden() ? p.widget->geometry().topLeft() : p.widget->mapToGlobal(QPoint(0, 0));
    QWidget* parent = ParentWidget(p.parent);
    return parent != nullptr ? global - parent->mapToGlobal(QPoint(0, 0)) : global;
}

void ApplyPanelLook(Panel& p) {
    if (p.widget == nullptr) return;
    QPalette pal = p.widget->palette();
    pal.setColor(QPalette::Window, ToQColor(p.backColor));
    p.widget->setPalette(pal);
    p.widget->setAutoFillBackground(true);
    p.widget->setWindowTitle(QString::fromStdString(p.title));
}

}  // namespace

std::map<int, std::unique_ptr<Panel>>& Panels() {
    static std::map<int, std::unique_ptr<Panel>> panels;
    return panels;
}

Panel* FindPanel(int handle) {
    auto it = Panels().find(handle);
    return it == Panels().end() ? nullptr : it->second.get();
}

Ctrl* FindCtrl(int panel, int control) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return nullptr;
    EnsureBuilt(*p);
    auto it = p->ctrls.find(control);
    return it == p->ctrls.end() ? nullptr : &it->second;
}

PanelWidget::PanelWidget(int handle, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), handle_(handle) {}

void PanelWidget::closeEvent(QCloseEvent* event) {
    // The panel stays; its owner decides what a close request means.
    event->ignore();
    Panel* p = FindPanel(handle_);
    if (p == nullptr) return;
    if (p->callback != nullptr) {
        SendPanelEvent(handle_, EVENT_CLOSE);
    } else if (p->parent == 0 && !p->popup && !AnyPopup()) {
        // A main window without a close handler: closing it ends the program the orderly way.
        QuitUserInterface(0);
    }
}

void PanelWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (Panel* p = FindPanel(handle_); p != nullptr && p->built) RelayoutPanel(*p);
}

// A key no control took commits the button that has it as its shortcut.
void PanelWidget::keyPressEvent(QKeyEvent* event) {
    const int key = KeyCode(event);
    if (key != 0 && CommitShortcut(handle_, key)) return;
    QWidget::keyPressEvent(event);
}

}  // namespace ui

using namespace ui;

void UirBindCallbacks(std::span<const UirCallback> table) {
    g_bindings.assign(table.begin(), table.end());
    g_reportedNames.clear();
}

namespace ui {
namespace {

void BuildControls(Panel& p) {
    for (const CtrlDef& cd : p.def->ctrls) {
        Ctrl& c = p.ctrls[cd.id];
        c.id = cd.id;
        c.def = &cd;
        c.kind = cd.kind;
        if (cd.callback != nullptr) {
            if (const UirCallback* b = Binding(cd.callback)) c.callback = b->control;
        }
        BuildCtrl(p, c, p.widget);
    }
    // Frames and filled boxes lie behind the controls they surround, the largest furthest back.
    std::vector<QWidget*> backdrops;
    for (auto& [id, c] : p.ctrls)
        if (c.kind == CtrlKind::Frame || (c.kind == CtrlKind::TextMsg && c.label.empty()))
            backdrops.push_back(c.widget);
    std::sort(backdrops.begin(), backdrops.end(),
              [](QWidget* a, QWidget* b) { return a->width() * a->height() < b->width() * b->height(); });
    for (QWidget* w : backdrops) w->lower();
}

int Load(int parent, const char* file, int resourceId, bool deferred, PanelBuiltPtr built) {
    if (!IsOurResourceFile(file)) return UIE_FILE;
    if (parent != 0 && FindPanel(parent) == nullptr) return UIE_BAD_PANEL;
    const PanelDef* def = nullptr;
    for (const PanelDef& d : UirPanels())
        if (d.id == resourceId) def = &d;
    if (def == nullptr) return UIE_BAD_RESOURCE;
    EnsureApp();

    auto panel = std::make_unique<Panel>();
    Panel& p = *panel;
    p.handle = g_nextHandle++;
    p.resourceId = resourceId;
    p.def = def;
    p.parent = parent;
    p.title = def->title != nullptr ? def->title : "";
    if (const UirCallback* b = Binding(def->callback)) p.callback = b->panel;

    QWidget* parentWidget = ParentWidget(parent);
    Qt::WindowFlags flags = Qt::Window;
    if (parentWidget != nullptr) {
        // Dialogs close through their own buttons, so that no edit is left half done.
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    }
    p.widget = new PanelWidget(p.handle, parentWidget, flags);
    const QSize size(std::max(def->width, 1), std::max(def->height, 1));
    if (def->resizable) {
        p.widget->setMinimumSize(size);
        p.widget->resize(size);
    } else {
        p.widget->setFixedSize(size);
    }
    p.widget->setAttribute(Qt::WA_QuitOnClose, false);
    ApplyPanelLook(p);
    p.built = !deferred;
    p.onBuilt = built;

    Panels()[p.handle] = std::move(panel);
    if (!deferred) BuildControls(p);
    return p.handle;
}

}  // namespace

void EnsureBuilt(Panel& p) {
    if (p.built) return;
    p.built = true;  // before the controls: building one looks the panel up again
    BuildControls(p);
    RelayoutPanel(p);  // a sheet may have grown with its tab control before it was built
    if (p.onBuilt != nullptr) p.onBuilt(p.handle);
}

}  // namespace ui

int LoadPanel(int parent, const char* file, int resourceId) {
    return Load(parent, file, resourceId, false, nullptr);
}

int LoadPanelDeferred(int parent, const char* file, int resourceId, PanelBuiltPtr built) {
    return Load(parent, file, resourceId, true, built);
}

int PanelControlsBuilt(int panel) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    return p->built ? 1 : 0;
}

int DisplayPanel(int panel) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    p->visible = true;
    if (p->sheetOf != 0) return UIE_NO_ERROR;  // the tab control shows its active sheet
    EnsureBuilt(*p);
    const bool wasHidden = p->widget->isHidden();
    if (wasHidden) PlaceWindow(*p);
    p->widget->show();
    if (QGuiApplication::platformName() != "offscreen") {  // nothing to raise without a screen
        p->widget->raise();
        p->widget->activateWindow();
    }
    return UIE_NO_ERROR;
}

int HidePanel(int panel) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    p->visible = false;
    if (p->sheetOf != 0) return UIE_NO_ERROR;
    if (p->popup) RemovePopup(panel);
    p->widget->hide();
    return UIE_NO_ERROR;
}

int DiscardPanel(int panel) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    // Children first, as their windows belong to this one.
    std::vector<int> children;
    for (auto& [h, q] : Panels())
        if (q->parent == panel || q->sheetOf == panel) children.push_back(h);
    for (int h : children) DiscardPanel(h);
    if (p->popup) RemovePopup(panel);
    if (p->sheetOf != 0) TabDetachSheet(panel);
    ForgetPanelEvents(panel);
    QPointer<PanelWidget> w = p->widget;
    Panels().erase(panel);
    if (w != nullptr) {
        w->hide();
        // A callback of one of its controls may still be running.
        w->deleteLater();
    }
    return UIE_NO_ERROR;
}

int GetActivePanel() {
    QWidget* w = QApplication::activeWindow();
    for (auto& [h, p] : Panels())
        if (p->widget == w) return h;
    return 0;
}

int SetActivePanel(int panel) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    p->widget->activateWindow();
    return UIE_NO_ERROR;
}

int GetActiveCtrl(int panel) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    return p->activeCtrl;
}

int SetActiveCtrl(int panel, int control) {
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr) return FindPanel(panel) == nullptr ? UIE_BAD_PANEL : UIE_BAD_CONTROL;
    FindPanel(panel)->activeCtrl = control;
    Programmatic quiet;
    if (c->widget != nullptr) c->widget->setFocus(Qt::OtherFocusReason);
    return UIE_NO_ERROR;
}

int SetPanelPos(int panel, int top, int left) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    p->top = top;
    p->left = left;
    if (p->sheetOf == 0) PlaceWindow(*p);
    return UIE_NO_ERROR;
}

int SetPanelAttribute(int panel, int attribute, int value) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    switch (attribute) {
        case ATTR_BACKCOLOR:
            p->backColor = value;
            ApplyPanelLook(*p);
            return UIE_NO_ERROR;
        case ATTR_LEFT:
            return SetPanelPos(panel, p->top, value);
        case ATTR_TOP:
            return SetPanelPos(panel, value, p->left);
        case ATTR_WIDTH:
        case ATTR_HEIGHT: {
            if (value < 1) return UIE_BAD_ATTRIBUTE;
            QSize s = p->widget->size();
            (attribute == ATTR_WIDTH ? s.rwidth() : s.rheight()) = value;
            if (p->def->resizable) {
                p->widget->resize(s.expandedTo(p->widget->minimumSize()));
            } else {
                p->widget->setFixedSize(s);
            }
            return UIE_NO_ERROR;
        }
        case ATTR_VISIBLE:
            return value ? DisplayPanel(panel) : HidePanel(panel);
        case ATTR_DIMMED:
            p->dimmed = value != 0;
            p->widget->setEnabled(!p->dimmed);
            return UIE_NO_ERROR;
        case ATTR_CHARSET:
            p->charset = value;  // Qt shows every language from UTF-8; kept for the callers
            return UIE_NO_ERROR;
        case ATTR_TITLE_CHARSET:
            p->titleCharset = value;
            return UIE_NO_ERROR;
        default:
            return UIE_BAD_ATTRIBUTE;
    }
}

int SetPanelAttribute(int panel, int attribute, const char* value) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    if (attribute != ATTR_TITLE) return UIE_BAD_ATTRIBUTE;
    p->title = value != nullptr ? value : "";
    ApplyPanelLook(*p);
    return UIE_NO_ERROR;
}

int SetPanelAttribute(int panel, int attribute, const std::string& value) {
    return SetPanelAttribute(panel, attribute, value.c_str());
}

int GetPanelAttribute(int panel, int attribute, int* value) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    if (value == nullptr) return UIE_FAILURE;
    switch (attribute) {
        case ATTR_BACKCOLOR:
            *value = p->backColor;
            break;
        case ATTR_LEFT:
            *value = p->sheetOf == 0 && p->left != VAL_AUTO_CENTER ? p->left : PanelPos(*p).x();
            break;
        case ATTR_TOP:
            *value = p->sheetOf == 0 && p->top != VAL_AUTO_CENTER ? p->top : PanelPos(*p).y();
            break;
        case ATTR_WIDTH:
            *value = p->widget->width();
            break;
        case ATTR_HEIGHT:
            *value = p->widget->height();
            break;
        case ATTR_VISIBLE:
            *value = p->visible ? 1 : 0;
            break;
        case ATTR_DIMMED:
            *value = p->dimmed ? 1 : 0;
            break;
        case ATTR_CHARSET:
            *value = p->charset;
            break;
        case ATTR_TITLE_CHARSET:
            *value = p->titleCharset;
            break;
        case ATTR_PANEL_PARENT:
            *value = p->parent;
            break;
        case ATTR_PANEL_RESOURCE_ID:
            *value = p->resourceId;
            break;
        default:
            return UIE_BAD_ATTRIBUTE;
    }
    return UIE_NO_ERROR;
}

int GetPanelAttribute(int panel, int attribute, std::string& value) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    if (attribute != ATTR_TITLE) return UIE_BAD_ATTRIBUTE;
    value = p->title;
    return UIE_NO_ERROR;
}

int InstallPanelCallback(int panel, PanelCallbackPtr callback, void* callbackData) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    p->callback = callback;
    p->callbackData = callbackData;
    return UIE_NO_ERROR;
}

int SavePanelImage(int panel, const char* path) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    if (path == nullptr || *path == '\0') return UIE_FILE;
    EnsureBuilt(*p);
    // Graphs draw from their own buffers; make sure they fit their widgets first.
    for (auto& [h, q] : Panels())
        for (auto& [id, c] : q->ctrls)
            if (c.graph != nullptr && c.graph->autoRefresh) GraphReplot(c, /*evenHidden=*/true);
    QPixmap image = p->widget->grab();
    // Child windows on show are drawn where they stand over the panel.
    QPainter painter(&image);
    for (auto& [h, q] : Panels()) {
        if (q->parent != panel || q->sheetOf != 0 || q->widget == nullptr || q->widget->isHidden()) continue;
        const QPoint at = p->widget->mapFromGlobal(q->widget->mapToGlobal(QPoint(0, 0)));
        const QSize size = q->widget->size();
        // Offscreen there is no window manager: draw a plain title bar and border ourselves.
        constexpr int kTitle = 24;
        const QRect bar(at.x() - 1, at.y() - kTitle, size.width() + 2, kTitle);
        painter.fillRect(bar, QColor(0x3A, 0x4A, 0x5E));
        painter.setPen(Qt::white);
        painter.drawText(bar.adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(q->title));
        painter.drawPixmap(at, q->widget->grab());
        painter.setPen(QColor(0x3A, 0x4A, 0x5E));
        painter.drawRect(QRect(at.x() - 1, at.y() - kTitle, size.width() + 1, size.height() + kTitle));
    }
    painter.end();
    return image.save(QString::fromUtf8(path), "PNG") ? UIE_NO_ERROR : UIE_FILE;
}
