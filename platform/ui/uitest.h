#pragma once
// Helpers for headless tests: act as the operator would, and read back what the screen shows.
// Not for the program's own code.
#include <string>
#include <vector>

#include "platform/ui/userint.h"

// Discards every panel, empties the event queues, makes Delay and Timer instant (a virtual
// clock) and makes a GetUserEvent wait with nothing queued end the test with a message instead
// of waiting for ever.
void UiTest_Reset();
double UiTest_VirtualTime();  // seconds passed through Delay since the reset

// Operator input. Each returns a negative status when the control cannot take it.
int UiTest_Type(int panel, int control, const std::string& text);           // types, no Enter yet
int UiTest_TypeAndCommit(int panel, int control, const std::string& text);  // types and presses Enter
int UiTest_LeaveField(int panel, int control);              // focus leaves: commits a changed string
int UiTest_Click(int panel, int control);                   // button, toggle or check box
int UiTest_SelectIndex(int panel, int control, int index);  // ring or list row chosen by the operator
int UiTest_PickColor(int panel, int control, int color);    // colour picker: the operator's choice
int UiTest_Commit(int panel, int control);        // commit without changing anything (Enter, double click)
int UiTest_Key(int panel, int control, int key);  // EVENT_KEYPRESS with a virtual key or character
int UiTest_Focus(int panel, int control);         // EVENT_GOT_FOCUS as from a mouse click
int UiTest_ClickTab(int panel, int tabControl, int index);
int UiTest_Close(int panel);  // the window's close button

// Answers for modal dialogs, queued before the call that opens them. resourceId names the
// panel by its resource id (0: the top popup); GetUserEvent takes the steps in order.
void UiTest_QueueText(int resourceId, int control, const std::string& text);  // typed, no commit
void UiTest_QueueSelect(int resourceId, int control, int index);              // ring/list choice, then commit
void UiTest_QueueCommit(int resourceId, int control);
int UiTest_QueuedSteps();
// The answer of the next file or folder dialog: a path, or "" for Cancel. Under UiTest_Reset a
// dialog opened with no answer queued ends the test with a message.
void UiTest_QueueFile(const std::string& path);
// One tick of every live timer, as the event loop would give them.
void UiTest_TickTimers();
int UiTest_LiveTimers();

// What a control shows.
struct UiTestColumn {
    int position;  // pixel position of the column code, 0 for the text before any code
    char align;    // 'l', 'r' or 'c'
    std::string text;
};
std::vector<UiTestColumn> UiTest_ListRow(int panel, int control, int index);
std::string UiTest_Text(int panel, int control);  // text, label of a button, ring label
bool UiTest_Visible(int panel, int control);      // the control would be on screen with its panel
bool UiTest_Enabled(int panel, int control);
// Colours as the control draws itself (dimmed, pressed or lit as it is): the colour most of its
// pixels have, and the colour of the pixels its text covers.
int UiTest_BackColor(int panel, int control);  // VAL_TRANSPARENT where the panel shows through
int UiTest_TextColor(int panel, int control);  // -1 where it shows no text
// An LED drawn lit with stripes across its colour (ATTR_LAMP_HATCHED).
bool UiTest_Striped(int panel, int control);
bool UiTest_HasFocus(int panel, int control);
// The whole text of a button or text message fits its width (nothing clipped); true for other kinds.
bool UiTest_TextFits(int panel, int control);

struct UiTestPlot {
    int handle;
    int style, pointStyle, lineStyle, color, yAxis;
    std::vector<double> x, y;
};
std::vector<UiTestPlot> UiTest_Plots(int panel, int control);
bool UiTest_GraphShows(int panel, int control, int plot);  // drawn on screen (after a refresh)

struct UiTestCanvasOp {
    enum Kind { Line, Oval, Rect, Text, Clear } kind;
    int x1, y1, x2, y2;  // line ends, or left, top, width, height
    int penColor, fillColor, penWidth, drawMode;
    std::string text;
    int alignment;
};
std::vector<UiTestCanvasOp> UiTest_CanvasOps(int panel, int control);

int UiTest_ActiveSheet(int panel, int tabControl);  // index of the sheet on show
std::string UiTest_TabLabel(int panel, int tabControl, int index);
struct UiTestFont {
    std::string family;  // the first family asked for
    int pixelSize;
    bool bold;
};
// The font a control's text is drawn in; for a tab control, that of its tab labels.
UiTestFont UiTest_Font(int panel, int control);

int UiTest_CursorShape();  // VAL_HOUR_GLASS_CURSOR while waiting, else the mouse cursor
