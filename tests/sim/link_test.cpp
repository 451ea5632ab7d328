// The Link carries bytes both ways and applies the instrument's faults to what comes back.
#include "sim/link.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sim/instrument.h"

namespace sim {
namespace {

constexpr int kPatience = 10000;  // ms; a read returns as soon as bytes are there

struct Wire {
    std::shared_ptr<Instrument> instrument = Instrument::Create("Q417");
    Link link{instrument};
    bool send(const std::string& text) { return link.write(text.data(), text.size()); }
};

TEST(Link, AQueryIsAnsweredAndASetIsNot) {
    Wire w;
    EXPECT_TRUE(w.send("PAC:FREQ 60\n"));
    EXPECT_EQ(w.link.read(0), "");
    EXPECT_TRUE(w.send("PAC:FR"));  // a message may come in pieces
    EXPECT_TRUE(w.send("EQ?\r\n"));
    EXPECT_EQ(w.link.read(kPatience), "60\n");
    // GPIB: the end of the message executes it without a terminator.
    EXPECT_TRUE(w.send("*OPC?"));
    w.link.endOfMessage();
    EXPECT_EQ(w.link.read(kPatience), "1\n");
}

TEST(Link, AReadWaitsForAnAnswerThatComesLater) {
    Wire w;
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        w.send("*OPC?\n");
    });
    EXPECT_EQ(w.link.read(kPatience), "1\n");
    writer.join();
}

TEST(Faults, ChangeTheAnswerOnce) {
    struct Case {
        Fault fault;
        std::string expect;  // the bytes the controller reads instead of "60\n"
    } cases[] = {
        {Fault::garbage(std::string("\0\xff\x80\n", 4)), std::string("\0\xff\x80\n", 4)},
        {Fault::cut(), "6"},
        {Fault::delay(20), "60\n"},
    };
    for (const auto& c : cases) {
        Wire w;
        w.instrument->injectFault(c.fault);
        w.send("PAC:FREQ 60\nPAC:FREQ?\n");
        EXPECT_EQ(w.link.read(kPatience), c.expect) << static_cast<int>(c.fault.kind);
        EXPECT_EQ(w.link.read(0), "");
        w.send("PAC:FREQ?\n");
        EXPECT_EQ(w.link.read(kPatience), "60\n") << "a one-shot fault acts once";
    }
}

TEST(Faults, DefaultGarbageHasNulAndFfAndEndsTheLine) {
    Wire w;
    w.instrument->injectFault(Fault::garbage());
    w.send("*IDN?\n");
    std::string bytes = w.link.read(kPatience);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes[0], '\0');
    EXPECT_EQ(bytes[1], '\xff');
    EXPECT_EQ(bytes.find('\n'), bytes.size() - 1);
}

TEST(Faults, NoAnswerExecutesTheQueryButSaysNothing) {
    Wire w;
    w.instrument->injectFault(Fault::noAnswer().always());
    w.send("*IDN?\n");
    w.send("*OPC?\n");
    EXPECT_EQ(w.link.read(20), "");
    EXPECT_EQ(w.instrument->log().size(), 2u);
    w.instrument->clearFaults();
    w.send("*OPC?\n");
    EXPECT_EQ(w.link.read(kPatience), "1\n");
}

TEST(Faults, ALateAnswerWaitsForTheNextRead) {
    Wire w;
    w.instrument->injectFault(Fault::late(400));
    w.send("PAC:FREQ?\n");
    EXPECT_EQ(w.link.read(0), "");  // the controller gives up
    w.send("*OPC?\n");
    EXPECT_EQ(w.link.read(kPatience), "50\n1\n") << "the late answer comes first, then the next";
}

TEST(Faults, AnEndlessAnswerRunsUntilTheControllerSendsAgain) {
    Wire w;
    w.instrument->injectFault(Fault::endless());
    w.send("PAC:FREQ?\n");
    std::size_t total = 0;
    for (int n = 0; n < 5; ++n) {
        std::string chunk = w.link.read(kPatience);
        ASSERT_FALSE(chunk.empty());
        EXPECT_EQ(chunk.find('\n'), std::string::npos);
        total += chunk.size();
    }
    EXPECT_GT(total, 1000u);
    w.send("*OPC?\n");
    EXPECT_EQ(w.link.read(kPatience), "1\n");
}

TEST(Faults, ADisconnectKillsTheLineAfterNMessagesUntilReconnected) {
    Wire w;
    w.instrument->injectFault(Fault::disconnectAfter(2));
    EXPECT_TRUE(w.send("*OPC?\n"));
    EXPECT_TRUE(w.send("PAC:FREQ?\n"));
    EXPECT_EQ(w.link.read(kPatience), "1\n50\n");
    EXPECT_FALSE(w.send("*IDN?\n"));
    EXPECT_TRUE(w.link.disconnected());
    EXPECT_EQ(w.link.read(kPatience), "");
    EXPECT_EQ(w.instrument->log().size(), 2u) << "the message that met the dead line was not executed";
    w.instrument->reconnect();
    Link again(w.instrument);
    EXPECT_TRUE(again.write("*OPC?\n", 6));
    EXPECT_EQ(again.read(kPatience), "1\n");
    w.instrument->injectFault(Fault::disconnectAfter(0));
    EXPECT_TRUE(again.disconnected());
    EXPECT_FALSE(again.write("*OPC?\n", 6));
}

// A paced endpoint hands bytes over when its thread wakes, a little after they arrived: the answer
// is due from the arrival, so the endpoint's own wake-ups do not lengthen the line.
TEST(Link, AnAnswerIsDueFromWhenItsMessageArrived) {
    Wire w;
    const auto arrived = Link::Clock::now() - std::chrono::milliseconds(5);
    ASSERT_TRUE(w.link.write("*OPC?\n", 6, arrived));
    Link::Clock::time_point due;
    EXPECT_EQ(w.link.read(kPatience, &due), "1\n");
    EXPECT_EQ(due, arrived);
    w.instrument->injectFault(Fault::delay(30));
    ASSERT_TRUE(w.link.write("*OPC?\n", 6, arrived));
    EXPECT_EQ(w.link.read(kPatience, &due), "1\n");
    EXPECT_EQ(due, arrived + std::chrono::milliseconds(30)) << "a delay counts from the arrival too";
}

}  // namespace
}  // namespace sim
