#include "shell/message_dialogs.h"

#include <initializer_list>

#include "i18n/message.h"
#include "platform/ui/userint.h"
#include "resources/orvanta_uir.h"
#include "shell/language.h"
#include "shell/shell.h"

namespace {

constexpr const char* kUir = "Orvanta.uir";

// A child of the main panel once there is one; before that (a message while the configuration is
// read) a window of its own.
int loadDialog(int resourceId, int kind) {
    int panel = mainHandle > 0 ? LoadPanel(mainHandle, kUir, resourceId) : -1;
    if (panel < 0) panel = LoadPanel(0, kUir, resourceId);
    if (panel >= 0) SetPanelLanguage(kind, panel);
    return panel;
}

// Shows a loaded dialog modally until one of `answers` is committed; returns the control
// committed. The panel is discarded afterwards.
int runDialog(int panel, std::initializer_list<int> answers) {
    InstallPopup(panel);
    for (;;) {
        int eventPanel = 0, control = 0;
        if (GetUserEvent(1, &eventPanel, &control) != EVENT_COMMIT || eventPanel != panel) continue;
        for (int answer : answers)
            if (control == answer) return control;
    }
}

void closeDialog(int panel) {
    RemovePopup(panel);
    DiscardPanel(panel);
}

// Room between the text and its box's frame.
constexpr int kTextRoom = 8;

// A text longer than its box (a file's name, sizes and copy after a sentence, a longer language)
// makes the dialog taller instead of running to the box's edge; the buttons move down with it.
void fitText(int panel, int label, std::initializer_list<int> buttons) {
    int needed = 0, height = 0, panelHeight = 0;
    if (GetCtrlAttribute(panel, label, ATTR_FIT_HEIGHT, &needed) < 0) return;
    GetCtrlAttribute(panel, label, ATTR_HEIGHT, &height);
    needed += kTextRoom;
    if (needed <= height) return;
    const int grow = needed - height;
    SetCtrlAttribute(panel, label, ATTR_HEIGHT, needed);
    for (int button : buttons) {
        int top = 0;
        GetCtrlAttribute(panel, button, ATTR_TOP, &top);
        SetCtrlAttribute(panel, button, ATTR_TOP, top + grow);
    }
    GetPanelAttribute(panel, ATTR_HEIGHT, &panelHeight);
    SetPanelAttribute(panel, ATTR_HEIGHT, panelHeight + grow);
}

}  // namespace

int LoadMessagePanel(int textId, const std::string& extra) {
    const int panel = loadDialog(MESSAGE, DIALOG_MESSAGE);
    if (panel < 0) return panel;
    SetCtrlVal(panel, MESSAGE_LBL_INFO, PanelText(textId) + extra);
    fitText(panel, MESSAGE_LBL_INFO, {MESSAGE_CMD_OK});
    return panel;
}

int LoadConfirmPanel(int textId) {
    const int panel = loadDialog(CONFIRM, DIALOG_CONFIRM);
    if (panel < 0) return panel;
    SetCtrlVal(panel, CONFIRM_LBL_INFO, PanelText(textId));
    fitText(panel, CONFIRM_LBL_INFO, {CONFIRM_CMD_OK, CONFIRM_CMD_CANCEL});
    return panel;
}

int LoadPromptPanel(int textId, const std::string& text, int maxLength, int placeholderId) {
    const int panel = loadDialog(INPUT, DIALOG_INPUT);
    if (panel < 0) return panel;
    // The question is the dialog's title.
    SetPanelAttribute(panel, ATTR_TITLE, PanelText(textId));
    if (maxLength > 0) SetCtrlAttribute(panel, INPUT_STR_INPUT, ATTR_MAX_ENTRY_LENGTH, maxLength);
    SetCtrlVal(panel, INPUT_STR_INPUT, text);
    if (placeholderId != 0)
        SetCtrlAttribute(panel, INPUT_STR_INPUT, ATTR_PLACEHOLDER_TEXT, PanelText(placeholderId));
    SetActiveCtrl(panel, INPUT_STR_INPUT);
    return panel;
}

void ShowMessage(int textId, const std::string& extra) {
    const int panel = LoadMessagePanel(textId, extra);
    if (panel < 0) return;
    runDialog(panel, {MESSAGE_CMD_OK});
    closeDialog(panel);
}

int Confirm(int textId) {
    const int panel = LoadConfirmPanel(textId);
    if (panel < 0) return 0;
    const int answer = runDialog(panel, {CONFIRM_CMD_OK, CONFIRM_CMD_CANCEL});
    closeDialog(panel);
    return answer == CONFIRM_CMD_OK ? 1 : 0;
}

int Prompt(int textId, std::string& text, int maxLength, int placeholderId) {
    const int panel = LoadPromptPanel(textId, text, maxLength, placeholderId);
    if (panel < 0) return 0;
    // A commit of the field itself is the Enter key.
    const int answer = runDialog(panel, {INPUT_CMD_OK, INPUT_STR_INPUT, INPUT_CMD_CANCEL});
    int confirmed = 0;
    if (answer != INPUT_CMD_CANCEL) {
        std::string entry;
        if (GetCtrlVal(panel, INPUT_STR_INPUT, entry) >= 0) {
            text = entry;
            confirmed = 1;
        }
    }
    closeDialog(panel);
    return confirmed;
}

MessageSink InstallMessageDialogs() {
    return SetMessageSink(ShowMessage);
}
