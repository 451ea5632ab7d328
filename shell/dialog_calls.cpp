// Plain versions of the dialog calls: the dialog texts of the current language, and the
// confirmation and input boxes. The language switching's own versions replace this file.
#include "shell/dialog_calls.h"

#include "config/config.h"
#include "i18n/text.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "shell/shell.h"

namespace {

struct PanelText {
    int kind;
    int control;  // 0: the panel's title
    int text;
};

// clang-format off
constexpr PanelText kPanelTexts[] = {
    {PANEL_KIND_OPTIONS, 0, TEXT_OPTIONS_TITLE},
    {PANEL_KIND_OPTIONS, OPTIONS_LBL_COLORS, TEXT_OPTIONS_CHANNEL_COLORS},
    {PANEL_KIND_OPTIONS, OPTIONS_COLOR_GRID, TEXT_OPTIONS_GRID_COLOR},
    {PANEL_KIND_OPTIONS, OPTIONS_RING_LANGUAGE, TEXT_OPTIONS_LANGUAGE},
    {PANEL_KIND_OPTIONS, OPTIONS_RING_PLOT, TEXT_OPTIONS_PLOT_STYLE},
    {PANEL_KIND_OPTIONS, OPTIONS_LBL_POWER, TEXT_OPTIONS_POWER_UNIT},
    {PANEL_KIND_OPTIONS, OPTIONS_LBL_PHASE, TEXT_OPTIONS_PHASE_UNIT},
    {PANEL_KIND_OPTIONS, OPTIONS_CMD_OK, TEXT_OK},
    {PANEL_KIND_OPTIONS, OPTIONS_CMD_CANCEL, TEXT_CANCEL},
    {PANEL_KIND_INTERFACE, 0, TEXT_CONNECTION_TITLE},
    {PANEL_KIND_INTERFACE, INTERFACE_RING_TYPE, TEXT_CONNECTION_INTERFACE},
    {PANEL_KIND_INTERFACE, INTERFACE_RING_COM, TEXT_CONNECTION_PORT},
    {PANEL_KIND_INTERFACE, INTERFACE_RING_ADDRESS, TEXT_CONNECTION_ADDRESS},
    {PANEL_KIND_INTERFACE, INTERFACE_RING_BAUDRATE, TEXT_CONNECTION_BAUDRATE},
    {PANEL_KIND_INTERFACE, INTERFACE_RING_SYNC, TEXT_SYNCHRONIZATION},
    {PANEL_KIND_INTERFACE, INTERFACE_CMD_OK, TEXT_OK},
    {PANEL_KIND_INTERFACE, INTERFACE_CMD_CANCEL, TEXT_CANCEL},
    {PANEL_KIND_PRESET, 0, TEXT_PRESETS_TITLE},
    {PANEL_KIND_PRESET, PRESET_CMD_SAVE, TEXT_PRESET_SAVE},
    {PANEL_KIND_PRESET, PRESET_CMD_REMOVE, TEXT_PRESET_REMOVE},
    {PANEL_KIND_PRESET, PRESET_CMD_RECALL, TEXT_PRESET_RECALL},
    {PANEL_KIND_PRESET, PRESET_CMD_CANCEL, TEXT_CANCEL},
    {PANEL_KIND_INPUT, 0, TEXT_INPUT_TITLE},
    {PANEL_KIND_INPUT, INPUT_CMD_OK, TEXT_OK},
    {PANEL_KIND_INPUT, INPUT_CMD_CANCEL, TEXT_CANCEL},
    {PANEL_KIND_CONFIRM, 0, TEXT_WARNING},
    {PANEL_KIND_CONFIRM, CONFIRM_CMD_OK, TEXT_OK},
    {PANEL_KIND_CONFIRM, CONFIRM_CMD_CANCEL, TEXT_CANCEL},
};
// clang-format on

struct RingText {
    int kind;
    int control;
    int items[3][2];  // text, value
    int count;
};

constexpr RingText kRingTexts[] = {
    {PANEL_KIND_OPTIONS, OPTIONS_RING_PLOT, {{TEXT_PLOT_THIN_LINE, 0}, {TEXT_PLOT_FAT_LINE, 5}}, 2},
    {PANEL_KIND_INTERFACE,
     INTERFACE_RING_SYNC,
     {{TEXT_SYNC_RESET, 0}, {TEXT_SYNC_CALIBRATOR, 1}, {TEXT_SYNC_COMPUTER, 2}},
     3},
};

}  // namespace

void SetPanelLanguage(int kind, int panel) {
    const int charset = config.language == LANGUAGE_CHINESE ? VAL_GB2312_CHARSET : VAL_DEFAULT_CHARSET;
    SetPanelAttribute(panel, ATTR_CHARSET, charset);
    SetPanelAttribute(panel, ATTR_TITLE_CHARSET, charset);
    for (const PanelText& t : kPanelTexts) {
        if (t.kind != kind) continue;
        if (t.control == 0)
            SetPanelAttribute(panel, ATTR_TITLE, GetText(t.text));
        else
            SetCtrlAttribute(panel, t.control, ATTR_LABEL_TEXT, GetText(t.text));
    }
    for (const RingText& ring : kRingTexts) {
        if (ring.kind != kind) continue;
        int selected = 0;
        GetCtrlVal(panel, ring.control, &selected);
        ClearListCtrl(panel, ring.control);
        for (int i = 0; i < ring.count; ++i)
            InsertListItem(panel, ring.control, -1, GetText(ring.items[i][0]), ring.items[i][1]);
        SetCtrlVal(panel, ring.control, selected);
    }
}

int Confirm(int textId) {
    const int panel = LoadPanel(mainHandle, "Orvanta.uir", CONFIRM);
    if (panel < 0) return 0;
    SetPanelLanguage(PANEL_KIND_CONFIRM, panel);
    SetCtrlVal(panel, CONFIRM_LBL_INFO, GetText(textId));
    InstallPopup(panel);
    int result = -1;
    while (result < 0) {
        int p = 0, c = 0;
        GetUserEvent(1, &p, &c);
        if (p != panel) continue;
        if (c == CONFIRM_CMD_OK) result = 1;
        if (c == CONFIRM_CMD_CANCEL) result = 0;
    }
    RemovePopup(panel);
    DiscardPanel(panel);
    return result;
}

int Prompt(int textId, std::string& text) {
    const int panel = LoadPanel(mainHandle, "Orvanta.uir", INPUT);
    if (panel < 0) return 0;
    SetPanelLanguage(PANEL_KIND_INPUT, panel);
    SetPanelAttribute(panel, ATTR_TITLE, GetText(textId));
    SetCtrlVal(panel, INPUT_STR_INPUT, text);
    SetActiveCtrl(panel, INPUT_STR_INPUT);
    InstallPopup(panel);
    int result = -1;
    while (result < 0) {
        int p = 0, c = 0;
        GetUserEvent(1, &p, &c);
        if (p != panel) continue;
        if (c == INPUT_CMD_CANCEL) result = 0;
        if (c == INPUT_CMD_OK || c == INPUT_STR_INPUT) result = 1;
    }
    if (result == 1) GetCtrlVal(panel, INPUT_STR_INPUT, text);
    RemovePopup(panel);
    DiscardPanel(panel);
    return result;
}
