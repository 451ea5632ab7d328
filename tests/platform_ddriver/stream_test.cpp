// Reading answers in pieces, and the small codings of the adapters.
#include "platform/ddriver/stream.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "platform/ddriver/gpib.h"
#include "platform/ddriver/prologix.h"

namespace {

using namespace ddriver;

// Hands out scripted chunks, one per read; times out when the script is over.
class ScriptedStream : public Stream {
public:
    explicit ScriptedStream(std::deque<std::string> chunks, bool goneAtEnd = false)
        : chunks_(std::move(chunks)), goneAtEnd_(goneAtEnd) {}
    Io write(std::string_view, Deadline) override { return Io::Ok; }
    Io readSome(std::string* out, Deadline) override {
        ++reads;
        if (chunks_.empty()) return goneAtEnd_ ? Io::Gone : Io::Timeout;
        out->append(chunks_.front());
        chunks_.pop_front();
        return Io::Ok;
    }
    void discardInput() override {}
    std::string name() const override { return "SCRIPT"; }
    int reads = 0;

private:
    std::deque<std::string> chunks_;
    bool goneAtEnd_;
};

Deadline soon() {
    return Clock::now() + std::chrono::seconds(1);
}

TEST(ReadAnswer, CollectsChunksUntilTheTerminator) {
    struct Case {
        std::deque<std::string> chunks;
        std::string terminator;
        std::string answer;
        std::string left;
    };
    const Case cases[] = {
        {{"5.0", "5E1", "\n"}, "\n", "5.05E1", ""},
        {{"ON\r", "\nOFF"}, "\r\n", "ON", "OFF"},  // terminator split over two chunks
        {{"A\nB\n"}, "\n", "A", "B\n"},            // what follows stays for later
        {{"\n"}, "\n", "", ""},
    };
    for (const Case& c : cases) {
        ScriptedStream stream(c.chunks);
        std::string pending, answer;
        bool overflow = true;
        ASSERT_EQ(ReadAnswer(stream, &pending, c.terminator, 100, soon(), &answer, &overflow), Io::Ok);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(pending, c.left);
        EXPECT_FALSE(overflow);
    }
}

TEST(ReadAnswer, StopsAtTheCapOrReportsTheLine) {
    ScriptedStream endless({"0123456789", "0123456789", "0123456789", "0123456789"});
    std::string pending, answer;
    bool overflow = false;
    EXPECT_EQ(ReadAnswer(endless, &pending, "\n", 25, soon(), &answer, &overflow), Io::Ok);
    EXPECT_TRUE(overflow);
    EXPECT_EQ(answer.size(), 25u);
    EXPECT_EQ(endless.reads, 3);

    ScriptedStream cut({"5.0"});
    pending.clear();
    EXPECT_EQ(ReadAnswer(cut, &pending, "\n", 100, soon(), &answer, &overflow), Io::Timeout);
    ScriptedStream lost({"5.0"}, /*goneAtEnd=*/true);
    pending.clear();
    EXPECT_EQ(ReadAnswer(lost, &pending, "\n", 100, soon(), &answer, &overflow), Io::Gone);
}

TEST(Prologix, EscapesWhatTheAdapterWouldTakeForItself) {
    EXPECT_EQ(PrologixEscape("SOUR:FREQ +50\n"), "SOUR:FREQ \x1B+50\x1B\n");
    EXPECT_EQ(PrologixEscape("\r\x1B"
                             "A"),
              "\x1B\r\x1B\x1B"
              "A");
    EXPECT_EQ(PrologixEscape("*IDN?"), "*IDN?");
}

TEST(LinuxGpib, TimeOutCodeNeverExceedsTheTimeLeft) {
    struct Case {
        int ms;
        int code;
    };
    for (const Case c : {Case{0, 5}, Case{1, 5}, Case{2, 5}, Case{100, 9}, Case{999, 10}, Case{1000, 11},
                         Case{30000, 14}, Case{5000000, 17}}) {
        EXPECT_EQ(GpibTimeoutCode(c.ms), c.code) << c.ms;
    }
}

}  // namespace
