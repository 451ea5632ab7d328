/*
 * Checks the shell's modal dialogs: the message box, the yes/no confirmation and the one-line text
 * prompt. Most tests load a panel directly, read its texts, title, parent and geometry, then
 * discard it. The tests that go through Message, Confirm and Prompt queue the user's answer first,
 * because those calls return only once the dialog has been answered. Texts follow config.language
 * as it stands when a panel is loaded, so each test sets the language before loading. The last
 * test leaves out the main panel to see what a message does that early.
 */
#include "shell/message_dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "config/config.h"
#include "i18n/message.h"
#include "platform/ui/uitest.h"
#include "resources/orvanta_uir.h"
#include "shell/shell.h"
#include "shell_fixture.h"

namespace {

std::string title(int panel) {
    std::string text;
    GetPanelAttribute(panel, ATTR_TITLE, text);
    return text;
}

// A panel without a parent reports 0, so the start value of -1 keeps a read that wrote nothing
// from passing as a top-level panel.
int parentOf(int panel) {
    int parent = -1;
    GetPanelAttribute(panel, ATTR_PANEL_PARENT, &parent);
    return parent;
}

// Runs the shell's start with English stored beforehand, since the tests compare against English
// words unless they switch the language themselves. A failed start is fatal in SetUp, so the test
// body is then skipped.
class Dialogs : public ShellFolder {
protected:
    void SetUp() override {
        ShellFolder::SetUp();
        StoreLanguage(LANGUAGE_ENGLISH);
        ASSERT_EQ(Start(), 1);
    }
};

TEST_F(Dialogs, MessageAppendsTheNameDirectly) {
    const struct {
        int language;
        const char* text;
        const char* title;
    } cases[] = {
        {LANGUAGE_ENGLISH, "Could not open the file:device.bin", "Warning"},
        {LANGUAGE_CZECH, "Soubor nelze otevřít:device.bin", "Upozornění"},
        {LANGUAGE_CHINESE, "无法打开文件：device.bin", "警告"},
    };
    // The name follows the catalogue text with no space added. The colon belongs to the text,
    // which is why the Chinese row has a full-width one.
    for (const auto& c : cases) {
        config.language = c.language;
        const int panel = LoadMessagePanel(TEXT_CANNOT_OPEN, "device.bin");
        EXPECT_EQ(UiTest_Text(panel, MESSAGE_LBL_INFO), c.text);
        EXPECT_EQ(title(panel), c.title);
        EXPECT_EQ(parentOf(panel), mainHandle);
        DiscardPanel(panel);
    }
}

// Starts from -1 so that an attribute that was not delivered stands out from a real position or
// size of 0.
int attribute(int panel, int control, int which) {
    int value = -1;
    GetCtrlAttribute(panel, control, which, &value);
    return value;
}

// A text longer than the box makes the dialog taller: all of it shows, clear of the frame, and OK
// keeps its place below it. A short one leaves the dialog as it is.
TEST_F(Dialogs, TheMessageGrowsWithItsText) {
    // Long enough to need more than the one line the box was drawn for, in each of the three
    // languages.
    const std::string setAside = "device.bin, 10959 / 10960, device.bin.unreadable-20261216-201500";
    for (int language : {LANGUAGE_ENGLISH, LANGUAGE_CZECH, LANGUAGE_CHINESE}) {
        SCOPED_TRACE(language);
        config.language = language;
        const int shortOne = LoadMessagePanel(TEXT_CANNOT_OPEN, "device.bin");
        int shortHeight = -1;
        GetPanelAttribute(shortOne, ATTR_HEIGHT, &shortHeight);
        // The height the dialog is drawn with; a short text must not change it, or the comparison
        // below would have no fixed base.
        EXPECT_EQ(shortHeight, 130);
        const int shortOkTop = attribute(shortOne, MESSAGE_CMD_OK, ATTR_TOP);
        DiscardPanel(shortOne);

        const int panel = LoadMessagePanel(TEXT_FILE_SET_ASIDE, setAside);
        const int textHeight = attribute(panel, MESSAGE_LBL_INFO, ATTR_HEIGHT);
        // Strictly greater: the label must be taller than its text needs, which keeps the last
        // line clear of the frame.
        EXPECT_GT(textHeight, attribute(panel, MESSAGE_LBL_INFO, ATTR_FIT_HEIGHT));
        const int textBottom = attribute(panel, MESSAGE_LBL_INFO, ATTR_TOP) + textHeight;
        const int okTop = attribute(panel, MESSAGE_CMD_OK, ATTR_TOP);
        EXPECT_GT(okTop, textBottom);
        int height = -1;
        GetPanelAttribute(panel, ATTR_HEIGHT, &height);
        // The space from the top of OK to the bottom edge stays the same. If the dialog grows by
        // 40, OK must have moved down by 40 as well.
        EXPECT_EQ(height - okTop, shortHeight - shortOkTop);
        DiscardPanel(panel);
    }
}

TEST_F(Dialogs, MessageEntryPointShowsTheDialogAndWaitsForOk) {
    // The answer has to be queued before the call: Message waits for OK, and no later line of the
    // test could give it.
    UiTest_QueueCommit(MESSAGE, MESSAGE_CMD_OK);
    Message(TEXT_CANNOT_CREATE, "config.bin");
    // An empty queue proves that the dialog really came up and took the OK; a Message that did
    // nothing would leave the step behind.
    EXPECT_EQ(UiTest_QueuedSteps(), 0);
    // A message without extra text shows the text alone.
    const int panel = LoadMessagePanel(TEXT_MUST_BE_OFFLINE, {});
    EXPECT_EQ(UiTest_Text(panel, MESSAGE_LBL_INFO), "Instrument must be in offline mode!");
    DiscardPanel(panel);
}

TEST_F(Dialogs, ConfirmAnswersOkOrCancel) {
    const struct {
        int answer;
        int result;
    } cases[] = {{CONFIRM_CMD_OK, 1}, {CONFIRM_CMD_CANCEL, 0}};
    // Each answer is consumed by its own dialog, so the queue is checked inside the loop, where a
    // leftover step would otherwise answer the next case.
    for (const auto& c : cases) {
        UiTest_QueueCommit(CONFIRM, c.answer);
        EXPECT_EQ(Confirm(TEXT_CONFIRM_DELETE_PRESET), c.result);
        EXPECT_EQ(UiTest_QueuedSteps(), 0);
    }
    const int panel = LoadConfirmPanel(TEXT_CONFIRM_DELETE_PRESET);
    EXPECT_EQ(UiTest_Text(panel, CONFIRM_LBL_INFO), "Are you sure to delete selected preset?");
    EXPECT_EQ(title(panel), "Warning");
    EXPECT_EQ(UiTest_Text(panel, CONFIRM_CMD_OK), "OK");
    EXPECT_EQ(UiTest_Text(panel, CONFIRM_CMD_CANCEL), "Cancel");
    DiscardPanel(panel);
}

// The text passed to Prompt is both the first contents and the result. It is replaced on OK or
// Enter, even by an empty entry, and left at "old" on Cancel. A maximum length of 0 sets no limit;
// with 64, the 100 typed characters come back as 64.
TEST_F(Dialogs, PromptTakesTheEntryOnOkOrEnterAndKeepsTheTextOnCancel) {
    const std::string longName(100, 'x');
    const struct {
        const char* what;
        bool type;
        std::string typed;
        int maxLength;
        int answer;
        int result;
        std::string text;
    } cases[] = {
        {"Enter in the field", true, "Mains", 0, INPUT_STR_INPUT, 1, "Mains"},
        {"OK", true, "Mains", 0, INPUT_CMD_OK, 1, "Mains"},
        {"Cancel", true, "Mains", 0, INPUT_CMD_CANCEL, 0, "old"},
        {"OK on the first contents", false, "", 0, INPUT_CMD_OK, 1, "old"},
        {"an emptied field", true, "", 0, INPUT_CMD_OK, 1, ""},
        {"a capped entry", true, longName, 64, INPUT_STR_INPUT, 1, std::string(64, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this step the field keeps its first contents. That differs from typing an empty
        // text, which clears the field and returns "".
        if (c.type) UiTest_QueueText(INPUT, INPUT_STR_INPUT, c.typed);
        UiTest_QueueCommit(INPUT, c.answer);
        std::string text = "old";
        EXPECT_EQ(Prompt(TEXT_PRESET_NAME_PROMPT, text, c.maxLength), c.result);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(UiTest_QueuedSteps(), 0);
    }
}

TEST_F(Dialogs, PromptAsksWithItsTitleAndStartsInTheField) {
    config.language = LANGUAGE_CZECH;
    const int panel = LoadPromptPanel(TEXT_PRESET_NAME_PROMPT, "Mains", 64);
    EXPECT_EQ(title(panel), "Zadejte název předvolby");
    EXPECT_EQ(UiTest_Text(panel, INPUT_STR_INPUT), "Mains");
    EXPECT_TRUE(UiTest_HasFocus(panel, INPUT_STR_INPUT));
    EXPECT_EQ(UiTest_Text(panel, INPUT_CMD_CANCEL), "Zrušit");
    // Begins as "?" so that the empty result below must have been written by the read and is not
    // just the initial value.
    std::string prompt = "?";
    GetCtrlAttribute(panel, INPUT_STR_INPUT, ATTR_PLACEHOLDER_TEXT, prompt);
    EXPECT_EQ(prompt, "");  // none asked for
    DiscardPanel(panel);
}

// The preset name field, empty, shows an example of a name in grey.
TEST_F(Dialogs, ThePresetNameFieldHasAPrompt) {
    config.language = LANGUAGE_ENGLISH;
    const int panel = LoadPromptPanel(TEXT_PRESET_NAME_PROMPT, "", 64, TEXT_PRESET_NAME_EXAMPLE);
    std::string prompt;
    ASSERT_EQ(GetCtrlAttribute(panel, INPUT_STR_INPUT, ATTR_PLACEHOLDER_TEXT, prompt), 0);
    EXPECT_EQ(prompt, "e.g. Mains 230 V 50 Hz");
    EXPECT_EQ(UiTest_Text(panel, INPUT_STR_INPUT), "");
    DiscardPanel(panel);
}

// Before the main panel exists, a message (an unreadable config.bin) has no parent and, while no
// language has been chosen, speaks English.
TEST_F(ShellFolder, MessageBeforeTheMainPanelIsTopLevelAndEnglish) {
    // Stands in for the time before start-up has made the main panel. The handle is put back at
    // the end because it is shared with the rest of the program.
    const int savedMain = mainHandle;
    mainHandle = -1;
    config.language = 0;
    // This test does not use the Dialogs fixture, so it installs the dialogs as the message sink
    // itself and keeps the previous sink to restore it below.
    const MessageSink previous = InstallMessageDialogs();

    const int panel = LoadMessagePanel(TEXT_CANNOT_OPEN, "config.bin");
    ASSERT_GT(panel, 0);
    EXPECT_EQ(parentOf(panel), 0);
    EXPECT_EQ(UiTest_Text(panel, MESSAGE_LBL_INFO), "Could not open the file:config.bin");
    EXPECT_EQ(title(panel), "Warning");
    EXPECT_EQ(UiTest_Text(panel, MESSAGE_CMD_OK), "OK");
    DiscardPanel(panel);

    // The same message once more through the installed sink, to show that the modal path also
    // works without a parent panel.
    UiTest_QueueCommit(MESSAGE, MESSAGE_CMD_OK);
    Message(TEXT_CANNOT_OPEN, "config.bin");
    EXPECT_EQ(UiTest_QueuedSteps(), 0);

    SetMessageSink(previous);
    mainHandle = savedMain;
}

}  // namespace
