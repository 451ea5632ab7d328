// Tab sheets: a canvas turned into a tab bar over an area that shows the active sheet panel.
#include "platform/ui/easytab.h"

#include <QTabBar>

#include "platform/ui/uitest_internal.h"

namespace ui {
namespace {

// Turns a canvas control into a tab bar above an area that holds sheet panels, and keeps bar, area
// and sheets in step. The state sits in the control's TabState: an ordered list of sheet handles,
// the active index and the widgets. A sheet's place in that list must equal its tab index, as the
// code uses one for the other. Calls change this state first, then Show makes the widgets follow
// the active index and Layout fits the sizes. A canvas must be converted before sheets can be
// attached. Bar changes that could move the current tab run under a Programmatic guard, so they
// send no events.
Ctrl* TabCtrl(int panel, int control, int* status) {
    if (FindPanel(panel) == nullptr) {
        *status = UIE_BAD_PANEL;
        return nullptr;
    }
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->widget == nullptr) {
        *status = UIE_BAD_CONTROL;
        return nullptr;
    }
    if (!c->isTab) {
        *status = UIE_BAD_ATTRIBUTE;
        return nullptr;
    }
    *status = UIE_NO_ERROR;
    return c;
}

// With sheets {12, 15, 19}, handle 15 gives 1 and handle 7 gives -1, which must not be used as an
// index.
int SheetIndex(const TabState& t, int sheet) {
    for (std::size_t i = 0; i < t.sheets.size(); ++i)
        if (t.sheets[i] == sheet) return static_cast<int>(i);
    return -1;
}

// Has to run again whenever the bar's height hint may have changed: after a new tab, font or
// label.
void Layout(Ctrl& c) {
    TabState& t = *c.tab;
    const QSize size = c.widget->size();
    const int barHeight = t.bar->sizeHint().height();
    t.bar->setGeometry(0, 0, size.width(), barHeight);
    // The area overlaps the bar's last pixel row. A box 300 high with a bar of 24 puts the area at
    // y 23 with height 277, ending at 300.
    t.area->setGeometry(0, barHeight - 1, size.width(), std::max(1, size.height() - barHeight + 1));
    // A resizable sheet fills the area inside its border; never smaller than its table says.
    for (int sheet : t.sheets) {
        Panel* p = FindPanel(sheet);
        if (p == nullptr || p->widget == nullptr || !p->def->resizable) continue;
        // The 2 is one border pixel on each side, matching the move to (1, 1) in Attach. An area
        // 400 wide gives 398, but a sheet defined as 450 wide stays 450 and is clipped.
        p->widget->resize(std::max(p->def->width, t.area->width() - 2),
                          std::max(p->def->height, t.area->height() - 2));
    }
}

// Makes the widgets follow t.active without changing it, so it also serves to undo a move the bar
// made by itself.
void Show(TabState& t) {
    for (std::size_t i = 0; i < t.sheets.size(); ++i) {
        Panel* p = FindPanel(t.sheets[i]);
        if (p == nullptr || p->widget == nullptr) continue;
        const bool active = static_cast<int>(i) == t.active;
        // Built before it becomes visible; sheets that are never raised are not built here.
        if (active) EnsureBuilt(*p);
        p->widget->setVisible(active);
    }
    // setCurrentIndex emits currentChanged, and without the guard the handler would take that for
    // the operator's choice.
    Programmatic quiet;
    if (t.active >= 0) t.bar->setCurrentIndex(t.active);
}

// The operator chose tab index: raise it, then tell the sheet left and the sheet entered.
void Switch(int panel, int control, int index) {
    int status = 0;
    Ctrl* c = TabCtrl(panel, control, &status);
    if (c == nullptr) return;
    TabState& t = *c->tab;
    const bool valid = index >= 0 && index < static_cast<int>(t.sheets.size());
    // The bar has already moved when its signal arrives, so a refused index needs more than a
    // plain return.
    if (!valid || index == t.active || !t.bar->isTabEnabled(index)) {
        Show(t);  // puts the bar back on the active tab
        return;
    }
    // 0 means no sheet was active; then only the entered sheet is told.
    const int left = t.active >= 0 ? t.sheets[static_cast<std::size_t>(t.active)] : 0;
    const int entered = t.sheets[static_cast<std::size_t>(index)];
    // Set before the events go out, so a callback that asks for the active panel gets the new
    // sheet.
    t.active = index;
    Show(t);
    // A callback may detach or discard sheets, so from here on only the copied handles are used,
    // not t or c.
    if (left != 0) SendPanelEvent(left, EVENT_TAB_CHANGED, left, entered);
    SendPanelEvent(entered, EVENT_TAB_CHANGED, left, entered);
}

// Appends the panel as the last tab. The first sheet becomes active, later ones stay hidden until
// chosen. A panel that is already a sheet is left alone.
void Attach(int panel, int control, int sheet) {
    int status = 0;
    Ctrl* c = TabCtrl(panel, control, &status);
    Panel* p = FindPanel(sheet);
    if (c == nullptr || p == nullptr || p->sheetOf != 0) return;
    TabState& t = *c->tab;
    // Records the owning panel, not the tab control, which is why TabDetachSheet has to search the
    // owner's controls.
    p->sheetOf = panel;
    p->visible = true;
    // The Qt::Widget flag turns a window into a plain child. Qt hides a widget when its parent
    // changes, so the Show at the end is needed to bring it back.
    p->widget->setParent(t.area, Qt::Widget);
    p->widget->move(1, 1);  // inside the area's border
    t.sheets.push_back(sheet);
    {
        // QTabBar makes its first tab current by itself and emits currentChanged.
        Programmatic quiet;
        t.bar->addTab(QString::fromStdString(p->title));
    }
    if (t.active < 0) t.active = 0;
    Layout(*c);  // the bar has its height only once it holds a tab
    Show(t);
}

}  // namespace

void TabLayout(Ctrl& c) {
    if (c.isTab && c.tab != nullptr && c.widget != nullptr) Layout(c);
}

// Takes the operator's path, events included. True means only that the control is a tab control;
// Switch may still have refused the index.
bool TabClick(int panel, int control, int index) {
    int status = 0;
    if (TabCtrl(panel, control, &status) == nullptr) return false;
    Switch(panel, control, index);
    return true;
}

// Removes the tab and the list entry only; the panel's widget is neither hidden nor given another
// parent here.
void TabDetachSheet(int sheet) {
    Panel* p = FindPanel(sheet);
    if (p == nullptr || p->sheetOf == 0) return;
    Panel* owner = FindPanel(p->sheetOf);
    p->sheetOf = 0;
    if (owner == nullptr) return;
    for (auto& [id, c] : owner->ctrls) {
        if (!c.isTab) continue;
        TabState& t = *c.tab;
        const int i = SheetIndex(t, sheet);
        if (i < 0) continue;
        // Remembered by handle, because the erase shifts the indices behind it.
        const int activeSheet = t.active >= 0 ? t.sheets[static_cast<std::size_t>(t.active)] : 0;
        t.sheets.erase(t.sheets.begin() + i);
        {
            Programmatic quiet;
            t.bar->removeTab(i);
        }
        // With sheets {5, 6, 7} and 7 active, removing 5 leaves 7 active at index 1. Removing 7
        // itself gives -1, raised to 0, so the first sheet takes over.
        t.active = t.sheets.empty() ? -1 : std::max(0, SheetIndex(t, activeSheet));
        Show(t);
    }
}

}  // namespace ui

using namespace ui;

// Puts a new box in the canvas's place, with the same parent, geometry and control id, so the
// program's id stays valid.
int EasyTab_ConvertFromCanvas(int panel, int canvasControl) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    Ctrl* c = FindCtrl(panel, canvasControl);
    if (c == nullptr || c->widget == nullptr) return UIE_BAD_CONTROL;
    // The kind stays Canvas after conversion, so without this test a second call would replace the
    // TabState and lose its sheets.
    if (c->isTab) return canvasControl;
    if (c->kind != CtrlKind::Canvas) return UIE_BAD_ATTRIBUTE;
    QWidget* canvas = c->widget;
    auto* box = new QWidget(canvas->parentWidget());
    box->setGeometry(canvas->geometry());
    box->setProperty("uiPanel", panel);
    box->setProperty("uiCtrl", canvasControl);
    c->tab = std::make_unique<TabState>();
    TabState& t = *c->tab;
    t.area = new QWidget(box);
    t.area->setObjectName("easyTabArea");
    t.area->setAttribute(Qt::WA_StyledBackground, true);
    t.bar = new QTabBar(box);
    t.bar->setFocusPolicy(Qt::NoFocus);
    t.bar->setDrawBase(false);
    t.bar->setExpanding(false);
    t.bar->setUsesScrollButtons(true);
    const int control = canvasControl;
    // Captures ids rather than the Ctrl pointer, so each signal looks the control up afresh. With
    // the bar as context object, the connection ends when the bar is destroyed.
    QObject::connect(t.bar, &QTabBar::currentChanged, t.bar, [panel, control](int index) {
        if (g_programmatic == 0) Switch(panel, control, index);
    });
    c->widget = box;
    c->isTab = true;
    box->setVisible(c->visible);
    box->setEnabled(!c->dimmed);
    canvas->hide();
    // Deletion waits for the event loop, so a conversion started from one of the canvas's own
    // events does not destroy it midway.
    canvas->deleteLater();
    Layout(*c);
    return canvasControl;
}

int EasyTab_LoadPanels(int panel, int tabControl, int, const char* file, void*,
                       std::initializer_list<EasyTabSheet> sheets) {
    int status = 0;
    if (TabCtrl(panel, tabControl, &status) == nullptr) {
        for (const auto& s : sheets)
            if (s.handle != nullptr) *s.handle = status;
        return status;
    }
    int result = UIE_NO_ERROR;
    for (const auto& s : sheets) {
        const int h = LoadPanel(panel, file, s.resourceId);
        if (s.handle != nullptr) *s.handle = h;
        if (h < 0) {
            // The last failure is the one returned. If the second of three panels fails, the first
            // and third still become tabs.
            result = h;
            continue;
        }
        Attach(panel, tabControl, h);
    }
    return result;
}

int EasyTab_AddPanels(int panel, int tabControl, int, std::initializer_list<int> sheetPanels) {
    int status = 0;
    if (TabCtrl(panel, tabControl, &status) == nullptr) return status;
    for (int h : sheetPanels) {
        Panel* p = FindPanel(h);
        // Attach sets sheetOf, so a handle listed twice is attached once and the repeat reports
        // UIE_BAD_PANEL.
        if (p == nullptr || p->parent != panel || p->sheetOf != 0) {
            status = UIE_BAD_PANEL;
            continue;
        }
        Attach(panel, tabControl, h);
    }
    return status;
}

int EasyTab_SetAttribute(int panel, int tabControl, int attribute, int value) {
    int status = 0;
    Ctrl* c = TabCtrl(panel, tabControl, &status);
    if (c == nullptr) return status;
    TabState& t = *c->tab;
    if (attribute != ATTR_EASY_TAB_ACTIVE_PANEL) return UIE_BAD_ATTRIBUTE;
    // The value is a sheet's panel handle, not a tab index.
    const int i = SheetIndex(t, value);
    if (i < 0) return UIE_BAD_PANEL;
    t.active = i;  // the program's choice: no tab-change event
    Show(t);
    return UIE_NO_ERROR;
}

int EasyTab_SetAttribute(int panel, int tabControl, int attribute, const char* value) {
    int status = 0;
    Ctrl* c = TabCtrl(panel, tabControl, &status);
    if (c == nullptr) return status;
    if (attribute != ATTR_EASY_TAB_LABEL_FONT) return UIE_BAD_ATTRIBUTE;
    TabState& t = *c->tab;
    t.font = value != nullptr ? value : "";
    t.bar->setFont(FontByName(t.font, c->widget->font()));
    Layout(*c);
    return UIE_NO_ERROR;
}

int EasyTab_GetAttribute(int panel, int tabControl, int attribute, int* value) {
    int status = 0;
    Ctrl* c = TabCtrl(panel, tabControl, &status);
    if (c == nullptr) return status;
    if (value == nullptr) return UIE_FAILURE;
    const TabState& t = *c->tab;
    switch (attribute) {
        case ATTR_EASY_TAB_ACTIVE_PANEL:
            *value = t.active >= 0 ? t.sheets[static_cast<std::size_t>(t.active)] : 0;
            return UIE_NO_ERROR;
        case ATTR_EASY_TAB_NUM_SHEETS:
            *value = static_cast<int>(t.sheets.size());
            return UIE_NO_ERROR;
        default:
            return UIE_BAD_ATTRIBUTE;
    }
}

int EasyTab_SetTabAttribute(int panel, int tabControl, int sheetPanel, int attribute, int value) {
    int status = 0;
    Ctrl* c = TabCtrl(panel, tabControl, &status);
    if (c == nullptr) return status;
    TabState& t = *c->tab;
    const int i = SheetIndex(t, sheetPanel);
    if (i < 0) return UIE_BAD_PANEL;
    // Disabling or hiding the current tab makes QTabBar pick another and emit currentChanged. The
    // guard keeps t.active as it was, and the final Show puts the bar back on it.
    Programmatic quiet;
    switch (attribute) {
        case ATTR_EASY_TAB_DIMMED:
            t.bar->setTabEnabled(i, value == 0);
            // A dimmed sheet takes no input either, also while it is the one on show.
            if (Panel* sheet = FindPanel(sheetPanel); sheet != nullptr && sheet->widget != nullptr)
                sheet->widget->setEnabled(value == 0 && !sheet->dimmed);
            break;
        case ATTR_EASY_TAB_VISIBLE:
            t.bar->setTabVisible(i, value != 0);
            break;
        default:
            return UIE_BAD_ATTRIBUTE;
    }
    Show(t);
    return UIE_NO_ERROR;
}

int EasyTab_SetTabAttribute(int panel, int tabControl, int sheetPanel, int attribute, const char* value) {
    int status = 0;
    Ctrl* c = TabCtrl(panel, tabControl, &status);
    if (c == nullptr) return status;
    TabState& t = *c->tab;
    const int i = SheetIndex(t, sheetPanel);
    if (i < 0) return UIE_BAD_PANEL;
    if (attribute != ATTR_EASY_TAB_LABEL_TEXT) return UIE_BAD_ATTRIBUTE;
    t.bar->setTabText(i, QString::fromUtf8(value != nullptr ? value : ""));
    Layout(*c);
    return UIE_NO_ERROR;
}

// Reads both states from the bar, where the setter put them. On an error *value is left untouched.
int EasyTab_GetTabAttribute(int panel, int tabControl, int sheetPanel, int attribute, int* value) {
    int status = 0;
    Ctrl* c = TabCtrl(panel, tabControl, &status);
    if (c == nullptr) return status;
    if (value == nullptr) return UIE_FAILURE;
    TabState& t = *c->tab;
    const int i = SheetIndex(t, sheetPanel);
    if (i < 0) return UIE_BAD_PANEL;
    switch (attribute) {
        case ATTR_EASY_TAB_DIMMED:
            *value = t.bar->isTabEnabled(i) ? 0 : 1;
            return UIE_NO_ERROR;
        case ATTR_EASY_TAB_VISIBLE:
            *value = t.bar->isTabVisible(i) ? 1 : 0;
            return UIE_NO_ERROR;
        default:
            return UIE_BAD_ATTRIBUTE;
    }
}
