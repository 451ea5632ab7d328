// The program's picture of the instrument stays true: after an edit, a refusal or a failed read-back,
// one clean cycle leaves `user`, `device` and the instrument in agreement, and the outputs go off
// whenever a sheet change says so.
#include <cmath>
#include <filesystem>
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

namespace {

// The scenarios below drive the bench from outside the fixture.
class Picture : public insttest::EveryModel {
public:
    using Bench::connect;
    using Bench::instrument;
    using Bench::open;
    using Bench::place;
    using Bench::traffic;
    using EveryModel::simModel;
    using MapAccess::deviceDouble;
    using MapAccess::setUser;
    using MapAccess::userInt;
};

// Values with few digits, as an operator types them (the instruments answer with ten digits).
double typed(double v) {
    return std::round(v * 100) / 100;
}

// Every variable the instrument takes edited in `user`, away from the defaults. U1's phase (a
// reference on some models) and harmonic 1's phase are left alone.
void editEverything() {
    for (int id = MAP_FIRST_ID; id < VAR_OUTPUT; ++id) {
        for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch); ++ch) {
            if (MAP_GetCommand(id, ch, nullptr) < 0 || id == VAR_HARMONIC_PHASE) continue;
            const bool phase =
                id == VAR_AC_PHASE || id == VAR_DIP_PHASE || id == VAR_HARM_PHASE || id == VAR_INTER_PHASE;
            const MapModelRow& row = MAP_ModelRow(model);
            if ((!row.dcSheet && (id == VAR_DC_ON || id == VAR_DC_AMPLITUDE)) || (phase && ch == 0)) continue;
            if (MAP_IsIntVariable(id)) {
                int v = 0;
                MAP_GetVariable(MAP_USER, id, ch, &v);
                v = v == 0 ? 1 : 0;
                MAP_SetVariable(MAP_USER, id, ch, &v);
            } else {
                double v = 0;
                MAP_GetVariable(MAP_USER, id, ch, &v);
                v = id >= VAR_HARMONIC && id < VAR_HARMONIC_PHASE ? typed(1 + (id % 10) * 0.1)
                                                                  : typed(v * 0.75 + 0.5 + ch * 0.25);
                MAP_SetVariable(MAP_USER, id, ch, &v);
            }
        }
    }
}

// Every (id, channel) the instrument holds (MAP_Live) whose value a fresh read finds other than
// `device`'s, as "id/ch"; `user` and `device` are left as they were.
std::vector<std::string> instrumentDifferences() {
    const MapStructure savedUser = user, savedDevice = device;
    MAP_ReadDeviceAll();
    const MapStructure read = device;
    std::vector<std::string> out;
    for (int id = MAP_FIRST_ID; id <= MAP_LAST_ID; ++id) {
        for (int ch = 0; ch < MAP_CHANNELS && MAP_Exist(id, ch); ++ch) {
            if (MAP_GetCommand(id, ch, nullptr) < 0 || !MAP_Live(id)) continue;
            double mirror = 0, answered = 0;
            device = savedDevice;
            MAP_GetVariable(MAP_DEVICE, id, ch, &mirror);
            device = read;
            MAP_GetVariable(MAP_DEVICE, id, ch, &answered);
            if (!(mirror == answered))
                out.push_back(std::to_string(id) + "/" + std::to_string(ch) + ": " + std::to_string(mirror) +
                              " / " + std::to_string(answered));
        }
    }
    user = savedUser;
    device = savedDevice;
    return out;
}

// The queries a full read sends, in order.
std::vector<std::string> fullReadQueries(sim::Instrument& instrument) {
    const MapStructure savedUser = user, savedDevice = device;
    instrument.clearLog();
    MAP_ReadDeviceAll();
    user = savedUser;
    device = savedDevice;
    std::vector<std::string> queries = instrument.log();
    instrument.clearLog();
    return queries;
}

// After any faults, one clean cycle leaves `user`, `device` and the instrument in agreement on
// every variable the instrument holds, on every model.
TEST_P(Picture, OneCleanCycleAfterTheFaultsLeavesNothingDifferent) {
    struct Scenario {
        const char* name;
        void (*run)(Picture& test);
    };
    static const Scenario scenarios[] = {
        // Answers garbled here and there while a connection takes the instrument's settings: each
        // variable whose answer was lost must not keep the default as if the instrument held it.
        {"garbled answers in the full read",
         [](Picture& t) {
             t.connect(t.simModel(), SYNC_RESET);
             editEverything();
             MAP_UpdateDevice();
             const std::vector<std::string> queries = fullReadQueries(t.instrument());
             for (std::size_t q = 5; q < queries.size(); q += 37)
                 t.instrument().injectFault(sim::Fault::garbage().on(queries[q]));
             MAP_ResetStructure(MAP_USER);
             ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_CALIBRATOR), 1);
         }},
        // The instrument holds an interharmonic level that fits its amplitude; the amplitude's answer
        // is lost while a connection takes the settings. The level is what the instrument answered,
        // not one cut to the default amplitude's limit.
        {"a lost amplitude beside its level",
         [](Picture& t) {
             t.connect(t.simModel(), SYNC_RESET);
             activeTab = TAB_INTERHARMONIC;
             MAP_Activate(activeTab);
             t.setUser(VAR_INTER_AMPLITUDE, 0, 100.0);
             t.setUser(VAR_INTER_AMPLITUDE2, 0, 25.0);
             MAP_UpdateDevice();
             ASSERT_EQ(t.deviceDouble(VAR_INTER_AMPLITUDE2, 0), 25.0);
             t.instrument().clearLog();
             MAP_ReadDevice(VAR_INTER_AMPLITUDE, 0);
             t.instrument().injectFault(sim::Fault::garbage().on(t.traffic().back()));
             MAP_ResetStructure(MAP_USER);
             ASSERT_EQ(OpenInterface(INTERFACE_GPIB, "7", SYNC_CALIBRATOR), 1);
         }},
        // A set the instrument refused, and its read-back garbled: the mirror must not take the
        // value as held.
        {"a refused set whose read-back was lost",
         [](Picture& t) {
             t.connect(t.simModel(), SYNC_RESET);
             t.setUser(VAR_AC_ON, 1, 1 - t.userInt(VAR_AC_ON, 1));
             t.instrument().injectFault(sim::Fault::refuse());
             t.instrument().injectFault(sim::Fault::garbage());
             MAP_UpdateDevice();
         }},
        // A file holding a modulation shape outside 0..2: it goes out as a word and comes back as
        // 0..2, so it is fitted on loading as an operator's entry is.
        {"a modulation shape from a file",
         [](Picture& t) {
             t.connect(t.simModel(), SYNC_RESET);
             const std::string path = (std::filesystem::temp_directory_path() /
                                       ("orvanta_shape_" + std::string(t.simModel()) + ".pst"))
                                          .string();
             user.modShape[2] = 7;
             ASSERT_EQ(MAP_SaveFile(path.c_str()), 1);
             ASSERT_EQ(MAP_LoadFile(path.c_str(), 0), 1);
             std::filesystem::remove(path);
             MAP_UpdateDevice();
         }},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        reset();
        s.run(*this);
        if (HasFatalFailure()) return;
        instrument().clearFaults();
        MAP_UpdateDevice();
        EXPECT_TRUE(differences().empty()) << ::testing::PrintToString(differences());
        EXPECT_TRUE(instrumentDifferences().empty()) << ::testing::PrintToString(instrumentDifferences());
        instrument().clearLog();
        MAP_UpdateDevice();
        EXPECT_EQ(traffic(), Log{"OUTP:STAT?"});
    }
}

// Offline on the flicker sheet the mirror takes the flicker contents, whose fundamental is never
// sent; a connection that leaves both sides as they are must find it as the instrument holds it, and
// within the model's limits (a Q417 or 6003 takes no fundamental below 50 %).
TEST_P(Picture, TheFlickerSheetsFundamentalIsTheInstruments) {
    place(simModel());
    activeTab = TAB_HARMONIC;
    SWAP_Copy(SWAP_USER_TO_HARMONIC);
    activeTab = TAB_FLICKER;
    SWAP_Copy(SWAP_FLICKER_TO_USER);
    MAP_UpdateDevice();
    open(SYNC_NONE);
    MAP_UpdateDevice();
    const std::string units[MAP_CHANNELS] = {"U1", "U2", "U3", "I1", "I2", "I3"};
    for (int ch = 0; ch < MAP_CHANNELS; ++ch) {
        // Where harmonic 1 is the unit's level itself it is the whole fundamental.
        const std::optional<double> held = instrument().number("harmonic." + units[ch] + ".1");
        EXPECT_EQ(deviceDouble(VAR_HARMONIC, ch), held ? *held : 100.0) << ch;
        double fundamental = deviceDouble(VAR_HARMONIC, ch);
        MAP_CheckLimit(MAP_DEVICE, VAR_HARMONIC, ch, &fundamental);
        EXPECT_EQ(fundamental, deviceDouble(VAR_HARMONIC, ch)) << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, Picture, ::testing::ValuesIn(insttest::kSimModels),
                         insttest::SimModelName);

}  // namespace
