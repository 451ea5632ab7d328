#pragma once
// The user-interface library the program's own code talks to: panels and controls of the resource
// "Orvanta.uir" (uir.h), values and attributes, list boxes and rings, graphs, canvases, modal
// popups, the event loop, cursors and waits. Integer handles and plain integer results throughout:
// a negative result is a failure, and a bad panel handle or control id never does harm.
#include <cstddef>
#include <span>
#include <string>

// ---- Results -------------------------------------------------------------------------------
enum UiStatus {
    UIE_NO_ERROR = 0,
    UIE_FAILURE = -1,        // generic failure (no application, unknown resource file)
    UIE_BAD_PANEL = -2,      // no panel with this handle
    UIE_BAD_CONTROL = -3,    // no control with this id on the panel
    UIE_BAD_ATTRIBUTE = -4,  // attribute does not apply to this kind of control or value type
    UIE_BAD_INDEX = -5,      // list or ring index out of range
    UIE_NOT_IN_LIST = -6,    // no item carries this value
    UIE_BAD_RESOURCE = -7,   // no panel with this resource id
    UIE_FILE = -8,           // a file could not be read or written
    UIE_BAD_PLOT = -9,       // no plot with this handle
    UIE_NOT_A_POPUP = -10,
};

// ---- Events --------------------------------------------------------------------------------
enum UiEvent {
    EVENT_NONE = 0,
    EVENT_COMMIT = 1,
    EVENT_VAL_CHANGED = 2,
    EVENT_LEFT_CLICK = 3,
    EVENT_LEFT_DOUBLE_CLICK = 4,
    EVENT_KEYPRESS = 5,
    EVENT_GOT_FOCUS = 6,
    EVENT_LOST_FOCUS = 7,
    EVENT_CLOSE = 8,
    EVENT_PANEL_SIZE = 9,
    EVENT_TAB_CHANGED = 6000,  // EasyTab: sent to the sheet left, then to the sheet entered
};

// Virtual keys carried in eventData1 of EVENT_KEYPRESS. Printable keys carry their character code.
enum UiVirtualKey {
    VAL_BACKSPACE_VKEY = 0x0100,
    VAL_TAB_VKEY = 0x0200,
    VAL_ENTER_VKEY = 0x0300,
    VAL_ESC_VKEY = 0x0400,
    VAL_DELETE_VKEY = 0x0500,
    VAL_UP_ARROW_VKEY = 0x0600,
    VAL_DOWN_ARROW_VKEY = 0x0700,
    VAL_LEFT_ARROW_VKEY = 0x0800,
    VAL_RIGHT_ARROW_VKEY = 0x0900,
    VAL_PAGE_UP_VKEY = 0x0A00,
    VAL_PAGE_DOWN_VKEY = 0x0B00,
    VAL_HOME_VKEY = 0x0C00,
    VAL_END_VKEY = 0x0D00,
};

// ---- Callbacks -----------------------------------------------------------------------------
using CtrlCallbackPtr = int (*)(int panel, int control, int event, void* callbackData, int eventData1,
                                int eventData2);
using PanelCallbackPtr = int (*)(int panel, int event, void* callbackData, int eventData1, int eventData2);

// One entry of the table that binds the resource's callback names to functions. Give either a
// control callback or a panel callback.
struct UirCallback {
    const char* name;
    CtrlCallbackPtr control = nullptr;
    PanelCallbackPtr panel = nullptr;
};

// Replaces the binding table; panels loaded afterwards take their callbacks from it. A resource
// name without an entry is reported once on stderr and otherwise ignored. The table is copied.
void UirBindCallbacks(std::span<const UirCallback> table);
int InstallCtrlCallback(int panel, int control, CtrlCallbackPtr callback, void* callbackData);
int InstallPanelCallback(int panel, PanelCallbackPtr callback, void* callbackData);

// ---- Colours (0xRRGGBB) --------------------------------------------------------------------
enum UiColor : int {
    VAL_BLACK = 0x000000,
    VAL_WHITE = 0xFFFFFF,
    VAL_RED = 0xFF0000,
    VAL_GREEN = 0x00FF00,
    VAL_BLUE = 0x0000FF,
    VAL_YELLOW = 0xFFFF00,
    VAL_CYAN = 0x00FFFF,
    VAL_MAGENTA = 0xFF00FF,
    VAL_DK_RED = 0x800000,
    VAL_DK_GREEN = 0x008000,
    VAL_DK_BLUE = 0x000080,
    VAL_DK_YELLOW = 0x808000,
    VAL_GRAY = 0xA0A0A0,
    VAL_LT_GRAY = 0xCCCCCC,
    VAL_DK_GRAY = 0x808080,
    VAL_OFFWHITE = 0xE0E0E0,
    VAL_TRANSPARENT = 0x1000000,
};
int MakeColor(int red, int green, int blue);
// Each component times factor, cut toward zero and limited to 0..255.
int MultiplyColor(int color, float factor);

// ---- Application, event loop, popups -------------------------------------------------------
// Starts the application object (Fusion look, fonts with CJK fallback). Returns 1 on success.
// Every other call starts it on demand, so calling it is optional.
int InitCVIRTE(void* instance, char** argv, void* reserved);
// Runs the event loop until QuitUserInterface; returns the code given there.
int RunUserInterface();
int QuitUserInterface(int code);
// Makes a loaded panel modal and shows it. Popups stack; the top one takes all input.
int InstallPopup(int panel);
// Removes the top popup (panel 0) or a given one, hiding it. Returns negative when there is none.
int RemovePopup(int panel);
// Returns the next commit event as EVENT_COMMIT with its panel and control, or EVENT_NONE when
// wait is 0 and nothing is pending. With wait set it runs the event loop until a commit arrives.
int GetUserEvent(int wait, int* panel, int* control);
int ProcessDrawEvents();
int ProcessSystemEvents();
int SetBreakOnLibraryErrors(int on);  // kept for the callers; failures are silent either way

// ---- Panels --------------------------------------------------------------------------------
// Loads panel resourceId of "Orvanta.uir" as a top-level panel (parent 0) or as a child of parent.
// Returns a handle > 0, or a negative status.
int LoadPanel(int parent, const char* file, int resourceId);
int DisplayPanel(int panel);
int HidePanel(int panel);
int DiscardPanel(int panel);
int GetActivePanel();
int GetActiveCtrl(int panel);
int SetActiveCtrl(int panel, int control);
int SetActivePanel(int panel);
// Panel attributes: ATTR_TITLE, ATTR_BACKCOLOR, ATTR_LEFT, ATTR_TOP, ATTR_WIDTH, ATTR_HEIGHT,
// ATTR_VISIBLE, ATTR_DIMMED, ATTR_CHARSET, ATTR_TITLE_CHARSET, ATTR_PANEL_PARENT,
// ATTR_PANEL_RESOURCE_ID.
int SetPanelAttribute(int panel, int attribute, int value);
int SetPanelAttribute(int panel, int attribute, const char* value);
int SetPanelAttribute(int panel, int attribute, const std::string& value);
int GetPanelAttribute(int panel, int attribute, int* value);
int GetPanelAttribute(int panel, int attribute, std::string& value);
int SetPanelPos(int panel, int top, int left);
int SavePanelImage(int panel, const char* path);  // PNG of the panel with its sheets and child panels

// Left and top of a child panel count from its parent's client area; VAL_AUTO_CENTER centres it.
constexpr int VAL_AUTO_CENTER = -2147483647;

// ---- Control values ------------------------------------------------------------------------
// Programmatic changes never call callbacks.
int SetCtrlVal(int panel, int control, int value);
int SetCtrlVal(int panel, int control, double value);
int SetCtrlVal(int panel, int control, const char* value);
int SetCtrlVal(int panel, int control, const std::string& value);
int GetCtrlVal(int panel, int control, int* value);
int GetCtrlVal(int panel, int control, double* value);
int GetCtrlVal(int panel, int control, std::string& value);
// Copies at most size - 1 bytes and always ends the text with a zero byte.
int GetCtrlVal(int panel, int control, char* buffer, std::size_t size);
template <std::size_t N>
int GetCtrlVal(int panel, int control, char (&buffer)[N]) {
    return GetCtrlVal(panel, control, buffer, N);
}
int DefaultCtrl(int panel, int control);

// ---- Control attributes --------------------------------------------------------------------
int SetCtrlAttribute(int panel, int control, int attribute, int value);
int SetCtrlAttribute(int panel, int control, int attribute, double value);
int SetCtrlAttribute(int panel, int control, int attribute, const char* value);
int SetCtrlAttribute(int panel, int control, int attribute, const std::string& value);
int GetCtrlAttribute(int panel, int control, int attribute, int* value);
int GetCtrlAttribute(int panel, int control, int attribute, double* value);
int GetCtrlAttribute(int panel, int control, int attribute, std::string& value);

enum UiAttribute {
    // Numbers the program relies on.
    ATTR_DIMMED = 500,
    ATTR_VISIBLE = 530,
    ATTR_TITLE_CHARSET = 631,
    ATTR_LABEL_COLOR = 680,  // text colour of a button's label, or of a control's caption
    ATTR_TEXT_SELECTION_START = 762,
    ATTR_TEXT_SELECTION_LENGTH = 763,
    ATTR_GRID_COLOR = 1080,
    ATTR_XNAME = 1086,
    ATTR_YNAME = 1093,  // name of the active y axis
    ATTR_XAXIS_GAIN = 1124,
    ATTR_REFRESH_GRAPH = 1147,  // 1: every plot shows at once; 0: only at RefreshGraph
    ATTR_ACTIVE_YAXIS = 1149,   // VAL_LEFT_YAXIS or VAL_RIGHT_YAXIS: the axis new plots use
    ATTR_PEN_COLOR = 1350,
    ATTR_PEN_FILL_COLOR = 1351,
    ATTR_PEN_WIDTH = 1355,

    // Ours.
    ATTR_TITLE = 2001,
    ATTR_BACKCOLOR = 2002,
    ATTR_LEFT = 2003,
    ATTR_TOP = 2004,
    ATTR_WIDTH = 2005,
    ATTR_HEIGHT = 2006,
    ATTR_CHARSET = 2007,
    ATTR_PANEL_PARENT = 2008,
    ATTR_PANEL_RESOURCE_ID = 2009,
    ATTR_LABEL_TEXT = 2010,
    ATTR_LABEL_VISIBLE = 2011,
    ATTR_TEXT_COLOR = 2012,
    ATTR_TEXT_BGCOLOR = 2013,
    ATTR_TEXT_FONT = 2014,  // a font or meta-font name
    ATTR_TEXT_POINT_SIZE = 2015,
    ATTR_TEXT_BOLD = 2016,
    ATTR_TEXT_JUSTIFY = 2017,  // VAL_LEFT_JUSTIFIED, VAL_RIGHT_JUSTIFIED, VAL_CENTER_JUSTIFIED
    ATTR_CMD_BUTTON_COLOR = 2018,
    ATTR_ON_COLOR = 2019,    // LED lit colour; toggle colour while pressed
    ATTR_OFF_COLOR = 2020,   // LED dark colour; toggle colour while released
    ATTR_ON_TEXT = 2021,     // toggle label while pressed
    ATTR_OFF_TEXT = 2022,    // toggle label while released
    ATTR_CTRL_STYLE = 2023,  // read only: one of UiCtrlStyle
    ATTR_CTRL_MODE = 2024,   // VAL_HOT or VAL_INDICATOR
    ATTR_FRAME_COLOR = 2025,
    ATTR_MIN_VALUE = 2026,
    ATTR_MAX_VALUE = 2027,
    ATTR_MAX_ENTRY_LENGTH = 2028,
    ATTR_CHECK_MODE = 2029,  // list box rows with check boxes
    ATTR_PLOT_BGCOLOR = 2030,
    ATTR_XGRID_VISIBLE = 2031,
    ATTR_YGRID_VISIBLE = 2032,
    ATTR_XAXIS_OFFSET = 2033,
    ATTR_PICT_BGCOLOR = 2034,  // canvas background
    ATTR_NUM_PLOTS = 2035,     // read only
    ATTR_IMAGE_FILE = 2036,    // picture: the file shown, "" for none
    ATTR_SHORTCUT_KEY = 2037,  // a virtual key or character that commits the button
    ATTR_XDIVISIONS = 2038,    // graph: major divisions of a manual x range, 0 for automatic ticks
    ATTR_FIT_HEIGHT = 2039,    // read only: text message: the height that shows all of its text
    ATTR_LAMP_HATCHED = 2040,  // LED: 1 draws stripes across its lit colour (a state not confirmed)
};

enum UiCtrlStyle {
    CTRL_STRING = 150,
    CTRL_CHECK_BOX = 226,
    CTRL_NUMERIC = 1100,
    CTRL_TEXT_BOX = 1101,
    CTRL_SQUARE_COMMAND_BUTTON = 1102,
    CTRL_SQUARE_TEXT_BUTTON = 1103,  // toggle
    CTRL_RING = 1104,
    CTRL_LIST = 1105,
    CTRL_TEXT_MSG = 1106,
    CTRL_ROUND_LED = 1107,
    CTRL_GRAPH = 1108,
    CTRL_CANVAS = 1109,
    CTRL_PICTURE = 1110,
    CTRL_NUMERIC_SLIDE = 1111,
    CTRL_DECORATION = 1112,
    CTRL_TAB = 1113,            // an EasyTab control made from a canvas
    CTRL_COLOR_NUMERIC = 1114,  // colour picker; its value is 0xRRGGBB
};

enum UiAttrValue {
    VAL_HOT = 1,
    VAL_INDICATOR = 2,
    VAL_LEFT_JUSTIFIED = 0,
    VAL_RIGHT_JUSTIFIED = 1,
    VAL_CENTER_JUSTIFIED = 2,
    VAL_DEFAULT_CHARSET = -1,
    VAL_GB2312_CHARSET = 134,
};

// ---- Lists and rings -----------------------------------------------------------------------
// A label may hold column codes: ESC 'p' NNN then 'l', 'r' or 'c' places the following text left
// aligned at, right aligned to, or centred on pixel NNN of the row.
int InsertListItem(int panel, int control, int index, const char* label, int value);  // index -1: end
int ReplaceListItem(int panel, int control, int index, const char* label, int value);
int DeleteListItem(int panel, int control, int index, int count);  // count -1: to the end
int ClearListCtrl(int panel, int control);
int GetNumListItems(int panel, int control, int* count);
int GetCtrlIndex(int panel, int control, int* index);  // -1 when nothing is selected
int SetCtrlIndex(int panel, int control, int index);
int GetValueFromIndex(int panel, int control, int index, int* value);
int GetLabelFromIndex(int panel, int control, int index, std::string& label);
int GetLabelFromIndex(int panel, int control, int index, char* buffer, std::size_t size);
int GetIndexFromValue(int panel, int control, int* index, int value);
int CheckListItem(int panel, int control, int index, int checked);
int IsListItemChecked(int panel, int control, int index, int* checked);
int GetNumCheckedItems(int panel, int control, int* count);

// ---- Graphs --------------------------------------------------------------------------------
enum UiPlotStyle {
    VAL_THIN_LINE = 0,
    VAL_CONNECTED_POINTS = 1,
    VAL_SCATTER = 2,
    VAL_FAT_LINE = 5,
    VAL_VERTICAL_BAR = 8,  // a bar from zero to every point
};
enum UiPointStyle {
    VAL_EMPTY_SQUARE = 0,
    VAL_EMPTY_CIRCLE = 1,
    VAL_CROSS = 2,
    VAL_X = 3,
    VAL_SOLID_CIRCLE = 12,
    VAL_SOLID_SQUARE = 16,
    VAL_SOLID_DIAMOND = 17,
    VAL_NO_POINT = 24,
};
enum UiLineStyle { VAL_SOLID = 0, VAL_DASH = 1, VAL_DOT = 2 };
enum UiAxis { VAL_XAXIS = 0, VAL_LEFT_YAXIS = 1, VAL_RIGHT_YAXIS = 2 };
enum UiScaling { VAL_MANUAL = 0, VAL_AUTOSCALE = 1 };
enum UiRefresh { VAL_DELAYED_DRAW = 0, VAL_IMMEDIATE_DRAW = 1 };

// Plot handles are > 0. Points are plotted every pointFrequency-th sample (1: every sample).
int PlotY(int panel, int control, const float* y, int count, int plotStyle, int pointStyle, int lineStyle,
          int pointFrequency, int color);
int PlotY(int panel, int control, const double* y, int count, int plotStyle, int pointStyle, int lineStyle,
          int pointFrequency, int color);
int PlotXY(int panel, int control, const float* x, const float* y, int count, int plotStyle, int pointStyle,
           int lineStyle, int pointFrequency, int color);
int PlotXY(int panel, int control, const double* x, const double* y, int count, int plotStyle, int pointStyle,
           int lineStyle, int pointFrequency, int color);
int PlotPoint(int panel, int control, double x, double y, int pointStyle, int color);
int DeleteGraphPlot(int panel, int control, int plot, int refresh);  // plot -1: every plot
int RefreshGraph(int panel, int control);
int SetAxisScalingMode(int panel, int control, int axis, int mode, double min, double max);
// The range last set for the axis (any pointer may be null).
int GetAxisScalingMode(int panel, int control, int axis, int* mode, double* min, double* max);

// ---- Canvases ------------------------------------------------------------------------------
struct UiPoint {
    int x, y;
};
struct UiRect {
    int top, left, height, width;
};
inline UiPoint MakePoint(int x, int y) {
    return {x, y};
}
inline UiRect MakeRect(int top, int left, int height, int width) {
    return {top, left, height, width};
}
constexpr UiRect VAL_ENTIRE_OBJECT = {0, 0, -1, -1};

enum UiDrawMode {
    VAL_DRAW_FRAME = 0,
    VAL_DRAW_INTERIOR = 1,
    VAL_DRAW_FRAME_AND_INTERIOR = 2,
    VAL_DRAW_INTERIOR_AND_FRAME = 3,  // the same picture as mode 2
};
enum UiAlignment {
    VAL_UPPER_LEFT = 0,
    VAL_CENTER_LEFT = 1,
    VAL_LOWER_LEFT = 2,
    VAL_UPPER_CENTER = 3,
    VAL_LOWER_CENTER = 4,
    VAL_CENTER = 5,
    VAL_UPPER_RIGHT = 6,
    VAL_CENTER_RIGHT = 7,
    VAL_LOWER_RIGHT = 8,
};
int CanvasClear(int panel, int control, UiRect rect);
int CanvasDrawLine(int panel, int control, UiPoint start, UiPoint end);
int CanvasDrawOval(int panel, int control, UiRect rect, int drawMode);
int CanvasDrawRect(int panel, int control, UiRect rect, int drawMode);
int CanvasDrawText(int panel, int control, const char* text, const char* font, UiRect rect, int alignment);

// ---- Pictures ------------------------------------------------------------------------------
int DisplayImageFile(int panel, int control, const char* path);  // "" or null clears the picture

// ---- Fonts ---------------------------------------------------------------------------------
// Meta fonts are named fonts the program creates and then uses by name (ATTR_TEXT_FONT, EasyTab).
int CreateMetaFont(const char* name, const char* baseFont, int size, int bold, int italic, int underline,
                   int strikeout);
int CreateMetaFontWithCharacterSet(const char* name, const char* baseFont, int size, int bold, int italic,
                                   int underline, int strikeout, int charset);

// ---- Cursors -------------------------------------------------------------------------------
enum UiCursor {
    VAL_DEFAULT_CURSOR = 0,
    VAL_CHECK_CURSOR = 1,
    VAL_CROSS_HAIR_CURSOR = 2,
    VAL_BOX_CURSOR = 3,
    VAL_POINTING_FINGER_CURSOR = 4,
    VAL_OPEN_HAND_CURSOR = 5,
    VAL_HOUR_GLASS_CURSOR = 6,
    VAL_SIZE_CURSOR = 7,
    VAL_GROUP_CURSOR = 11,  // the group-edit mode of the editors
};
int SetWaitCursor(int on);
int GetWaitCursorState();
int SetMouseCursor(int cursor);
int GetMouseCursor(int* cursor);

// ---- Timers --------------------------------------------------------------------------------
// A timer calls its callback on the user-interface thread every interval seconds while the event
// loop runs (also the nested loop of a modal dialog). A tick that falls due while the callback
// still runs (it opened a dialog) is skipped, so a callback never runs inside itself. Under the
// test helpers (UiTest_Reset) timers tick only through UiTest_TickTimers.
using TimerCallbackPtr = void (*)(int timer, void* callbackData);
int NewTimer(double intervalSeconds, TimerCallbackPtr callback, void* callbackData);  // id > 0
int DiscardTimer(int timer);  // harmless for an id already discarded

// ---- File and folder choice ----------------------------------------------------------------
enum UiFileSelect {
    VAL_NO_FILE_SELECTED = 0,  // the operator cancelled
    VAL_EXISTING_FILE_SELECTED = 1,
    VAL_NEW_FILE_SELECTED = 2,
    VAL_DIRECTORY_SELECTED = 1,
};
enum UiFileButton { VAL_LOAD_BUTTON = 0, VAL_SAVE_BUTTON = 1 };
// The platform's file dialog, modal, starting in defaultDirectory. fileTypes is a filter such as
// "Sequences (*.json *.csv)"; "" shows every file. On a choice the full path goes to pathName.
int FileSelectPopup(const std::string& defaultDirectory, const std::string& fileTypes,
                    const std::string& title, int buttonLabel, std::string& pathName);
int DirSelectPopup(const std::string& defaultDirectory, const std::string& title, std::string& pathName);

// ---- Time ----------------------------------------------------------------------------------
// Delay and Timer go through replaceable hooks so that tests can pass time instantly.
void Delay(double seconds);
double Timer();  // seconds since an arbitrary start
using DelayHook = void (*)(double seconds);
using ClockHook = double (*)();
DelayHook SetDelayHook(DelayHook hook);  // null restores the real wait; returns the previous hook
ClockHook SetClockHook(ClockHook hook);
