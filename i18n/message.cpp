#include "i18n/message.h"

namespace {
MessageSink g_sink = nullptr;
}

void Message(int textId, const std::string& extra) {
    if (g_sink) g_sink(textId, extra);
}

MessageSink SetMessageSink(MessageSink sink) {
    MessageSink old = g_sink;
    g_sink = sink;
    return old;
}
