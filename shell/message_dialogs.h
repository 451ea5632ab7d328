#pragma once
// The three small modal dialogs through which the program talks to the operator: a message with
// OK, a yes/no question and a one-line prompt. Each is loaded for its use, in the current
// language (English while none is chosen), as a child of the main panel once that exists and
// top-level before, and discarded when answered.
#include <string>

#include "i18n/message.h"

// Makes the message dialog the program's Message (i18n/message.h), so that every part of the
// program that reports a failure reaches the operator. Returns the sink it replaced.
MessageSink InstallMessageDialogs();

// Shows text `textId` followed directly by `extra` and waits for OK.
void ShowMessage(int textId, const std::string& extra);

// Asks text `textId`: 1 for OK, 0 for Cancel.
int Confirm(int textId);

// Asks for one line with text `textId` as the dialog's title; `text` is the entry's first contents.
// 1 when the operator confirmed (OK or Enter in the field), with `text` replaced by the entry; 0
// for Cancel, with `text` unchanged. A maxLength above 0 caps the entry at that many characters.
// An empty entry shows text `placeholderId` in grey as an example of what to type (none for 0).
int Prompt(int textId, std::string& text, int maxLength = 0, int placeholderId = 0);

// The panels as the dialogs show them, loaded and filled but neither shown nor waited for; for
// pictures of the dialogs and for tests. The caller discards them.
int LoadMessagePanel(int textId, const std::string& extra);
int LoadConfirmPanel(int textId);
int LoadPromptPanel(int textId, const std::string& text, int maxLength, int placeholderId = 0);
