// A read-back answered after its time-out, later than the short drain that follows one, on every
// model over GPIB and RS-232: it never passes for the answer to a later query, so the mirror holds
// what the instrument holds. The Q417 has no status query that would notice an answer out of step.
#include <string>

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

INSTANTIATE_TEST_SUITE_P(EveryModel, LateAnswer,
                         ::testing::Combine(::testing::ValuesIn(insttest::kSimModels),
                                            ::testing::ValuesIn(kLines)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
