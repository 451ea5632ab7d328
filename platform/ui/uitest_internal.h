#pragma once
// What the test helpers need from the library's inside.
#include <deque>
#include <string>
#include <vector>

#include "platform/ui/ui_internal.h"
#include "platform/ui/uitest.h"

namespace ui {

struct ScriptStep {
    enum Kind { Text, Select, Commit } kind;
    int resourceId;
    int control;
    std::string text;
    int index;
};
std::deque<ScriptStep>& Script();
extern bool g_testMode;
extern double g_virtualTime;
void ResetEvents();
void ResetTimers();  // every timer and queued file answer dropped
int CurrentCursor();
std::vector<UiTestColumn> ListColumns(const std::string& label);
std::vector<UiTestCanvasOp> CanvasOps(QWidget* canvas);
const GraphState* GraphOf(int panel, int control);
bool TabClick(int panel, int tabControl, int index);

}  // namespace ui
