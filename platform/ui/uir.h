#pragma once
// The panel resource, "Orvanta.uir": every panel of the program with its controls, as data.
// resources/ defines the tables; platform/ui builds widgets from them in LoadPanel.
#include <span>

enum class CtrlKind {
    String,   // one-line text field
    Numeric,  // number field
    TextBox,  // multi-line text
    CheckBox,
    Command,  // push button
    Toggle,   // button that stays pressed
    Ring,     // drop-down of (label, value) items
    ListBox,
    TextMsg,  // label; with a background colour it serves as a lamp
    Led,      // round lamp
    Graph,
    Canvas,
    Picture,
    Slide,  // numeric slide shown as a progress bar
    Frame,  // decoration: a frame or a filled box
};

struct ItemDef {
    const char* label;
    int value;
};

// Flags of a control in the resource.
enum CtrlFlag : unsigned {
    CF_NONE = 0,
    CF_HIDDEN = 1u << 0,  // not visible until the program shows it
    CF_DIMMED = 1u << 1,
    CF_INDICATOR = 1u << 2,  // shows a value, takes no input
    CF_BOLD = 1u << 3,
    CF_RIGHT = 1u << 4,   // text aligned right
    CF_CENTER = 1u << 5,  // text centred
    CF_LARGE = 1u << 6,   // larger font (read-outs)
    CF_LAMP = 1u << 7,    // a text message without text that is a lamp: drawn as a round lamp
    // Where a control goes when a resizable panel grows past its size in the table: dw and dh are
    // what the panel grew by, g = min(dw, dh) what a square control grows by.
    CF_GROW_X = 1u << 8,          // wider by dw
    CF_GROW_Y = 1u << 9,          // taller by dh
    CF_STICK_RIGHT = 1u << 10,    // right by dw
    CF_STICK_BOTTOM = 1u << 11,   // down by dh
    CF_GROW_SQUARE = 1u << 12,    // wider and taller by g, kept centred in the height it had to grow in
    CF_BESIDE_SQUARE = 1u << 13,  // right by g and narrower by g: beside a control that grows square
};

struct CtrlDef {
    int id;            // as the program knows it: creation order, first control 2
    const char* name;  // PANEL_CONTROL, e.g. "PWR_STR_U1"
    CtrlKind kind;
    const char* label;  // English label or initial text ("" for none)
    int left, top, width, height;
    const char* callback = nullptr;  // name bound through the callback table, null for none
    std::span<const ItemDef> items = {};
    unsigned flags = CF_NONE;
    int color = -1;  // 0xRRGGBB: frame colour, lamp colour or text colour; -1 for the default
};

struct PanelDef {
    int id;             // resource id (CONFIRM 1 ... SYNC 16)
    const char* name;   // "MAIN", "PWR", ...
    const char* title;  // English title
    int width, height;
    const char* callback;  // panel callback name, null for none
    std::span<const CtrlDef> ctrls;
    // The operator may resize it, down to width x height; tab sheets follow their tab control.
    bool resizable = false;
};

// All panels of the resource, in resource-id order. Defined in resources/.
std::span<const PanelDef> UirPanels();
