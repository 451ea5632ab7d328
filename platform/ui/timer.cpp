// Timers on the user-interface thread, and the platform's file and folder dialogs.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>

#include "platform/ui/ui_internal.h"
#include "platform/ui/uitest_internal.h"

namespace ui {
namespace {

// Runs the program's timers by id and answers file and folder dialogs. A QTimer's timeout calls
// Tick, which finds the entry and runs its callback; in test mode the QTimers are not started and
// UiTest_TickTimers calls Tick instead. The dialogs first try the queue filled by UiTest_QueueFile
// and open a Qt dialog only when it gives no answer. ResetTimers empties both.
struct TimerState {
    std::unique_ptr<QTimer> timer;
    TimerCallbackPtr callback = nullptr;
    void* data = nullptr;
    bool running = false;  // its callback is under way (it may have opened a dialog)
};

std::map<int, TimerState>& Timers() {
    static std::map<int, TimerState> timers;
    return timers;
}
int g_nextTimer = 1;

std::deque<std::string>& FileAnswers() {
    static std::deque<std::string> answers;
    return answers;
}

void Tick(int id) {
    auto it = Timers().find(id);
    // A callback that opens a dialog lets the event loop run, so its timer may fire again
    // meanwhile. Such ticks are dropped, not made up for.
    if (it == Timers().end() || it->second.running) return;
    it->second.running = true;
    // Copied out because the callback may discard its timer, after which the entry no longer
    // exists.
    const TimerCallbackPtr callback = it->second.callback;
    void* data = it->second.data;
    callback(id, data);
    // The callback may have discarded its own timer.
    if (auto again = Timers().find(id); again != Timers().end()) again->second.running = false;
}

// A modal window comes first, so that the file dialog opens over it and not behind it.
QWidget* DialogParent() {
    QWidget* w = QApplication::activeModalWidget();
    return w != nullptr ? w : QApplication::activeWindow();
}

// A queued answer stands for the operator (tests, the screenshot tool); in tests nothing to answer
// ends the test clearly.
bool TestAnswer(std::string& path) {
    if (FileAnswers().empty() && !g_testMode) return false;
    if (FileAnswers().empty()) {
        std::fprintf(stderr, "orvanta ui: a file dialog waits for the operator, but no answer is queued\n");
        std::abort();
    }
    path = FileAnswers().front();
    FileAnswers().pop_front();
    return true;
}

}  // namespace

void ResetTimers() {
    Timers().clear();
    FileAnswers().clear();
}

}  // namespace ui

using namespace ui;

int NewTimer(double intervalSeconds, TimerCallbackPtr callback, void* callbackData) {
    // Written as a negated comparison so that NaN is refused too.
    if (callback == nullptr || !(intervalSeconds > 0.0)) return UIE_FAILURE;
    EnsureApp();
    const int id = g_nextTimer++;
    TimerState& t = Timers()[id];
    t.callback = callback;
    t.data = callbackData;
    t.timer = std::make_unique<QTimer>();
    // Rounded to whole milliseconds and capped at an hour: 0.0296 s gives 30. Below half a
    // millisecond it becomes 0, which Qt fires as often as the event loop allows.
    t.timer->setInterval(static_cast<int>(std::min(intervalSeconds, 3600.0) * 1000.0 + 0.5));
    // Holds the id and not the entry, so a timeout after the discard finds nothing and does
    // nothing.
    QObject::connect(t.timer.get(), &QTimer::timeout, [id] { Tick(id); });
    if (!g_testMode) t.timer->start();
    return id;
}

int DiscardTimer(int timer) {
    auto it = Timers().find(timer);
    if (it == Timers().end()) return UIE_FAILURE;
    // A timer discarded from its own callback is deleted once that has returned.
    it->second.timer.release()->deleteLater();
    Timers().erase(it);
    return UIE_NO_ERROR;
}

int FileSelectPopup(const std::string& defaultDirectory, const std::string& fileTypes,
                    const std::string& title, int buttonLabel, std::string& pathName) {
    EnsureApp();
    std::string chosen;
    if (!TestAnswer(chosen)) {
        const QString dir = QString::fromStdString(defaultDirectory);
        const QString filter = QString::fromStdString(fileTypes);
        const QString caption = QString::fromStdString(title);
        const QString path = buttonLabel == VAL_SAVE_BUTTON
                                 ? QFileDialog::getSaveFileName(DialogParent(), caption, dir, filter)
                                 : QFileDialog::getOpenFileName(DialogParent(), caption, dir, filter);
        chosen = path.toStdString();
    }
    // Empty means the operator cancelled, and pathName keeps its old value. Queueing an empty path
    // plays a cancel in a test.
    if (chosen.empty()) return VAL_NO_FILE_SELECTED;
    pathName = chosen;
    return QFileInfo::exists(QString::fromStdString(chosen)) ? VAL_EXISTING_FILE_SELECTED
                                                             : VAL_NEW_FILE_SELECTED;
}

int DirSelectPopup(const std::string& defaultDirectory, const std::string& title, std::string& pathName) {
    EnsureApp();
    std::string chosen;
    if (!TestAnswer(chosen)) {
        chosen = QFileDialog::getExistingDirectory(DialogParent(), QString::fromStdString(title),
                                                   QString::fromStdString(defaultDirectory))
                     .toStdString();
    }
    if (chosen.empty()) return VAL_NO_FILE_SELECTED;
    pathName = chosen;
    return VAL_DIRECTORY_SELECTED;
}

void UiTest_QueueFile(const std::string& path) {
    FileAnswers().push_back(path);
}

void UiTest_TickTimers() {
    // Ids are copied first, as callbacks may add or discard timers. New ones wait for the next
    // call, and Tick skips those that are gone.
    std::vector<int> ids;
    for (const auto& [id, t] : Timers()) ids.push_back(id);
    for (int id : ids) Tick(id);
}

int UiTest_LiveTimers() {
    return static_cast<int>(Timers().size());
}
