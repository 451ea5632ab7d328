#include "i18n/message.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::pair<int, std::string>> g_first, g_second;
void First(int id, const std::string& extra) {
    g_first.emplace_back(id, extra);
}
void Second(int id, const std::string& extra) {
    g_second.emplace_back(id, extra);
}

// Tests swap sinks and put the old one back, so the hand-over must be exact. The ids are passed
// through untouched: any will do.
TEST(Message, GoesOnlyToTheInstalledSinkAndTheOldSinkComesBack) {
    const MessageSink outer = SetMessageSink(nullptr);
    Message(1, "lost.bin");  // no sink: nowhere, and no crash

    EXPECT_EQ(SetMessageSink(First), nullptr);
    Message(2, "config.bin");
    Message(3);
    EXPECT_EQ(SetMessageSink(Second), First);
    Message(4, "device.bin");
    EXPECT_EQ(SetMessageSink(outer), Second);

    const std::vector<std::pair<int, std::string>> first = {{2, "config.bin"}, {3, ""}};
    const std::vector<std::pair<int, std::string>> second = {{4, "device.bin"}};
    EXPECT_EQ(g_first, first);
    EXPECT_EQ(g_second, second);
}

}  // namespace
