// The same exchanges and the same failures through every transport that reaches the simulator.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/ddriver/ddriver.h"
#include "platform/ddriver/status.h"
#ifdef ORVANTA_WITH_ENDPOINTS
#include "sim/endpoints/endpoint.h"
#endif
#include "sim_bench.h"

namespace {

using ddtest::SimBench;
using ddtest::Transport;
namespace status = ddriver::status;

std::string testTag() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name) {
        if (c == '/') c = '_';
    }
    return name;
}

class EveryTransport : public ::testing::TestWithParam<Transport> {
protected:
    void SetUp() override {
        if (GetParam() == Transport::Pty && !ddtest::HavePseudoTerminals())
            GTEST_SKIP() << "no pseudo-terminals here";
        bench = std::make_unique<SimBench>(GetParam(), testTag());
        ASSERT_TRUE(bench->open()) << "status " << bench->status() << ": " << bench->error();
        bench->instrument().clearLog();
    }
    void TearDown() override { bench.reset(); }

    std::string get(int command, int* s = nullptr) {
        char buffer[1000];
        std::memset(buffer, 'x', sizeof buffer);
        const int result = DD_get(bench->handle(), command, buffer, sizeof buffer);
        if (s) *s = result;
        return buffer;
    }

    std::unique_ptr<SimBench> bench;
};

TEST_P(EveryTransport, ExchangeReachesTheInstrumentAndAnswersComeBack) {
    // What the model itself answers, without any line in between.
    auto reference = sim::Instrument::Create("F6100");
    reference->execute("SOUR:FREQ 50.5");
    const std::string frequency = reference->execute("SOUR:FREQ?").value();
    const std::string identity = reference->execute("*IDN?").value();

    EXPECT_EQ(DD_set(bench->handle(), 19, "50.5"), 0);
    int s = -1;
    EXPECT_EQ(get(19, &s), frequency);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(get(0), identity);
    EXPECT_EQ(DD_set2(bench->handle(), 240, "SOUR:FREQ +60"), 0);
    char answer[200];
    EXPECT_EQ(DD_get2(bench->handle(), 19, "SOUR:FREQ?", answer, sizeof answer), 0);
    reference->execute("SOUR:FREQ +60");
    EXPECT_EQ(std::string(answer), reference->execute("SOUR:FREQ?").value());

    // Exactly these messages, nothing of an adapter's own protocol among them.
    const std::vector<std::string> expected = {"SOUR:FREQ 50.5", "SOUR:FREQ?", "*IDN?", "SOUR:FREQ +60",
                                               "SOUR:FREQ?"};
    EXPECT_EQ(bench->instrument().log(), expected);
    EXPECT_TRUE(bench->instrument().errors().empty() ||
                bench->instrument().errors().front().rfind("0,", 0) == 0);
}

TEST_P(EveryTransport, NoAnswerFailsWithinTheTimeOutAndTheNextQueryWorks) {
    DD_timeout(3);
    bench->instrument().injectFault(ddtest::MakeFault(sim::Fault::Kind::NoAnswer));
    int s = 0;
    EXPECT_EQ(get(19, &s), "");
    EXPECT_EQ(s, status::kTimeout);
    EXPECT_EQ(get(0, &s).find("6100") != std::string::npos, true);
    EXPECT_EQ(s, 0);
}

TEST_P(EveryTransport, LateAnswerIsNotTakenForTheNextOne) {
    // After a time-out the next exchange first listens for a late answer to drop, until the line
    // has been quiet for a quarter of its time-out, at most 100 ms. With a 400 ms time-out the
    // late answer lands in the middle of those 100 ms: a slow thread on either side has 50 ms.
    constexpr int kTimeoutTenths = 4;
    constexpr int kLateMs = kTimeoutTenths * 100 + 50;
    DD_timeout(kTimeoutTenths);
    sim::Fault late = ddtest::MakeFault(sim::Fault::Kind::LateAnswer);
    late.delayMs = kLateMs;
    bench->instrument().injectFault(late);
    int s = 0;
    get(19, &s);
    EXPECT_EQ(s, status::kTimeout);
    const std::string next = get(0, &s);
    EXPECT_EQ(s, 0);
    EXPECT_NE(next.find("6100"), std::string::npos) << next;
    // And the one after that is in step too.
    EXPECT_EQ(get(19, &s), sim::Instrument::Create("F6100")->execute("SOUR:FREQ?").value());
}

// The late answer lands well after the drain that follows a time-out has found the line quiet: a
// device clear discards it where the bus has one; on a serial line the next exchange waits for it
// (up to a time-out after the one that failed) and drops it.
TEST_P(EveryTransport, AnAnswerLaterThanTheDrainIsNeverTakenForAnotherOne) {
    constexpr int kTimeoutTenths = 4;
    constexpr int kLateMs = kTimeoutTenths * 100 + 300;
    DD_timeout(kTimeoutTenths);
    sim::Fault late = ddtest::MakeFault(sim::Fault::Kind::LateAnswer);
    late.delayMs = kLateMs;
    bench->instrument().injectFault(late);
    int s = 0;
    get(19, &s);
    EXPECT_EQ(s, status::kTimeout);
    const std::string next = get(0, &s);
    EXPECT_EQ(s, 0);
    EXPECT_NE(next.find("6100"), std::string::npos) << next;
    EXPECT_EQ(get(19, &s), sim::Instrument::Create("F6100")->execute("SOUR:FREQ?").value());
    EXPECT_EQ(s, 0);
}

TEST_P(EveryTransport, GarbageComesBackAsText) {
    sim::Fault garbage = ddtest::MakeFault(sim::Fault::Kind::Garbage);
    garbage.bytes = std::string(
        "\0\xFF"
        "5\xFF\x01\n",
        6);
    bench->instrument().injectFault(garbage);
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    ASSERT_EQ(DD_get(bench->handle(), 19, buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer, 6), std::string("\0\xFF"
                                                  "5\xFF\x01\0",
                                                  6));
}

TEST_P(EveryTransport, CutAnswerTimesOutAndLeavesNoTrace) {
    DD_timeout(3);
    bench->instrument().injectFault(ddtest::MakeFault(sim::Fault::Kind::Cut));
    int s = 0;
    get(0, &s);
    EXPECT_EQ(s, status::kTimeout);
    EXPECT_NE(get(0, &s).find("6100"), std::string::npos);
    EXPECT_EQ(s, 0);
}

TEST_P(EveryTransport, AnswerLongerThanTheBufferIsCut) {
    const std::string identity = get(0);
    ASSERT_GT(identity.size(), 8u);
    // Exactly sized on the heap, so that the sanitizer sees a single byte too many.
    auto small = std::make_unique<char[]>(8);
    ASSERT_EQ(DD_get(bench->handle(), 0, small.get(), 8), 0);
    EXPECT_EQ(std::string(small.get()), identity.substr(0, 7));
}

TEST_P(EveryTransport, EndlessAnswerEndsAtTheCapAndTheLineRecovers) {
    DD_timeout(20);
    bench->instrument().injectFault(ddtest::MakeFault(sim::Fault::Kind::Endless));
    int s = 0;
    auto buffer = std::make_unique<char[]>(16);
    s = DD_get(bench->handle(), 19, buffer.get(), 16);
    EXPECT_TRUE(s == status::kOverflow || s == status::kTimeout) << s;
    EXPECT_LT(std::strlen(buffer.get()), 16u);
    EXPECT_NE(get(0, &s).find("6100"), std::string::npos);
    EXPECT_EQ(s, 0);
}

TEST_P(EveryTransport, VanishedInstrumentFailsTheCallAndEveryLaterOne) {
    sim::Fault cut = ddtest::MakeFault(sim::Fault::Kind::Disconnect);
    cut.afterCommands = 1;
    bench->instrument().injectFault(cut);
    EXPECT_EQ(DD_set(bench->handle(), 19, "55"), 0);
    int s = 0;
    get(19, &s);
    EXPECT_EQ(s, status::kLineLost);
    // Known lost: not a time-out but the line's state, for every kind of call.
    EXPECT_EQ(DD_set(bench->handle(), 19, "56"), status::kLineLost);
    get(0, &s);
    EXPECT_EQ(s, status::kLineLost);
    EXPECT_EQ(DD_close(bench->handle()), 0);
    EXPECT_EQ(DD_close(bench->handle()), 0);
    EXPECT_EQ(bench->instrument().log(), std::vector<std::string>{"SOUR:FREQ 55"});
}

// Without Qt (the cross-build) there are no pty and LAN endpoints.
#ifdef ORVANTA_WITH_ENDPOINTS
constexpr Transport kTransports[] = {Transport::InProcess, Transport::InProcessSerial, Transport::Pty,
                                     Transport::PrologixLan, Transport::Visa};
#else
constexpr Transport kTransports[] = {Transport::InProcess, Transport::InProcessSerial, Transport::Visa};
#endif
INSTANTIATE_TEST_SUITE_P(Driver, EveryTransport, ::testing::ValuesIn(kTransports),
                         [](const auto& info) { return std::string(ddtest::TransportName(info.param)); });

#ifdef ORVANTA_WITH_ENDPOINTS
// The paced pty's line: 115200 baud is 86.8 us a byte. A sender that wakes late must not push the
// rest of an answer back, or the simulated line runs slower than the one it stands for.
TEST(LinePacer, ChunksOfOneAnswerFollowBackToBackFromWhenItWasReady) {
    using std::chrono::nanoseconds;
    sim::LinePacer line(115200);
    const nanoseconds byte(10'000'000'000LL / 115200);
    const auto ready = std::chrono::steady_clock::now() - std::chrono::milliseconds(1);
    EXPECT_EQ(line.finish(3, ready), ready + 3 * byte) << "the time the sender slept through counts";
    EXPECT_EQ(line.finish(11, ready), ready + 14 * byte) << "the next chunk follows the first";
    const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    EXPECT_EQ(line.finish(2, later), later + 2 * byte) << "an idle line starts when the bytes are ready";
}

#endif

}  // namespace
