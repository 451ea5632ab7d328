#pragma once
// The one way the program tells the operator of a failure: a text id of the catalogue (TextId), and
// an extra text (usually a file name) appended directly. The dialog itself belongs to the shell, which
// installs it with SetMessageSink; until one is installed a message goes nowhere.
#include <string>

#include "i18n/text_ids.h"

void Message(int textId, const std::string& extra = {});

using MessageSink = void (*)(int textId, const std::string& extra);
// Returns the sink that was installed before, so that a test can put it back.
MessageSink SetMessageSink(MessageSink sink);
