// A command the calibrator refuses is told apart from a calibrator that has gone: one time-out and
// one status probe per connection, then the cycle leaves it alone.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench_fixture.h"
#include "instrument/commands.h"

namespace {

using insttest::Bench;
using Log = std::vector<std::string>;

class Refusal : public Bench {
protected:
    void SetUp() override {
        Bench::SetUp();
        DD_timeout(2);  // every refusal costs a time-out; keep it short
    }
    // Connects to a 6100 that lacks the query of the frequency, as a real one may.
    void connectWithoutFrequencyQuery() {
        connect("F6100");
        ASSERT_TRUE(instrument().removeCommand("SOUR:FREQ", false, true));
    }
    int count(const std::string& message) const {
        int n = 0;
        for (const std::string& m : traffic()) n += m == message ? 1 : 0;
        return n;
    }
};

TEST_F(Refusal, AnUnknownQueryCostsOneTimeOutAndOneProbePerConnection) {
    connectWithoutFrequencyQuery();
    setUser(VAR_AC_FREQUENCY, 0, 55.0);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"SOUR:FREQ 55", "SOUR:FREQ?", "*OPC?", "*ESR?", "OUTP:STAT?"}));
    EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_CALIBRATOR_REFUSED});
    EXPECT_EQ(online, 1);
    EXPECT_EQ(MAP_Compare(VAR_AC_FREQUENCY, 0), 2);  // nothing confirms it: it never shows as agreeing
    EXPECT_EQ(instrument().number("freq"), 55.0);

    // Later cycles neither ask again nor resend the value nothing can confirm; the rest goes on.
    instrument().clearLog();
    setUser(VAR_AC_AMPLITUDE, 0, 20.0);
    MAP_UpdateDevice();
    MAP_UpdateDevice();
    EXPECT_EQ(count("SOUR:FREQ?") + count("SOUR:FREQ 55") + count("*OPC?") + count("*ESR?"), 0)
        << ::testing::PrintToString(traffic());
    EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 0), 20.0);
    EXPECT_EQ(MAP_Compare(VAR_AC_FREQUENCY, 0), 2);
    EXPECT_EQ(insttest::messages.size(), 1u);

    // The operator's next value goes out, still without its query.
    instrument().clearLog();
    setUser(VAR_AC_FREQUENCY, 0, 60.0);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"SOUR:FREQ 60", "OUTP:STAT?"}));
    EXPECT_EQ(instrument().number("freq"), 60.0);

    // A new connection asks once more (its activation reads the frequency).
    insttest::messages.clear();
    open();
    EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_CALIBRATOR_REFUSED});
}

TEST_F(Refusal, AModelWithoutAProbeTakesATimeOutForSilenceAsBefore) {
    connect("Q417");
    ASSERT_TRUE(instrument().removeCommand("PAC:FREQ", false, true));
    setUser(VAR_AC_FREQUENCY, 0, 55.0);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"PAC:FREQ 55", "PAC:FREQ?"}));
    EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_CALIBRATOR_NOT_FOUND});
    instrument().clearLog();
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"PAC:FREQ 55", "PAC:FREQ?"}));
}

TEST_F(Refusal, ASilentProbeMeansTheCalibratorHasGone) {
    connect("F6100");
    instrument().injectFault(sim::Fault::noAnswer().always());
    setUser(VAR_AC_FREQUENCY, 0, 55.0);
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"SOUR:FREQ 55", "SOUR:FREQ?", "*OPC?"}));
    EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_CALIBRATOR_NOT_FOUND});
    // Nothing was taken for refused: once it answers again, the next cycle asks as usual.
    instrument().clearFaults();
    instrument().clearLog();
    insttest::messages.clear();
    MAP_UpdateDevice();
    EXPECT_EQ(traffic(), (Log{"SOUR:FREQ 55", "SOUR:FREQ?", "OUTP:STAT?"}));
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    EXPECT_TRUE(insttest::messages.empty());
}

// A set is silent whether it was taken or not: a read-back that disagrees is settled by the probe.
TEST_F(Refusal, AReadBackThatDisagreesIsSettledByTheProbe) {
    struct Case {
        const char* name;
        void (*arrange)(sim::Instrument&);
        double shown;         // `user` afterwards
        int message;          // 0: none
        bool resentOnChange;  // the operator's next value goes out
        bool agrees;
    } cases[] = {
        {"unknown command", [](sim::Instrument& i) { i.removeCommand("SOUR:FREQ", true, false); }, 55.0,
         TEXT_CALIBRATOR_REFUSED, false, false},
        {"value refused", [](sim::Instrument& i) { i.injectFault(sim::Fault::refuse().on("SOUR:FREQ 55")); },
         50.0, TEXT_CALIBRATOR_REFUSED, true, true},
        {"taken with another value",
         [](sim::Instrument& i) { i.injectFault(sim::Fault::garbage("5.49E1\n").always().on("SOUR:FREQ?")); },
         54.9, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        connect("F6100");
        c.arrange(instrument());
        setUser(VAR_AC_FREQUENCY, 0, 55.0);
        MAP_UpdateDevice();
        EXPECT_EQ(traffic().at(3), "*ESR?");
        EXPECT_EQ(insttest::messages, c.message ? std::vector<int>{c.message} : std::vector<int>{});
        EXPECT_EQ(userDouble(VAR_AC_FREQUENCY, 0), c.shown);
        EXPECT_EQ(MAP_Compare(VAR_AC_FREQUENCY, 0), c.agrees ? 1 : 2);
        // Not written again every cycle.
        instrument().clearLog();
        MAP_UpdateDevice();
        EXPECT_EQ(traffic(), Log{"OUTP:STAT?"});
        instrument().clearLog();
        setUser(VAR_AC_FREQUENCY, 0, 56.0);
        MAP_UpdateDevice();
        EXPECT_EQ(count("SOUR:FREQ 56"), c.resentOnChange ? 1 : 0);
        EXPECT_LE(insttest::messages.size(), 1u);
    }
}

// An instrument that garbles every answer gives the same garbage twice: the line is not in step, so
// the operator's value stays and goes out again once the answers are sound.
TEST_F(Refusal, GarbageOnEveryAnswerNeverBecomesTheOperatorsValue) {
    connect("F6100");
    instrument().injectFault(sim::Fault::garbage("1E100\n").always());
    setUser(VAR_AC_FREQUENCY, 0, 55.0);
    MAP_UpdateDevice();
    EXPECT_EQ(userDouble(VAR_AC_FREQUENCY, 0), 55.0);
    EXPECT_EQ(MAP_Compare(VAR_AC_FREQUENCY, 0), 2);
    instrument().clearFaults();
    instrument().clearLog();
    MAP_UpdateDevice();
    EXPECT_EQ(count("SOUR:FREQ 55"), 1);
    EXPECT_EQ(MAP_Compare(VAR_AC_FREQUENCY, 0), 1);
}

TEST_F(Refusal, ARefusalIsWrittenToTheTrafficLogWithTheCalibratorsAnswer) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvanta_refusal_log.log";
    std::filesystem::remove(path);
    connectWithoutFrequencyQuery();
    ASSERT_EQ(DD_log(path.string().c_str()), 0);
    setUser(VAR_AC_FREQUENCY, 0, 55.0);
    MAP_UpdateDevice();
    DD_log(nullptr);
    std::stringstream log;
    log << std::ifstream(path).rdbuf();
    EXPECT_NE(log.str().find("refused: SOUR:FREQ? (*ESR? 32)"), std::string::npos) << log.str();
    std::filesystem::remove(path);
}

}  // namespace

namespace {

// A 6100/6105 takes the range before the amplitude. An amplitude no range covers (the program
// leaves them unclamped there) is refused: the instrument keeps its amplitude on the range it was
// on (a range chosen for the refused value would cut it down or coarsen it), the operator is told
// once and sees what it kept, and the command goes on taking values: a number too long to read
// is a command error, not an unknown command.
TEST_F(Refusal, AnAmplitudeNoRangeCoversIsRefusedAsAValue) {
    const double cases[] = {-15.231, 1e99, 2000};
    for (const double refused : cases) {
        SCOPED_TRACE(refused);
        reset();
        connect("F6100");
        activeTab = TAB_INTERHARMONIC;
        MAP_Activate(TAB_INTERHARMONIC);
        setUser(VAR_INTER_AMPLITUDE, 2, 120.0);
        MAP_UpdateDevice();
        ASSERT_EQ(instrument().number("amp.U3"), 120.0);
        const double range = instrument().number("range.U3").value();

        insttest::messages.clear();
        setUser(VAR_INTER_AMPLITUDE, 2, refused);
        MAP_UpdateDevice();
        EXPECT_EQ(insttest::messages, std::vector<int>{TEXT_CALIBRATOR_REFUSED});
        EXPECT_EQ(userDouble(VAR_INTER_AMPLITUDE, 2), 120.0);
        EXPECT_EQ(instrument().number("amp.U3"), 120.0);
        EXPECT_EQ(instrument().number("range.U3"), range);

        // The interharmonic level the program allows beside 120 V is taken, and so is the next
        // amplitude.
        insttest::messages.clear();
        setUser(VAR_INTER_AMPLITUDE2, 2, 27.0);
        MAP_UpdateDevice();
        EXPECT_TRUE(insttest::messages.empty());
        EXPECT_EQ(instrument().number("ihar.amp.U3"), 27.0);
        setUser(VAR_INTER_AMPLITUDE, 2, 100.0);
        MAP_UpdateDevice();
        EXPECT_EQ(instrument().number("amp.U3"), 100.0);
        EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    }
}

}  // namespace
