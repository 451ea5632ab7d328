// The program's picture of the instrument stays true: after an edit, a refusal or a failed read-back,
// one clean cycle leaves `user`, `device` and the instrument in agreement, and the outputs go off
// whenever a sheet change says so.
#include <string>
#include <vector>

#include "bench_fixture.h"

namespace {

using insttest::Bench;
using Log = std::vector<std::string>;

class Convergence : public Bench {};
using ConvergenceOnEveryModel = insttest::EveryModel;

// Connecting without taking either side's settings while the instrument's outputs are live and the
// map says off: the activation that follows the connection switches them off all the same.
TEST_P(ConvergenceOnEveryModel, ActivationSwitchesLiveOutputsOffWhateverTheMapBelieved) {
    place(simModel()).execute("OUTP:STAT ON");
    ASSERT_EQ(instrument().number("output"), 1.0);
    ASSERT_EQ(device.output, 0);
    open(SYNC_NONE);
    EXPECT_EQ(instrument().number("output"), 0.0);
    EXPECT_EQ(device.output, 0);
    EXPECT_EQ(user.output, 0);
    expectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ConvergenceOnEveryModel, ::testing::ValuesIn(insttest::kSimModels),
                         insttest::SimModelName);

// One edit meets a disturbance in its first cycle (or needs none); once the disturbance is gone, one
// clean cycle leaves `device` holding what the instrument holds and `user` agreeing with it, and
// the cycle after that sends nothing but the output read-back.
TEST_F(Convergence, OneCleanCycleBringsScreenMapAndInstrumentIntoAgreement) {
    struct Case {
        const char* name;
        const char* model;
        const char* commands;  // the model's command file, loaded again once the disturbance is gone
        void (*before)();      // offline, before the connection (may be null)
        void (*edit)();        // the edit, and what disturbs its first cycle
        void (*after)();       // between the two cycles, once the disturbance is gone (may be null)
        int id, ch;            // the variable, and where the instrument keeps it
        const char* property;
        double expected;
    } cases[] = {
        // Every fitted unit holds a copy of the modulation frequency; I1 refuses it, U1..U3 took it.
        {"a write that reached some units", "F6100", "DD_F6100.ini", nullptr,
         [] {
             refuseCommand("DD_F6100.ini", 229);
             setUser(VAR_MOD_FREQUENCY, 0, 12.5);
         },
         nullptr, VAR_MOD_FREQUENCY, 0, "fhar.freq.I1", 12.5},
        // The instrument took 20 V, its read-back came garbled; then an editor's Cancel copies
        // `device` over `user`.
        {"an accepted write whose read-back failed", "Q417", "DD_Q417.ini", nullptr,
         [] {
             setUser(VAR_AC_AMPLITUDE, 0, 20.0);
             sim::Bench(insttest::kAddress).injectFault(sim::Fault::garbage());
         },
         [] { MAP_Copy(MAP_DEVICE, MAP_USER); }, VAR_AC_AMPLITUDE, 0, "ac.amp.U1", 20},
        {"an accepted write whose read-back failed", "F6100", "DD_F6100.ini", nullptr,
         [] {
             setUser(VAR_AC_AMPLITUDE, 0, 20.0);
             sim::Bench(insttest::kAddress).injectFault(sim::Fault::garbage());
         },
         [] { MAP_Copy(MAP_DEVICE, MAP_USER); }, VAR_AC_AMPLITUDE, 0, "amp.U1", 20},
        // Typed or computed -0; the instrument answers 0.
        {"-0", "Q417", "DD_Q417.ini", nullptr, [] { setUser(VAR_AC_PHASE, 1, -0.0); }, nullptr, VAR_AC_PHASE,
         1, "ac.phase.U2", 0},
        {"-0", "F6100", "DD_F6100.ini", nullptr, [] { setUser(VAR_AC_PHASE, 1, -0.0); }, nullptr,
         VAR_AC_PHASE, 1, "phase.U2", 0},
        // Below the smallest amplitude a 6100/6105 harmonic is switched off, and 0 is what it holds.
        {"a harmonic below the smallest amplitude", "F6100", "DD_F6100.ini", nullptr,
         [] { setUser(VAR_HARMONIC + 1, 0, 0.00005); }, nullptr, VAR_HARMONIC + 1, 0, "harmonic.U1.2", 0},
        // A switch holding 7 (a preset file may) goes out as ON and comes back as 1.
        {"a switch holding 7", "F6100", "DD_F6100.ini", nullptr, [] { setUser(VAR_AC_ON, 1, 7); }, nullptr,
         VAR_AC_ON, 1, "on.U2", 1},
        // A harmonic phase of 300 degrees that a Q417 session left parked on the flicker sheet, then
        // a 6105 (-180..180) connects with the flicker sheet on show.
        {"a parked flicker phase from another model", "F6105", "DD_F6100.ini",
         [] {
             model = 1;
             activeTab = 5;
             SWAP_Copy(0);
             setUser(VAR_HARMONIC_PHASE + 1, 1, 300.0);
             MAP_Copy(MAP_USER, MAP_DEVICE);
         },
         [] {}, nullptr, VAR_HARMONIC_PHASE + 1, 1, "harmonicphase.U2.2", -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + c.model);
        reset();
        if (c.before) c.before();
        connect(c.model);
        c.edit();
        MAP_UpdateDevice();
        instrument().clearFaults();
        DD_driver_file(c.commands);
        if (c.after) c.after();
        MAP_UpdateDevice();
        EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
        EXPECT_EQ(instrument().number(c.property), c.expected);
        EXPECT_EQ(deviceDouble(c.id, c.ch), c.expected);
        instrument().clearLog();
        MAP_UpdateDevice();
        EXPECT_EQ(traffic(), Log{"OUTP:STAT?"});
        expectNoErrors();
    }
}

}  // namespace
