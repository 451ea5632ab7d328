// Program keys: a key that works in every window of the program, caught before any control sees
// it, so that a text field with the focus cannot swallow it.
#include <QApplication>
#include <QKeyEvent>
#include <map>
#include <utility>

#include "platform/ui/ui_internal.h"

namespace ui {
namespace {

std::map<int, std::pair<int, int>>& Keys() {
    static std::map<int, std::pair<int, int>> keys;  // key -> (panel, control)
    return keys;
}

class ProgramKeyFilter : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        // The shortcut override comes first: taking it keeps a text field from using the key.
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
        if (!obj->isWidgetType() || AnyPopup()) return false;
        const auto it = Keys().find(KeyCode(static_cast<QKeyEvent*>(e)));
        if (it == Keys().end()) return false;
        if (e->type() == QEvent::ShortcutOverride) {
            e->accept();
            return true;
        }
        const auto [panel, control] = it->second;
        Ctrl* c = FindCtrl(panel, control);
        if (c == nullptr || !c->visible || c->dimmed || c->widget == nullptr) return false;
        UserCommit(panel, control);
        return true;
    }
};

}  // namespace
}  // namespace ui

using namespace ui;

int SetProgramKey(int key, int panel, int control) {
    if (key == 0) return UIE_FAILURE;
    if (control == 0) {
        Keys().erase(key);
        return UIE_NO_ERROR;
    }
    if (FindCtrl(panel, control) == nullptr)
        return FindPanel(panel) == nullptr ? UIE_BAD_PANEL : UIE_BAD_CONTROL;
    EnsureApp();
    static ProgramKeyFilter* filter = nullptr;
    if (filter == nullptr) {
        filter = new ProgramKeyFilter();
        qApp->installEventFilter(filter);
    }
    Keys()[key] = {panel, control};
    return UIE_NO_ERROR;
}
