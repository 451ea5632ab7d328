#pragma once
// Shared state of the user-interface library: the panel registry and what each control keeps
// beside its widget. Not for the program's own code.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/deferred.h"
#include "platform/ui/look.h"
#include "platform/ui/uir.h"
#include "platform/ui/userint.h"

class QLabel;
class QCustomPlot;
class QCPGraph;
class QTabBar;
class QKeyEvent;
class QResizeEvent;

namespace ui {

struct PlotData {
    int handle = 0;
    QCPGraph* graph = nullptr;
    int style = VAL_THIN_LINE;
    int pointStyle = VAL_NO_POINT;
    int lineStyle = VAL_SOLID;
    int color = VAL_WHITE;
    int yAxis = VAL_LEFT_YAXIS;
    std::vector<double> x, y;  // as plotted, before the x gain
};

struct AxisState {
    int mode = VAL_AUTOSCALE;
    double min = 0, max = 10;
};

struct GraphState {
    std::vector<PlotData> plots;
    int nextPlot = 1;
    bool autoRefresh = true;
    int activeY = VAL_LEFT_YAXIS;
    double xGain = 1.0, xOffset = 0.0;
    int xDivisions = 0;  // 0: QCustomPlot places the x ticks
    int gridColor = 0x4A5058;
    int plotBg = 0x1F2329;
    bool xGrid = true, yGrid = true;
    AxisState axis[3];
    std::string xName, yName[2];
};

struct TabState {
    QTabBar* bar = nullptr;
    QWidget* area = nullptr;
    std::vector<int> sheets;  // panel handles in tab order
    int active = -1;          // index into sheets
    std::string font;
};

struct Ctrl {
    int id = 0;
    const CtrlDef* def = nullptr;
    CtrlKind kind = CtrlKind::Frame;
    bool isTab = false;
    bool isColor = false;  // a numeric with a colour in the resource is a colour picker
    int pickedColor = 0;
    QPointer<QWidget> widget;
    QPointer<QLabel> caption;  // label above the control, where the kind has one
    CtrlCallbackPtr callback = nullptr;
    void* callbackData = nullptr;
    bool visible = true;
    bool dimmed = false;
    bool indicator = false;
    std::string label;
    int textColor = -1, textBg = -1, buttonColor = -1, labelColor = -1, frameColor = -1;
    int onColor = -1, offColor = -1;  // toggles and LEDs
    bool hatched = false;             // LEDs: stripes across the lit colour
    std::string onText, offText;
    std::string font;
    int pointSize = 0;
    int bold = -1;
    int justify = -1;
    int shortcut = 0;
    int maxLength = 0;
    bool checkMode = false;
    double minValue = 0, maxValue = 100;
    std::string imageFile;
    std::unique_ptr<GraphState> graph;
    std::unique_ptr<TabState> tab;
};

class PanelWidget;

struct Panel {
    int handle = 0;
    int resourceId = 0;
    const PanelDef* def = nullptr;
    int parent = 0;
    QPointer<PanelWidget> widget;
    std::map<int, Ctrl> ctrls;
    PanelCallbackPtr callback = nullptr;
    void* callbackData = nullptr;
    std::string title;
    int backColor = look::kWindow;
    int charset = VAL_DEFAULT_CHARSET, titleCharset = VAL_DEFAULT_CHARSET;
    bool visible = false;
    bool dimmed = false;
    bool popup = false;
    int sheetOf = 0;                  // panel holding the tab control when this panel is a tab sheet
    bool built = true;                // false while a deferred panel's controls wait to be built
    PanelBuiltPtr onBuilt = nullptr;  // the program's call once they are
    int left = VAL_AUTO_CENTER, top = VAL_AUTO_CENTER;
    int activeCtrl = 0;
};

// The panel window or sheet; routes a close request to the panel callback.
class PanelWidget : public QWidget {
public:
    PanelWidget(int handle, QWidget* parent, Qt::WindowFlags flags);
    int handle() const { return handle_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int handle_;
};

int KeyCode(const QKeyEvent* event);      // virtual key or character code, 0 for none
bool CommitShortcut(int panel, int key);  // commits the control whose shortcut the key is

// Registry.
Panel* FindPanel(int handle);
Ctrl* FindCtrl(int panel, int control);  // builds a deferred panel's controls first
void EnsureBuilt(Panel& panel);          // a deferred panel's controls, before it shows or is drawn
std::map<int, std::unique_ptr<Panel>>& Panels();
void EnsureApp();

// Events from the widgets; each looks the control up again, so a callback may discard panels.
int SendCtrlEvent(int panel, int control, int event, int data1 = 0, int data2 = 0);
int SendPanelEvent(int panel, int event, int data1 = 0, int data2 = 0);
void UserCommit(int panel, int control);  // callback, then the commit queue of GetUserEvent
void ForgetPanelEvents(int panel);
bool AnyPopup();

// True while the library itself changes a widget, so that widget signals are not taken for input.
extern int g_programmatic;
struct Programmatic {
    Programmatic() { ++g_programmatic; }
    ~Programmatic() { --g_programmatic; }
    Programmatic(const Programmatic&) = delete;
    Programmatic& operator=(const Programmatic&) = delete;
};

// Controls.
void BuildCtrl(Panel& panel, Ctrl& ctrl, QWidget* parent);
void ApplyCtrlStyle(Ctrl& ctrl);                 // font, colours, alignment
void ApplyCtrlColors(Ctrl& ctrl);                // the one place where a control's colours reach its widget
int ButtonFace(const Ctrl& ctrl, bool pressed);  // a button's or toggle's face colour
void PlaceCaption(Ctrl& ctrl);
QColor ToQColor(int rgb);
QFont FontByName(const std::string& name, const QFont& base);
void SetCtrlVisible(Ctrl& ctrl, bool visible);
void ShowWidget(QWidget* widget, bool visible);  // only where that changes whether it is hidden

// Colour pickers: the program's and the operator's way of setting one.
void ColorSet(Ctrl& ctrl, int color);
void ColorPickedByOperator(int panel, int control, int color);

// Lists.
QWidget* MakeListBox(int panel, int control, bool checkMode);
QWidget* MakeRing(int panel, int control);
int ListSetValue(Ctrl& ctrl, int value);
int ListGetValue(Ctrl& ctrl, int* value);
int ListGetLabel(Ctrl& ctrl, std::string& text);

// Graphs and canvases.
QWidget* MakeGraph(Ctrl& ctrl);
void GraphApply(Ctrl& ctrl);  // axes, grid, colours and names from the state
// A graph not on show is drawn when it is shown, unless evenHidden (a picture of a hidden panel).
void GraphReplot(Ctrl& ctrl, bool evenHidden = false);
QWidget* MakeCanvas();
QWidget* MakeLamp();
void LampSet(QWidget* lamp, bool on);
void LampLook(QWidget* lamp, int onColor, int offColor, const std::string& label, bool hatched);
bool LampOn(QWidget* lamp);
void CanvasSetBackground(QWidget* canvas, int color);
void CanvasSetDesignSize(QWidget* canvas, int width, int height);
int CanvasPenAttribute(QWidget* canvas, int attribute, int* value);
int CanvasSetPenAttribute(QWidget* canvas, int attribute, int value);

// Tabs.
void TabDetachSheet(int sheetPanel);
void TabLayout(Ctrl& tabCtrl);  // the bar, the area and the sheets after the control changed size

// Resizing: the rectangle of a control in a panel of this size, by the control's CF_GROW_*,
// CF_STICK_* and CF_*_SQUARE flags; and every control of a panel placed so.
QRect AnchoredRect(const CtrlDef& def, QSize designSize, QSize panelSize);
void RelayoutPanel(Panel& panel);

}  // namespace ui
