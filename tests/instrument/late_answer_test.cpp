// A read-back answered after its time-out, later than the short drain that follows one, on every
// model over GPIB and RS-232: it never passes for the answer to a later query, so the mirror holds
// what the instrument holds. The Q417 has no status query that would notice an answer out of step.
#include <string>
#include <tuple>
#include <vector>

#include "bench_fixture.h"

namespace {

using insttest::SimModel;

struct Line {
    const char* name;
    int type;
    const char* address;
};
constexpr Line kLines[] = {{"Gpib", INTERFACE_GPIB, "7"}, {"Rs232", INTERFACE_RS232, "7,115200"}};

class LateAnswer : public insttest::Bench, public ::testing::WithParamInterface<std::tuple<SimModel, Line>> {
protected:
    const SimModel& sim() const { return std::get<0>(GetParam()); }
    const Line& line() const { return std::get<1>(GetParam()); }
};

TEST_P(LateAnswer, ALateReadBackNeverAnswersALaterQuery) {
    constexpr int kTimeoutTenths = 2;
    // Long after the drain that follows the time-out (a quarter of it), within a second time-out.
    constexpr int kLateMs = kTimeoutTenths * 100 + 150;
    const std::string u1Amplitude = sim().model == MODEL_F6100 ? "amp.U1" : "ac.amp.U1";
    place(sim().name);
    ASSERT_EQ(OpenInterface(line().type, line().address, SYNC_NONE), 1);
    DD_timeout(kTimeoutTenths);

    // The instrument takes 20 V; its read-back is late, the cycle meets a time-out.
    setUser(VAR_AC_AMPLITUDE, 0, 20.0);
    instrument().injectFault(sim::Fault::late(kLateMs));
    MAP_UpdateDevice();
    ASSERT_EQ(instrument().number(u1Amplitude), 20.0);

    // The operator types 30 V at once: the read-back of 30 must not be the late "20".
    setUser(VAR_AC_AMPLITUDE, 0, 30.0);
    MAP_UpdateDevice();
    EXPECT_EQ(instrument().number(u1Amplitude), 30.0);
    EXPECT_EQ(deviceDouble(VAR_AC_AMPLITUDE, 0), 30.0);

    // And nothing later is out of step either: one more cycle leaves everything agreeing.
    MAP_UpdateDevice();
    EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
    EXPECT_EQ(online, 1);
}

// Waiting for an answer that may still come is no extra failing exchange: an instrument that has
// gone silent costs every cycle the same exchanges on a serial line as over GPIB.
using SilentLine = insttest::EveryModel;
TEST_P(SilentLine, CostsTheSameExchangesEveryCycleOnEveryLine) {
    struct Cycle {
        int silentExchanges;
        std::vector<std::string> traffic;
        bool operator==(const Cycle&) const = default;
    };
    std::vector<std::vector<Cycle>> byLine;
    for (const Line& l : kLines) {
        SCOPED_TRACE(l.name);
        reset();
        place(simModel());
        ASSERT_EQ(OpenInterface(l.type, l.address, SYNC_NONE), 1);
        DD_timeout(2);
        setUser(VAR_AC_AMPLITUDE, 0, 20.0);
        instrument().injectFault(sim::Fault::noAnswer().always());
        std::vector<Cycle> cycles;
        for (int i = 0; i < 3; ++i) {
            instrument().clearLog();
            const int before = SilentExchanges();
            MAP_UpdateDevice();
            cycles.push_back({SilentExchanges() - before, traffic()});
        }
        EXPECT_EQ(cycles[1], cycles[2]) << "every later cycle costs the same";
        EXPECT_GE(cycles[0].silentExchanges, 1);
        EXPECT_LE(cycles[1].silentExchanges, cycles[0].silentExchanges);
        byLine.push_back(std::move(cycles));
    }
    EXPECT_EQ(byLine[0], byLine[1]);
}

INSTANTIATE_TEST_SUITE_P(EveryModel, SilentLine, ::testing::ValuesIn(insttest::kSimModels),
                         insttest::SimModelName);

INSTANTIATE_TEST_SUITE_P(EveryModel, LateAnswer,
                         ::testing::Combine(::testing::ValuesIn(insttest::kSimModels),
                                            ::testing::ValuesIn(kLines)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
