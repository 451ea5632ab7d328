// Callbacks, the commit queue behind GetUserEvent, modal popups, the event loop, cursors and the
// time hooks.
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <thread>

#include "platform/ui/ui_internal.h"
#include "platform/ui/uitest_internal.h"

namespace ui {
namespace {

struct Commit {
    int panel, control;
};
std::deque<Commit> g_commits;
std::vector<int> g_popups;
std::vector<QEventLoop*> g_waitLoops;
std::vector<QEventLoop*> g_runLoops;
bool g_quitPending = false;
int g_quitCode = 0;
bool g_waitCursor = false;
int g_mouseCursor = VAL_DEFAULT_CURSOR;
int g_breakOnErrors = 1;
DelayHook g_delayHook = nullptr;
ClockHook g_clockHook = nullptr;

bool IsPopup(int panel) {
    return std::find(g_popups.begin(), g_popups.end(), panel) != g_popups.end();
}

Qt::CursorShape Shape(int cursor) {
    switch (cursor) {
        case VAL_CHECK_CURSOR:
            return Qt::PointingHandCursor;
        case VAL_CROSS_HAIR_CURSOR:
            return Qt::CrossCursor;
        case VAL_BOX_CURSOR:
            return Qt::SizeAllCursor;
        case VAL_POINTING_FINGER_CURSOR:
            return Qt::PointingHandCursor;
        case VAL_OPEN_HAND_CURSOR:
            return Qt::OpenHandCursor;
        case VAL_HOUR_GLASS_CURSOR:
            return Qt::WaitCursor;
        case VAL_SIZE_CURSOR:
            return Qt::SizeFDiagCursor;
        case VAL_GROUP_CURSOR:
            return Qt::DragCopyCursor;
        default:
            return Qt::ArrowCursor;
    }
}

// Resolves a queued answer to a loaded panel: the top popup when it matches, else the newest
// panel loaded from that resource.
int ResolvePanel(int resourceId) {
    if (!g_popups.empty()) {
        Panel* top = FindPanel(g_popups.back());
        if (top != nullptr && (resourceId == 0 || top->resourceId == resourceId)) return top->handle;
    }
    int found = 0;
    for (auto& [h, p] : Panels())
        if (p->resourceId == resourceId) found = h;
    return found;
}

}  // namespace

bool g_testMode = false;
double g_virtualTime = 0.0;

std::deque<ScriptStep>& Script() {
    static std::deque<ScriptStep> steps;
    return steps;
}

int SendCtrlEvent(int panel, int control, int event, int data1, int data2) {
    Ctrl* c = FindCtrl(panel, control);
    if (c == nullptr || c->callback == nullptr) return 0;
    const CtrlCallbackPtr callback = c->callback;
    void* data = c->callbackData;
    return callback(panel, control, event, data, data1, data2);
}

int SendPanelEvent(int panel, int event, int data1, int data2) {
    Panel* p = FindPanel(panel);
    if (p == nullptr || p->callback == nullptr) return 0;
    const PanelCallbackPtr callback = p->callback;
    void* data = p->callbackData;
    return callback(panel, event, data, data1, data2);
}

void UserCommit(int panel, int control) {
    SendCtrlEvent(panel, control, EVENT_COMMIT);
    // Only a dialog that someone waits for keeps its commits; others would answer a later,
    // unrelated question.
    if (FindCtrl(panel, control) == nullptr) return;
    if (!IsPopup(panel) && g_waitLoops.empty()) return;
    g_commits.push_back({panel, control});
    if (!g_waitLoops.empty()) g_waitLoops.back()->quit();
}

bool AnyPopup() {
    return !g_popups.empty();
}

void ForgetPanelEvents(int panel) {
    std::erase_if(g_commits, [panel](const Commit& c) { return c.panel == panel; });
}

void ResetEvents() {
    g_commits.clear();
    g_popups.clear();
    Script().clear();
    g_quitPending = false;
    if (g_waitCursor) QApplication::restoreOverrideCursor();
    g_waitCursor = false;
    g_mouseCursor = VAL_DEFAULT_CURSOR;
}

int CurrentCursor() {
    return g_waitCursor ? VAL_HOUR_GLASS_CURSOR : g_mouseCursor;
}

int ApplyScriptStep() {
    ScriptStep step = Script().front();
    Script().pop_front();
    const int panel = ResolvePanel(step.resourceId);
    if (panel == 0) {
        std::fprintf(stderr, "orvanta ui: queued answer for panel resource %d finds no such panel\n",
                     step.resourceId);
        return UIE_BAD_PANEL;
    }
    switch (step.kind) {
        case ScriptStep::Text:
            return UiTest_Type(panel, step.control, step.text);
        case ScriptStep::Select:
            return UiTest_SelectIndex(panel, step.control, step.index);
        case ScriptStep::Commit:
            return UiTest_Commit(panel, step.control);
        case ScriptStep::Key:
            return UiTest_PressKey(panel, step.control, step.index);
    }
    return UIE_FAILURE;
}

}  // namespace ui

using namespace ui;

int GetUserEvent(int wait, int* panel, int* control) {
    EnsureApp();
    for (;;) {
        if (!g_commits.empty()) {
            const Commit c = g_commits.front();
            g_commits.pop_front();
            if (panel != nullptr) *panel = c.panel;
            if (control != nullptr) *control = c.control;
            return EVENT_COMMIT;
        }
        if (!Script().empty()) {
            // The step runs as if the operator acted while we wait.
            QEventLoop marker;
            g_waitLoops.push_back(&marker);
            ApplyScriptStep();
            g_waitLoops.pop_back();
            continue;
        }
        if (!wait) {
            QCoreApplication::processEvents();
            if (!g_commits.empty()) continue;
            return EVENT_NONE;
        }
        if (g_testMode) {
            std::fprintf(stderr,
                         "orvanta ui: GetUserEvent waits for the operator, but no answer is queued\n");
            std::abort();
        }
        QEventLoop loop;
        g_waitLoops.push_back(&loop);
        loop.exec();
        g_waitLoops.pop_back();
    }
}

int InstallPopup(int panel) {
    Panel* p = FindPanel(panel);
    if (p == nullptr) return UIE_BAD_PANEL;
    if (p->sheetOf != 0) return UIE_NOT_A_POPUP;
    if (IsPopup(panel)) return UIE_NO_ERROR;
    p->widget->hide();
    p->widget->setWindowModality(Qt::ApplicationModal);
    g_popups.push_back(panel);
    p->popup = true;
    DisplayPanel(panel);
    return UIE_NO_ERROR;
}

int RemovePopup(int panel) {
    if (g_popups.empty()) return UIE_NOT_A_POPUP;
    if (panel == 0) panel = g_popups.back();
    if (!IsPopup(panel)) return UIE_NOT_A_POPUP;
    std::erase(g_popups, panel);
    ForgetPanelEvents(panel);
    if (Panel* p = FindPanel(panel)) {
        p->popup = false;
        p->visible = false;
        p->widget->hide();
        p->widget->setWindowModality(Qt::NonModal);
    }
    return UIE_NO_ERROR;
}

int RunUserInterface() {
    EnsureApp();
    if (g_quitPending) {
        g_quitPending = false;
        return g_quitCode;
    }
    QEventLoop loop;
    g_runLoops.push_back(&loop);
    const int code = loop.exec();
    g_runLoops.pop_back();
    return code;
}

int QuitUserInterface(int code) {
    if (g_runLoops.empty()) {
        g_quitPending = true;
        g_quitCode = code;
        return UIE_NO_ERROR;
    }
    g_runLoops.back()->exit(code);
    return UIE_NO_ERROR;
}

int ProcessDrawEvents() {
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return UIE_NO_ERROR;
}

int ProcessSystemEvents() {
    if (QCoreApplication::instance() != nullptr) QCoreApplication::processEvents();
    return UIE_NO_ERROR;
}

int SetBreakOnLibraryErrors(int on) {
    const int old = g_breakOnErrors;
    g_breakOnErrors = on;
    return old;
}

int SetWaitCursor(int on) {
    EnsureApp();
    if ((on != 0) == g_waitCursor) return UIE_NO_ERROR;
    g_waitCursor = on != 0;
    if (g_waitCursor)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    return UIE_NO_ERROR;
}

int GetWaitCursorState() {
    return g_waitCursor ? 1 : 0;
}

int SetMouseCursor(int cursor) {
    g_mouseCursor = cursor;
    for (auto& [h, p] : Panels()) {
        if (p->widget == nullptr || p->sheetOf != 0) continue;
        if (cursor == VAL_DEFAULT_CURSOR)
            p->widget->unsetCursor();
        else
            p->widget->setCursor(Shape(cursor));
    }
    return UIE_NO_ERROR;
}

int GetMouseCursor(int* cursor) {
    if (cursor == nullptr) return UIE_FAILURE;
    *cursor = g_mouseCursor;
    return UIE_NO_ERROR;
}

DelayHook SetDelayHook(DelayHook hook) {
    const DelayHook old = g_delayHook;
    g_delayHook = hook;
    return old;
}

ClockHook SetClockHook(ClockHook hook) {
    const ClockHook old = g_clockHook;
    g_clockHook = hook;
    return old;
}

void Delay(double seconds) {
    if (!(seconds > 0.0)) return;
    if (g_delayHook != nullptr) {
        g_delayHook(seconds);
        return;
    }
    if (g_testMode) {
        g_virtualTime += seconds;
        return;
    }
    // A bounded wait: an absurd request does not freeze the program for ever.
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(std::min(seconds, 3600.0)));
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        const Clock::duration left = end - now;
        std::this_thread::sleep_for(std::min<Clock::duration>(left, std::chrono::milliseconds(20)));
        ProcessDrawEvents();
    }
}

double Timer() {
    if (g_clockHook != nullptr) return g_clockHook();
    if (g_testMode) return g_virtualTime;
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
